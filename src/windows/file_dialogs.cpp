/*
 * Wraps the platform's open and save dialogs for the file commands. Each function asks for a path
 * and returns false when the dialog is cancelled. Otherwise it runs the caller's read or write and
 * then records the file among the recent ones. An exception from the callback stops these steps
 * before the file is recorded or any message is shown.
 */
#include "windows/file_dialogs.h"

#include "declaration/field_access.h"
#include "files/program_folder.h"
#include "files/recent_files.h"
#include "windows/platform.h"

using namespace Qt::Literals::StringLiterals;

bool hasNipOrSay(QWidget *parent, const FieldAccess &fields)
{
    // Only emptiness is checked; any text in p_1 counts as a NIP.
    if (!fields.text(u"p_1"_s).isEmpty())
        return true;
    platform().showMessage(parent, u"Wpisz numer NIP!"_s);
    return false;
}

bool saveWithDialog(QWidget *parent, const QString &filter, const QString &suffix,
                    const std::function<void(const QString &)> &write, const QString &savedMessage,
                    RecentFile recent, const QString &startAt)
{
    const QString path =
        platform().saveFileName(parent, startAt.isEmpty() ? dataFolder() : startAt, filter, suffix);
    if (path.isEmpty())
        return false;
    // When write throws, the file is not remembered and no success message appears; the caller's
    // runCommand() shows the error.
    write(path);
    if (recent == RecentFile::Remember)
        rememberRecentFile(path);
    platform().showMessage(parent, savedMessage);
    return true;
}

bool openWithDialog(QWidget *parent, const QString &filter, const std::function<void(const QString &)> &read,
                    RecentFile recent, const QString &startAt)
{
    const QString path = platform().openFileName(parent, startAt.isEmpty() ? dataFolder() : startAt, filter);
    if (path.isEmpty())
        return false;
    // The file is remembered only after read returns, so a file that failed to read is not listed.
    read(path);
    if (recent == RecentFile::Remember)
        rememberRecentFile(path);
    return true;
}
