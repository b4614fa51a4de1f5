#include "files/whole_write.h"

#include <QSaveFile>

bool writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !write(file))
        return false;
    // The write is buffered: a full disk shows only when the buffer is
    // flushed, and commit() would put an empty file in place of the old one
    // without saying so. Flush first, and keep the old file if that fails.
    return file.flush() && file.error() == QFileDevice::NoError && file.commit();
}
