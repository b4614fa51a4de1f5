/*
 * Shared machinery of the many-file commands. parseBatchArgs fills a BatchArgs, and reportEach
 * runs a command's step on each file into a FileReport, which printJson, worstExitCode or
 * forEachInto's lines then present. forEachInto adds outputPath, which keeps the outputs already
 * written in this run.
 */
#include "cli/batch.h"

#include "cli/commands.h"
#include "declaration/errors.h"
#include "files/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

std::optional<BatchArgs> parseBatchArgs(const QStringList &args, int allowed)
{
    QCommandLineParser parser;
    const QCommandLineOption json{u"json"_s, u"wynik jako JSON"_s};
    const QCommandLineOption inPlace{u"in-place"_s, u"zapisuje wynik w tym samym pliku"_s};
    const QCommandLineOption into{u"into"_s, u"folder wyników"_s, u"FOLDER"_s};
    const QCommandLineOption force{u"force"_s, u"zastępuje istniejące pliki"_s};
    // Only the allowed options are added, so any other is unknown to the parser and the parse
    // fails with its error.
    if (allowed & OptionJson)
        parser.addOption(json);
    if (allowed & OptionInPlace)
        parser.addOption(inPlace);
    if (allowed & OptionInto)
        parser.addOption(into);
    if (allowed & OptionForce)
        parser.addOption(force);
    const QCommandLineOption help = addHelpOption(parser);
    const bool parsed = parser.parse(QStringList{u"lorqa-cli"_s} + args);
    BatchArgs result;
    // Help is checked before the parse result, so -h is answered even beside an unknown option.
    if (parser.isSet(help)) {
        result.help = true;
        return result;
    }
    if (!parsed) {
        printError(commandLineError(parser));
        return std::nullopt;
    }
    result.files = parser.positionalArguments();
    // The mask is checked first, so isSet is only asked about options that were added.
    result.json = (allowed & OptionJson) && parser.isSet(json);
    result.inPlace = (allowed & OptionInPlace) && parser.isSet(inPlace);
    result.force = (allowed & OptionForce) && parser.isSet(force);
    if ((allowed & OptionInto) && parser.isSet(into)) {
        result.into = parser.value(into);
        // --into= with nothing after it gives an empty value, which would otherwise read as not
        // given.
        if (result.into.isEmpty()) {
            printError(u"--into potrzebuje folderu."_s);
            return std::nullopt;
        }
    }
    return result;
}

QList<FileReport> reportEach(const QStringList &files, const std::function<void(FileReport &)> &run)
{
    QList<FileReport> reports;
    Progress progress(files.size());
    for (const QString &file : files) {
        // The report starts as a failure; only run, on success, sets another exit code.
        FileReport report{file, ExitFailure, {}, {}, {}};
        if (const QString problem = inputProblem(file); !problem.isEmpty()) {
            report.findings = {problem};
        } else {
            try {
                run(report);
            } catch (const LorqaError &e) {
                report.exitCode = ExitFailure;
                report.findings = {errorText(e)};
            }
        }
        reports.append(report);
        progress.step(reports.size());
    }
    progress.done();
    return reports;
}

QString countOf(int n, const QString &one, const QString &few, const QString &many)
{
    // Worked: 3 and 23 take the few form; 12 to 14 and 112 take many, as do 5 and 11; only 1
    // itself takes one, so 21 gives many.
    const int last = n % 10;
    const int lastTwo = n % 100;
    const QString &form = n == 1                                               ? one
                          : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? few
                                                                               : many;
    return u"%1 %2"_s.arg(n).arg(form);
}

void printJson(const QList<FileReport> &reports)
{
    QJsonArray array;
    for (const FileReport &report : reports)
        array.append(QJsonObject{
            {u"file"_s, report.file},
            {u"exitCode"_s, report.exitCode},
            {u"findings"_s, QJsonArray::fromStringList(report.findings)},
            {u"warnings"_s, QJsonArray::fromStringList(report.warnings)},
        });
    std::fputs(QJsonDocument(array).toJson(QJsonDocument::Indented).constData(), stdout);
}

