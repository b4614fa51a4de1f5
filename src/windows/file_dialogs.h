#pragma once

#include <QString>
#include <functional>

class FieldAccess;
class QWidget;

// The file commands' common steps, shared by the main window and the wizard.
// The dialogs go through the platform and start at `startAt` (a folder, or a
// file to propose), by default in the "dane" folder.

inline const QString DataFilter = QStringLiteral("Dane (*.dane)");
inline const QString DeclarationFilter = QStringLiteral("Deklaracje (*.vat)");

// A file is saved only with a NIP: an empty p_1 says "Wpisz numer NIP!" and
// gives false.
bool hasNipOrSay(QWidget *parent, const FieldAccess &fields);

// Whether the dialog puts the file among the files last used: a file only
// taken from (the previous quarter's declaration for a new one) is not, and
// a file read or written through openDocument() or saveDocument() is put
// there by them.
enum class RecentFile { Remember, Leave };

// The save dialog with the filter and default suffix; on a chosen file runs
// `write` with its path, puts the file among the files last used and then
// says `savedMessage`. Cancelling writes nothing. A write error goes on to
// the command wrapper, so no message of success follows it. True when the
// file was written.
bool saveWithDialog(QWidget *parent, const QString &filter, const QString &suffix,
                    const std::function<void(const QString &path)> &write,
                    const QString &savedMessage, RecentFile recent = RecentFile::Remember,
                    const QString &startAt = {});

// The open dialog with the filter; on a chosen file runs `read` with its path
// and, once it was read, puts it among the files last used unless told to
// leave it. True when a file was read.
bool openWithDialog(QWidget *parent, const QString &filter,
                    const std::function<void(const QString &path)> &read,
                    RecentFile recent = RecentFile::Remember, const QString &startAt = {});
