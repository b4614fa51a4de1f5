/*
 * Helpers shared by both command lines: Polish texts for Qt, a help option described in Polish,
 * and Polish wording for parse errors.
 */
#include "files/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

void installPolishQtTexts()
{
    // Parented to the application, which owns and deletes it even when the load fails and it is
    // never installed.
    auto *qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(u"qtbase_pl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

QCommandLineOption addHelpOption(QCommandLineParser &parser)
{
    QCommandLineOption help({u"h"_s, u"help"_s}, u"Wyświetla ten opis."_s);
    parser.addOption(help);
    return help;
}

QString commandLineError(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return parser.errorText();
    // The parser keeps the names without their dashes.
    const QString &name = unknown.first();
    // One letter takes one dash and a longer name two: "p" gives "-p", "print" gives "--print".
    return u"nieznana opcja „%1”."_s.arg((name.size() == 1 ? u"-"_s : u"--"_s) + name);
}
