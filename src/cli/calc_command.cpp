#include "cli/commands.h"

#include "cli/batch.h"
#include "declaration/calculation.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/ini_document.h"

#include <QDir>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Computes the declaration of `in` and writes it to `out`, all or nothing.
// Throws ConversionError before anything is written.
void calcFile(const QString &in, const QString &out)
{
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, in);
    PoliczPola(declaration);
    ZapiszDeklaracje(declaration, out);
}

void calcReport(FileReport &report)
{
    // A taxpayer data file reads as a declaration with its header only; in a
    // folder given whole, it would be rewritten as one.
    if (!loadDeclarationFile(report.file).hasSection(u"liczby"_s))
        throw LorqaError(u"Plik „%1” nie jest deklaracją: nie ma w nim sekcji [liczby] (to może być plik "
                         "danych podatnika). Nic nie zostało zmienione."_s
                             .arg(QDir::toNativeSeparators(report.file)));
    try {
        calcFile(report.file, report.file);
        report.exitCode = ExitOk;
    } catch (const ConversionError &e) {
        // The file is left as it was.
        report.exitCode = ExitFindings;
        report.findings = {e.message()};
    }
}

int calcInPlace(const BatchArgs &batch)
{
    const QList<FileReport> reports = reportEach(batch.files, calcReport);
    if (batch.json) {
        printJson(reports);
        return worstExitCode(reports);
    }
    int computed = 0;
    for (const FileReport &report : reports) {
        if (report.exitCode == ExitOk) {
            ++computed;
            printOut(report.file + u": wyliczono i zapisano"_s);
        } else {
            printOut(report.file + u": bez zmian"_s);
        }
        for (const QString &line : report.findings)
            printOut(u"    "_s + line);
    }
    printOut(countOf(reports.size(), u"plik"_s, u"pliki"_s, u"plików"_s)
             + u": zapisano %1, bez zmian %2"_s.arg(computed).arg(reports.size() - computed));
    return worstExitCode(reports);
}

} // namespace

int runCalc(const QStringList &args)
{
    const std::optional<BatchArgs> batch = parseBatchArgs(args, OptionJson | OptionInPlace);
    if (!batch)
        return ExitFailure;
    if (batch->help) {
        printOut(calcUsage().trimmed());
        return ExitOk;
    }
    if (args.isEmpty()) {
        printError(u"calc potrzebuje plików."_s);
        std::fputs(calcUsage().toUtf8().constData(), stderr);
        return ExitFailure;
    }
    if (batch->inPlace) {
        if (batch->files.isEmpty()) {
            printError(u"calc --in-place potrzebuje co najmniej jednego pliku: PLIK.vat..."_s);
            return ExitFailure;
        }
        return calcInPlace(*batch);
    }
    if (batch->json) {
        printError(u"--json działa z calc --in-place."_s);
        return ExitFailure;
    }
    if (batch->files.size() != 2) {
        printError(u"calc potrzebuje dwóch plików: WEJŚCIE.vat WYJŚCIE.vat."_s);
        return ExitFailure;
    }
    if (!checkInput(batch->files[0]))
        return ExitFailure;
    try {
        calcFile(batch->files[0], batch->files[1]);
    } catch (const ConversionError &e) {
        // Nothing is written: a half-computed declaration is of no use in a file.
        printError(e.message());
        return ExitFindings;
    }
    return ExitOk;
}
