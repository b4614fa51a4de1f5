#include "app/recovery_keeper.h"

#include "app/main_window.h"
#include "app/start_arguments.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/document_files.h"
#include "files/log_categories.h"
#include "windows/command.h"
#include "windows/platform.h"

RecoveryKeeper::RecoveryKeeper(TForm1 &window, QString folder)
    : QObject(&window), m_window(window), m_document(window.document()), m_folder(std::move(folder))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    connect(&m_document, &TDeklaracja::positionChanged, this, &RecoveryKeeper::changed);
    connect(&m_document, &TDeklaracja::modifiedChanged, this, &RecoveryKeeper::modifiedChanged);
}

void RecoveryKeeper::changed()
{
    // Counted from the first change not yet written, not from the last, so
    // that steady typing is kept too.
    if (m_document.isModified() && !m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::modifiedChanged(bool modified)
{
    // Saved, or another declaration read: the work is in a file now.
    if (!modified)
        discard();
}

void RecoveryKeeper::writeCopy()
{
    if (!m_document.isModified())
        return;
    try {
        if (isNewDeclaration(m_document)) {
            // Everything typed was taken back: nothing to recover.
            if (m_copy)
                m_copy->remove();
            m_copy.reset();
            return;
        }
        if (!m_copy)
            m_copy = RecoveryCopy::create(m_folder);
        m_copy->write(m_document);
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
    // Restored but not saved: the copy is this program's from now on, so
    // that a second crash loses nothing either and no second copy is made.
    if (m_copy)
        m_copy->remove();
    m_copy = std::move(left);
    if (!runCommand(&m_window, [&] { restoreDocument(m_document, m_copy->path()); })) {
        // Read a moment ago, so only a file changed meanwhile: left as it
        // was, for a later start.
        m_copy.reset();
    }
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
