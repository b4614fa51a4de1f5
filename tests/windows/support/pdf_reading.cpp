/*
 * Runs pdftotext and pdfinfo as child processes and turns their standard output into text, or into
 * a map split at each line's first colon.
 */
#include "support/pdf_reading.h"

#include <QProcess>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs past a minute or exits nonzero yields an empty string, so
    // both callers give empty results.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString &pdf)
{
    return outputOf(u"pdftotext"_s, {pdf, u"-"_s}).simplified();
}

QMap<QString, QString> pdfInfo(const QString &pdf)
{
    QMap<QString, QString> found;
    for (const QString &line : outputOf(u"pdfinfo"_s, {pdf}).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        // Skips lines with no colon or a leading one; later colons stay in the value, so "A: b:c"
        // maps "A" to "b:c".
        if (colon > 0)
            found.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return found;
}
