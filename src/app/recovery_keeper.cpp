#include "app/recovery_keeper.h"

#include "app/main_window.h"
#include "app/start_arguments.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/log_categories.h"
#include "windows/command.h"
#include "windows/platform.h"

RecoveryKeeper::RecoveryKeeper(TForm1 &window, QString folder)
    : QObject(&window), m_window(window), m_folder(std::move(folder))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    connect(&window, &TForm1::declarationChanged, this, &RecoveryKeeper::changed);
    connect(&window, &TForm1::declarationKeptInFile, this, &RecoveryKeeper::discard);
}

void RecoveryKeeper::changed()
{
    // Counted from the first change not yet written, not from the last, so
    // that steady typing is kept too.
    if (!m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::writeCopy()
{
    try {
        if (isNewDeclaration(m_window)) {
            // Everything typed was taken back: nothing to recover.
            if (m_copy)
                m_copy->remove();
            m_copy.reset();
            return;
        }
        if (!m_copy)
            m_copy = RecoveryCopy::create(m_folder);
        m_copy->write(m_window);
    } catch (const LorqaError &e) {
        // The user is typing; a box every few seconds would not help. The
        // next change tries again.
        qCWarning(lorqaRecovery) << "recovery copy not written:" << e.message();
    }
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    if (m_copy)
        m_copy->remove();
    m_copy.reset();
}

void RecoveryKeeper::offerLeftOver()
{
    std::optional<RecoveryCopy> left = RecoveryCopy::takeLeftOver(m_folder);
    if (!left)
        return;
    TDeklaracja record;
    try {
        WczytajDeklaracje(record, left->path());
    } catch (const LorqaError &) {
        platform().showMessage(&m_window, unreadableCopyMessage(left->setAside()));
        return;
    }
    if (!platform().askYesNo(&m_window, recoveryQuestion(record, left->lastChange()))) {
        left->remove();
        return;
    }
    const bool loaded = runCommand(&m_window, [&] { WczytajDeklaracje(m_window, left->path()); });
    if (!loaded)
        return;
    // Restored but not saved: the copy stays this program's until a save,
    // so that a second crash loses nothing either.
    if (m_copy)
        m_copy->remove();
    m_copy = std::move(left);
}

RecoveryKeeper *startKeepingRecoveryCopies(TForm1 &window, const StartArguments &start, const QString &folder)
{
    auto *keeper = new RecoveryKeeper(window, folder);
    if (start.kind == StartArguments::Kind::OpenFile)
        openStartFile(window, start.path);
    else
        QTimer::singleShot(0, keeper, &RecoveryKeeper::offerLeftOver);
    return keeper;
}
