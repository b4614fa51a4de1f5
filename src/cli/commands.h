#pragma once

#include <QString>
#include <QStringList>

class LorqaError;

// Exit codes of lorqa-cli.
enum ExitCode {
    ExitOk = 0,
    ExitFindings = 1,   // check: an error was found; calc: a conversion error
    ExitFailure = 2,    // wrong arguments, unreadable input, a file error
};

// Each command gets the arguments after its name.
int runCalc(const QStringList &args);
int runCheck(const QStringList &args);
int runNext(const QStringList &args);
int runSummary(const QStringList &args);
// The pdf command needs a GUI application for fonts; it makes its own.
int runPdf(int argc, char **argv);

// An error as the tool says it: a failed write names the file and the
// reason in Polish ("Brak uprawnień do zapisu"), where the window shows the
// toolkit's words.
QString errorText(const LorqaError &error);

// What each command answers to -h and --help: its forms, options and exit
// codes. Also printed, after the reason, when its files are missing. (The pdf
// command has its own parser and help.)
QString calcUsage();
QString checkUsage();
QString nextUsage();

// Messages go out as UTF-8, one per line.
void printOut(const QString &line);
void printError(const QString &line);

// The input must be an existing, readable file; otherwise says why and
// returns false.
bool checkInput(const QString &path);
// Why the input cannot be read, or nothing when it can.
QString inputProblem(const QString &path);
