#include "cli/commands.h"

#include "cli/batch.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/next_quarter.h"

#include <QDate>
#include <QFileInfo>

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
// written over one of them, be it the same path, a symbolic or a hard link.
int runNext(const QStringList &args)
{
    const std::optional<BatchArgs> batch = parseBatchArgs(args, OptionInto | OptionForce);
    if (!batch)
        return ExitFailure;
    if (!batch->into.isEmpty())
        return forEachInto(*batch, u"vat"_s, writeNext);
    if (batch->force) {
        printError(u"--force działa z --into."_s);
        return ExitFailure;
    }
    if (batch->files.size() != 2) {
        printError(u"next potrzebuje dwóch plików: POPRZEDNIA.vat NOWA.vat."_s);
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
    writeNext(previous, output);
    return ExitOk;
}
