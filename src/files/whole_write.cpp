#include "files/whole_write.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

bool writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *reason)
{
    QSaveFile file(path);
    // The error number of the step that failed, before anything else can
    // overwrite it.
    const auto failed = [&] {
        const int error = errno;
        if (reason)
            *reason = writeFailureReason(path, error);
        return false;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    errno = 0;
    if (!write(file))
        return failed();
    // The write is buffered: a full disk shows only when the buffer is
    // flushed, and commit() would put an empty file in place of the old one
    // without saying so. Flush first, and keep the old file if that fails.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit())
        return failed();
    return true;
}

QString writeFailureReason(const QString &path, int systemError)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return u"Nie ma takiego folderu"_s;
    if (file.isDir() || systemError == EISDIR)
        return u"To jest folder, a nie plik"_s;
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return u"Brak miejsca na dysku"_s;
    case EROFS:
        return u"Dysk jest tylko do odczytu"_s;
    case EACCES:
    case EPERM:
        return u"Brak uprawnień do zapisu"_s;
    case ENAMETOOLONG:
        return u"Za długa nazwa pliku"_s;
    case EFBIG:
        return u"Plik jest za duży"_s;
    case EIO:
        return u"Błąd odczytu lub zapisu dysku"_s;
    default:
        break;
    }
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return u"Brak uprawnień do zapisu"_s;
    if (systemError != 0)
        return u"Błąd systemu: %1"_s.arg(QString::fromLocal8Bit(std::strerror(systemError)));
    return u"Nieznana przyczyna"_s;
}
