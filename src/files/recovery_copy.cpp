/*
 * Manages copies of unsaved work, each a .vat file in a folder guarded by a QLockFile named after
 * the copy plus ".lock". create picks a name not yet on disk, stamped with the time and the
 * process number, and locks it. takeLeftOver locks the newest copy whose holder no longer runs. A
 * RecoveryCopy holds its lock for as long as it lives; remove and setAside release it after
 * deleting or renaming the file. The free functions tell whether a declaration differs from a new
 * one and word the question and the message shown about a copy.
 */
#include "files/recovery_copy.h"

#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "files/log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

using namespace Qt::Literals::StringLiterals;

const QString RecoveryCopy::Prefix = u"niezapisana-deklaracja-"_s;
const QString RecoveryCopy::SetAsidePrefix = u"nieczytelna-deklaracja-"_s;

namespace {

// A lock is stale only when the program holding it no longer runs: a
// program may well keep its copy for hours.
std::unique_ptr<QLockFile> tryLock(const QString &copyPath)
{
    auto lock = std::make_unique<QLockFile>(copyPath + u".lock"_s);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // Any failure other than a lock held by someone, such as a folder that cannot be written,
    // gives up without touching the existing lock file.
    if (lock->error() != QLockFile::LockFailedError)
        return nullptr;
    // QLockFile judges a holder by the process number written in the file,
    // which a later process may have been given (a crash, then days of
    // work). A running holder also keeps the kernel's lock on the file, which
    // ends with its process: the file can be removed only when nobody does.
    qint64 pid = 0;
    QString host, program;
    // The holder's details are read only for the log lines below.
    lock->getLockInfo(&pid, &host, &program);
    // Removal fails while a holder still keeps the kernel's lock. The second tryLock can also lose
    // to another program that removed the file first.
    if (!lock->removeStaleLockFile() || !lock->tryLock(0)) {
        qCDebug(lorqaRecovery) << "held by a running program:" << copyPath << pid << program << host;
        return nullptr;
    }
    qCDebug(lorqaRecovery) << "lock left by an ended program taken over:" << copyPath << pid << program;
    return lock;
}

QString orNotTyped(const QString &text)
{
    return text.isEmpty() ? u"(nie wpisano)"_s : text;
}

} // namespace

RecoveryCopy::RecoveryCopy(QString path, std::unique_ptr<QLockFile> lock)
    : m_path(std::move(path)), m_lock(std::move(lock))
{
}

RecoveryCopy::RecoveryCopy(RecoveryCopy &&) noexcept = default;
RecoveryCopy &RecoveryCopy::operator=(RecoveryCopy &&) noexcept = default;
RecoveryCopy::~RecoveryCopy() = default;

RecoveryCopy RecoveryCopy::create(const QString &folder)
{
    // If the folder cannot be made, every lock below fails and the loop ends in the WriteError.
    QDir().mkpath(folder);
    const QString stem = QDir(folder).filePath(
        Prefix + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s) + u'-'
        + QString::number(QCoreApplication::applicationPid()));
    // Up to 100 names are tried: the stem itself, then the stem with "-2" to "-100", each followed
    // by ".vat".
    for (int n = 1; n <= 100; ++n) {
        const QString path = stem + (n > 1 ? u'-' + QString::number(n) : QString()) + u".vat"_s;
        // A name whose file is there is another program's copy, left over
        // or not: never take it.
        if (QFileInfo::exists(path))
            continue;
        if (auto lock = tryLock(path)) {
            // The file is checked again after locking, because another program may have created it
            // between the first check and the lock.
            if (!QFileInfo::exists(path))
                return RecoveryCopy(path, std::move(lock));
        }
    }
    throw WriteError(stem + u".vat.lock"_s);
}

std::optional<RecoveryCopy> RecoveryCopy::takeLeftOver(const QString &folder)
{
    // Sorted by modification time, newest first. Set-aside copies carry another prefix, so they
    // are never offered again.
    const QFileInfoList copies = QDir(folder).entryInfoList({Prefix + u"*.vat"_s}, QDir::Files, QDir::Time);
    for (const QFileInfo &copy : copies) { // newest first
        if (auto lock = tryLock(copy.filePath())) {
            // The holder may have removed its copy before ending, leaving only a lock file to take
            // over.
            if (copy.exists()) {
                qCDebug(lorqaRecovery) << "left over:" << copy.filePath();
                return RecoveryCopy(copy.filePath(), std::move(lock));
            }
        }
    }
    qCDebug(lorqaRecovery) << "no copy left over in" << folder << "of" << copies.size();
    return std::nullopt;
}

QDateTime RecoveryCopy::lastChange() const
{
    return QFileInfo(m_path).lastModified();
}

void RecoveryCopy::write(const FieldAccess &declaration)
{
    // The lock stays held, so repeated writes keep the same file for this program.
    ZapiszDeklaracje(declaration, m_path);
}

void RecoveryCopy::remove()
{
    // The file goes before the lock does, so no other program can lock the name while the copy is
    // still there and offer it as left over.
    QFile::remove(m_path);
    m_lock.reset();
}

QString RecoveryCopy::setAside()
{
    const QFileInfo copy(m_path);
    // Only the prefix changes: "niezapisana-deklaracja-X" becomes "nieczytelna-deklaracja-X", so
    // takeLeftOver no longer matches it.
    const QString stem = copy.dir().filePath(SetAsidePrefix + copy.completeBaseName().mid(Prefix.size()));
    QString aside = m_path;
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = stem + (n > 1 ? u'-' + QString::number(n) : QString()) + u".vat"_s;
        // If all 100 names fail, the copy keeps its own name, and that path is what gets returned.
        if (!QFileInfo::exists(candidate) && QFile::rename(m_path, candidate)) {
            aside = candidate;
            break;
        }
    }
    m_lock.reset();
    return aside;
}

bool isNewDeclaration(const FieldAccess &declaration)
{
    const TDeklaracja fresh;
    // Each position is compared with a new declaration's default in the way its kind stores its
    // value. The first difference means the user has typed something.
    for (const Position &p : positions()) {
        switch (p.kind) {
        case PositionKind::Choice:
            if (declaration.index(p.name) != fresh.index(p.name))
                return false;
            break;
        case PositionKind::CheckMark:
        case PositionKind::YesNoBox:
            if (declaration.isChecked(p.name) != fresh.isChecked(p.name))
                return false;
            break;
        default:
            if (declaration.text(p.name) != fresh.text(p.name))
                return false;
        }
    }
    return true;
}

QString recoveryQuestion(const FieldAccess &d, const QDateTime &lastChange)
{
    return u"Znaleziono niezapisaną deklarację\n\n"
           "NIP: %1\n"
           "Podatnik: %2\n"
           "Kwartał: %3, rok: %4\n"
           "Ostatnia zmiana: %5\n\n"
           "Czy ją przywrócić?"_s
        .arg(orNotTyped(d.text(u"p_1"_s)), orNotTyped(d.text(u"p_9"_s).simplified()), orNotTyped(d.text(u"p_4"_s)),
             orNotTyped(d.text(u"p_5"_s)), lastChange.toString(u"dd-MM-yyyy HH:mm"_s));
}

QString unreadableCopyMessage(const QString &setAsidePath)
{
    return u"Znaleziono niezapisaną deklarację, ale nie można jej odczytać. "
           "Nie będzie proponowana ponownie; odłożono ją jako „%1”."_s
        .arg(QDir::toNativeSeparators(setAsidePath));
}
