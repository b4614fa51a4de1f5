/*
 * Implements lorqa-cli check. One file without --json prints the checker's findings bare. Several
 * files, or --json, go through reportEach with one report per file, then either a JSON array or a
 * line per file followed by totals. The exit code is ExitOk, ExitFindings or ExitFailure, and with
 * several files it is the worst over all of them.
 */
#include "cli/commands.h"

#include "cli/batch.h"
#include "declaration/checks.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"

#include <QFileInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

int checkOne(const QString &file)
{
    // Read problems are reported by checkInput; the check itself can still throw ConversionError,
    // which counts as a failure rather than as findings.
    if (!checkInput(file))
        return ExitFailure;
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, file);
    QStringList ListaBledow;
    bool errorFound = false;
    try {
        errorFound = SprawdzDeklaracje(declaration, ListaBledow);
    } catch (const ConversionError &e) {
        printError(e.message());
        return ExitFailure;
    }
    for (const QString &line : ListaBledow)
        printOut(line);
    return errorFound ? ExitFindings : ExitOk;
}

// A conversion error or a file that is no declaration is said on the
// file's line, and the others are still checked.
void checkReport(FileReport &report)
{
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, report.file);
    // Warnings are kept apart from errors, and only errorFound sets ExitFindings, so a file with
    // warnings alone still passes.
    const CheckFindings found = checkFindings(declaration);
    report.findings = found.errors;
    report.warnings = found.warnings;
    report.exitCode = found.errorFound ? ExitFindings : ExitOk;
}

void printReport(const FileReport &report)
{
    // The exit code picks the heading: any code other than ExitOk or ExitFindings means the file
    // was not checked.
    if (report.exitCode == ExitOk)
        printOut(report.file + u": bez błędów"_s);
    else if (report.exitCode == ExitFindings)
        printOut(report.file + u": "_s + countOf(report.findings.size(), u"błąd"_s, u"błędy"_s, u"błędów"_s));
    else
        printOut(report.file + u": nie sprawdzono"_s);
    for (const QString &line : report.findings + report.warnings)
        printOut(u"    "_s + line);
}

void printTotals(const QList<FileReport> &reports)
{
    int good = 0, faulty = 0, failed = 0;
    for (const FileReport &report : reports)
        ++(report.exitCode == ExitOk ? good : report.exitCode == ExitFindings ? faulty : failed);
    QString line = countOf(reports.size(), u"plik"_s, u"pliki"_s, u"plików"_s) + u": %1 bez błędów, %2 z błędami"_s
                                                                             .arg(good).arg(faulty);
    // The unchecked part appears only when some file failed: 3 files, 2 clean and 1 failed, read
    // "3 pliki: 2 bez błędów, 0 z błędami, 1 niesprawdzony".
    if (failed)
        line += u", "_s + countOf(failed, u"niesprawdzony"_s, u"niesprawdzone"_s, u"niesprawdzonych"_s);
    printOut(line);
}

} // namespace

int runCheck(const QStringList &args)
{
    const std::optional<BatchArgs> batch = parseBatchArgs(args, OptionJson);
    if (!batch)
        return ExitFailure;
    if (batch->help) {
        printOut(checkUsage().trimmed());
        return ExitOk;
    }
    if (batch->files.isEmpty()) {
        printError(u"check potrzebuje co najmniej jednego pliku: WEJŚCIE.vat..."_s);
        std::fputs(checkUsage().toUtf8().constData(), stderr);
        return ExitFailure;
    }
    // One file without --json: the findings alone, as always.
    if (batch->files.size() == 1 && !batch->json)
        return checkOne(batch->files.first());

    const QList<FileReport> reports = reportEach(batch->files, checkReport);
    if (batch->json) {
        printJson(reports);
    } else {
        for (const FileReport &report : reports)
            printReport(report);
        printTotals(reports);
    }
    return worstExitCode(reports);
}
