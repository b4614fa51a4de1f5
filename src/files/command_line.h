#pragma once

#include <QString>

class QCommandLineOption;
class QCommandLineParser;

// What the command lines of lorqa and lorqa-cli share.

// Qt's own texts (the headings of --help, and in the program its dialogs and
// the buttons of the message boxes) in Polish, as ours are; nothing when the
// translations are not installed. Needs a QCoreApplication; once per run.
void installPolishQtTexts();

// -h and --help, described in Polish: Qt's own help option is described in
// English by the translations of Qt 6.4.
QCommandLineOption addHelpOption(QCommandLineParser &parser);

// Why the parser refused the command line, in Polish: "nieznana opcja
// „--print”." for an unknown option, else Qt's own words.
QString commandLineError(const QCommandLineParser &parser);
