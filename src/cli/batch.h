#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the many-file forms of lorqa-cli share: their options, the report of
// each file, the totals, the count on a terminal and the files they write.

// The options of a command given many files. Each command allows some of them.
struct BatchArgs
{
    QStringList files;
    bool json = false;
    bool inPlace = false;
    bool force = false;
    bool help = false;  // -h or --help: the command's usage, nothing else
    QString into;       // empty: not given
    QStringList otherInputs; // read but not among the files (pdf --options)
};

enum BatchOption { OptionJson = 1, OptionInPlace = 2, OptionInto = 4, OptionForce = 8 };

// Splits the arguments after a command into its files and its options;
// says what is wrong and gives nothing when an option is unknown or lacks
// its value. -h and --help are always known.
std::optional<BatchArgs> parseBatchArgs(const QStringList &args, int allowed);

// What became of one file.
struct FileReport
{
    QString file;
    int exitCode = 0;
    QStringList findings;   // errors, or the reason the file was not done
    QStringList warnings;
    QString output;         // the file written, when one was
};

// A report of each file, in order, with the count on a terminal: a file that
// cannot be read, or an error `run` throws, is said in its findings with exit
// code 2, and the next file goes on. `run` sets the exit code of a file done.
QList<FileReport> reportEach(const QStringList &files, const std::function<void(FileReport &)> &run);

// "1 plik", "3 pliki", "5 plików": the Polish form of a count.
QString countOf(int n, const QString &one, const QString &few, const QString &many);

// The reports as one JSON array on standard output, UTF-8.
void printJson(const QList<FileReport> &reports);

// The worst exit code of the reports.
int worstExitCode(const QList<FileReport> &reports);

// "12/48" on standard error over 20 files, when it is a terminal; the count
// is rewritten in place and its line ended by done().
class Progress
{
public:
    explicit Progress(qsizetype total);
    void step(qsizetype done);
    void done();

private:
    qsizetype m_total;
    bool m_shown;
};

// The file of the result of `input` in `folder`: its base name with the
// suffix. Empty, with the reason in `why`, when it would replace an input, a
// result written before in this run, or an existing file without --force.
QString outputPath(const QString &input, const BatchArgs &args, const QString &suffix,
                   QStringList &written, QString &why);

// True when both names lead to one file: the same path, also written with
// "./", "../" or absolute, a symbolic link or a hard link.
bool sameFile(const QString &a, const QString &b);

// The input among `inputs` that `output` would write over, or nothing.
QString inputAt(const QString &output, const QStringList &inputs);
// "„a.vat” to plik wejściowy; wynik nie zostanie w nim zapisany."
QString isAnInput(const QString &output);

// The --into form of next and pdf: `write` makes the result of report.file
// in report.output (the exit code is ExitOk unless it says otherwise, and the
// findings it adds are listed under the file), one line per file ("a.vat →
// wyniki/a.pdf", or why not) and a last line with the totals. Returns the
// worst exit code.
int forEachInto(const BatchArgs &args, const QString &suffix, const std::function<void(FileReport &)> &write);
