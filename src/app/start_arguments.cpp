#include "app/start_arguments.h"

#include "app/main_window.h"
#include "files/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program's command line as Qt parses it: one optional file, -h/--help
// and -v/--version. Also gives --help its text.
struct StartParser
{
    QCommandLineParser parser;
    QCommandLineOption help = addHelpOption(parser);
    QCommandLineOption version = parser.addVersionOption();

    StartParser()
    {
        parser.setApplicationDescription(
            u"Uruchamia program Lorqa. Podany plik deklaracji (*.vat) albo danych\n"
            "podatnika (*.dane) zostaje wczytany jak poleceniem „Otwórz deklaracje ...”\n"
            "albo „Otwórz dane ...”."_s);
        parser.addPositionalArgument(u"PLIK"_s, u"plik deklaracji (*.vat) albo danych podatnika (*.dane)"_s,
                                     u"[PLIK.vat | PLIK.dane]"_s);
    }
};

} // namespace

StartArguments parseStartArguments(const QStringList &arguments)
{
    StartParser start;
    StartArguments result;
    // The parser reads past an unknown option, so --help and --version are
    // answered even beside an option Qt would take for itself (-platform).
    const bool parsed = start.parser.parse(QStringList{u"lorqa"_s} + arguments);
    if (start.parser.isSet(start.help)) {
        result.kind = StartArguments::Kind::Help;
        return result;
    }
    if (start.parser.isSet(start.version)) {
        result.kind = StartArguments::Kind::Version;
        return result;
    }
    if (!parsed) {
        result.kind = StartArguments::Kind::Wrong;
        result.error = commandLineError(start.parser);
        return result;
    }
    QStringList files = start.parser.positionalArguments();
    files.removeAll(QString());
    if (files.size() > 1) {
        result.kind = StartArguments::Kind::Wrong;
        result.error = u"można podać tylko jeden plik, podano %1."_s.arg(files.size());
        return result;
    }
    if (files.size() == 1) {
        result.kind = StartArguments::Kind::OpenFile;
        // Some file managers hand over a file:// address instead of a path.
        const QUrl url(files.first());
        result.path = url.isLocalFile() ? url.toLocalFile() : files.first();
    }
    return result;
}

QString startUsage()
{
    return StartParser().parser.helpText();
}

bool openStartFile(TForm1 &window, const QString &path)
{
    return window.openFile(path);
}
