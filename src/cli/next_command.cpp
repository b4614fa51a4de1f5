#include "cli/commands.h"

#include "cli/batch.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/next_quarter.h"

#include <QDate>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeNext(const QString &previous, const QString &output)
{
    TDeklaracja next;
    loadNextQuarter(next, previous, QDate::currentDate());
    ZapiszDeklaracje(next, output);
}

} // namespace

// The previous declarations are kept by the bookkeeper: a new one is never
// written over one of them, be it the same path, a symbolic or a hard link,
// and over any other existing file only when --force says so.
int runNext(const QStringList &args)
{
    const std::optional<BatchArgs> batch = parseBatchArgs(args, OptionInto | OptionForce);
    if (!batch)
        return ExitFailure;
    if (batch->help) {
        printOut(nextUsage().trimmed());
        return ExitOk;
    }
    if (!batch->into.isEmpty())
        return forEachInto(*batch, u"vat"_s, [](FileReport &report) { writeNext(report.file, report.output); });
    if (batch->files.size() != 2) {
        printError(u"next potrzebuje dwóch plików: POPRZEDNIA.vat NOWA.vat."_s);
        std::fputs(nextUsage().toUtf8().constData(), stderr);
        return ExitFailure;
    }
    const QString &previous = batch->files[0];
    const QString &output = batch->files[1];
    if (!checkInput(previous))
        return ExitFailure;
    if (sameFile(previous, output)) {
        printError(u"„%1” to plik poprzedniej deklaracji; nowa deklaracja musi trafić do innego pliku."_s
                       .arg(output));
        return ExitFailure;
    }
    if (QFileInfo::exists(output) && !batch->force) {
        printError(u"plik „%1” już istnieje; --force pozwala go zastąpić."_s.arg(output));
        return ExitFailure;
    }
    writeNext(previous, output);
    return ExitOk;
}
