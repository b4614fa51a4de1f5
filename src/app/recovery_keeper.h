#pragma once

#include "files/recovery_copy.h"

#include <QObject>
#include <QTimer>
#include <optional>

class TDeklaracja;
class TForm1;
struct StartArguments;

// Keeps the recovery copy of the main window's declaration while it is
// modified: written a few seconds after a change, on the event loop (never
// while a key is being typed, never by the wizard, never on the way out),
// and removed when the declaration is no longer modified (saved, or another
// one read). At start it offers the copy that a program no longer running
// left behind.
class RecoveryKeeper : public QObject
{
public:
    // `folder` is where the copies live: the program's folder.
    RecoveryKeeper(TForm1 &window, QString folder);

    // Asks whether to restore a left-over copy, if there is one: "Tak" takes
    // it back as unsaved work and adopts it as this program's copy, written
    // from then on, until the declaration is saved; "Nie" removes it. A copy
    // that cannot be read is set aside and named.
    void offerLeftOver();

    // The path of this program's copy; empty while there is none.
    QString copyPath() const { return m_copy ? m_copy->path() : QString(); }

    static constexpr int DelayMs = 3000;

private:
    void changed();
    void modifiedChanged(bool modified);
    void writeCopy();
    void discard();

    TForm1 &m_window;
    TDeklaracja &m_document;
    QString m_folder;
    QTimer m_timer;
    std::optional<RecoveryCopy> m_copy;
};

// The end of start-up, the main window shown: the keeper made for it, then
// the file named on the command line loaded, or else, once the event loop
// runs, a left-over copy offered. A file on the command line is what the user
// asked for; a copy left over waits for a later start.
RecoveryKeeper *startKeepingRecoveryCopies(TForm1 &window, const StartArguments &start, const QString &folder);
