#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class FieldAccess;
class QLockFile;

// The recovery copy of a declaration that has unsaved changes: a declaration
// file in the program's folder, one per running program, each held through a
// lock file beside it, so that no program writes, offers or removes another
// running program's copy. When its program ends without saving (closed, or
// killed by a crash or a power cut) the lock goes stale and the copy is left
// over for the next start to offer.
class RecoveryCopy
{
public:
    // A new copy of this program under a name no other copy has, held from
    // now on; nothing is written yet. Throws WriteError when no lock can be
    // made in the folder.
    static RecoveryCopy create(const QString &folder);
    // The newest copy in the folder that no running program holds, held from
    // now on; nullopt when there is none.
    static std::optional<RecoveryCopy> takeLeftOver(const QString &folder);

    RecoveryCopy(RecoveryCopy &&) noexcept;
    RecoveryCopy &operator=(RecoveryCopy &&) noexcept;
    ~RecoveryCopy(); // lets go of the copy; the file stays for a later start

    const QString &path() const { return m_path; }
    // When the declaration in it was last changed.
    QDateTime lastChange() const;

    // Writes the declaration, all or nothing (LorqaError, WriteError).
    void write(const FieldAccess &declaration);
    // Removes the file and lets go of it.
    void remove();
    // Renames a copy that cannot be read, so that it is neither offered again
    // nor lost, and lets go of it. Returns the new path (the old one when
    // the file could not be renamed).
    QString setAside();

    // The files' names: "niezapisana-deklaracja-<...>.vat", set aside as
    // "nieczytelna-deklaracja-<...>.vat".
    static const QString Prefix;
    static const QString SetAsidePrefix;

private:
    RecoveryCopy(QString path, std::unique_ptr<QLockFile> lock);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// Whether every position is as in a new declaration: nothing worth keeping.
bool isNewDeclaration(const FieldAccess &declaration);

// The question offering a left-over copy: what identifies it (NIP, quarter
// and year, the time of the last change) and whether to restore it.
QString recoveryQuestion(const FieldAccess &declaration, const QDateTime &lastChange);

// The message about a copy that could not be read and was set aside.
QString unreadableCopyMessage(const QString &setAsidePath);