int worstExitCode(const QList<FileReport> &reports)
{
    int worst = ExitOk;
    for (const FileReport &report : reports)
        worst = std::max(worst, report.exitCode);
    return worst;
}

// The count is shown only above 20 files and when standard error is a terminal, so piped or
// redirected output gets no carriage returns.
Progress::Progress(qsizetype total) : m_total(total), m_shown(total > 20 && isatty(STDERR_FILENO)) {}

void Progress::step(qsizetype done)
{
    if (m_shown) {
        // The carriage return puts the cursor back at the line's start, so each count overwrites
        // the last.
        std::fputs(u"\r%1/%2"_s.arg(done).arg(m_total).toUtf8().constData(), stderr);
        std::fflush(stderr);
    }
}

void Progress::done()
{
    if (m_shown)
        std::fputs("\n", stderr);
}

bool sameFile(const QString &a, const QString &b)
{
    // Texts are compared first, which also covers an output that does not exist yet; the file
    // system is asked only when the texts differ.
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    std::error_code error;
    // With an error code the call does not throw; any error it reports makes the answer false.
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                       QFile::encodeName(b).toStdString(), error)
        && !error;
}

QString inputAt(const QString &output, const QStringList &inputs)
{
    for (const QString &input : inputs)
        if (sameFile(input, output))
            return input;
    return {};
}

QString isAnInput(const QString &output)
{
    return u"„%1” to plik wejściowy; wynik nie zostanie w nim zapisany."_s.arg(output);
}

QString outputPath(const QString &input, const BatchArgs &args, const QString &suffix,
                   QStringList &written, QString &why)
{
    // Worked: input dir/a.vat with --into wyniki and suffix pdf gives wyniki/a.pdf;
    // completeBaseName keeps every dot but the last, so a.b.vat gives a.b.pdf.
    const QString output =
        QDir(args.into).filePath(QFileInfo(input).completeBaseName() + u'.' + suffix);
    // otherInputs counts too, so a result cannot overwrite a file that is read but not converted.
    if (!inputAt(output, args.files + args.otherInputs).isEmpty()) {
        why = isAnInput(output);
        return {};
    }
    for (const QString &file : written)
        if (QFileInfo(file).absoluteFilePath() == QFileInfo(output).absoluteFilePath()) {
            why = u"„%1” zapisano już z innego pliku o tej samej nazwie."_s.arg(output);
            return {};
        }
    if (QFileInfo::exists(output) && !args.force) {
        why = u"plik „%1” już istnieje; --force pozwala go zastąpić."_s.arg(output);
        return {};
    }
    written.append(output);
    return output;
}

int forEachInto(const BatchArgs &args, const QString &suffix, const std::function<void(FileReport &)> &write)
{
    // The folder is checked before any file, so a missing folder ends the run with no report for
    // any file.
    if (!QFileInfo(args.into).isDir()) {
        printError(u"folder „%1” nie istnieje."_s.arg(args.into));
        return ExitFailure;
    }
    if (args.files.isEmpty()) {
        printError(u"nie podano plików."_s);
        return ExitFailure;
    }
    QStringList written;
    const QList<FileReport> reports = reportEach(args.files, [&](FileReport &report) {
        QString why;
        report.output = outputPath(report.file, args, suffix, written, why);
        // The throw goes into reportEach, which turns the reason into the file's findings with
        // ExitFailure.
        if (report.output.isEmpty())
            throw LorqaError(why);
        // The code is set before write, so a write that returns without saying otherwise counts as
        // done.
        report.exitCode = ExitOk;
        write(report);
    });
    int done = 0;
    for (const FileReport &report : reports) {
        if (report.exitCode != ExitFailure) {
            ++done;
            printOut(report.file + u" → "_s + report.output);
            for (const QString &line : report.findings + report.warnings)
                printOut(u"    "_s + line);
        } else {
            printOut(report.file + u": nie zapisano"_s);
            printOut(u"    "_s + report.findings.first());
        }
    }
    printOut(countOf(reports.size(), u"plik"_s, u"pliki"_s, u"plików"_s)
             + u": zapisano %1, nie zapisano %2"_s.arg(done).arg(reports.size() - done));
    return worstExitCode(reports);
}
