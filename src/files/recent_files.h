#pragma once

#include <QString>
#include <QStringList>

// The declaration and data files last opened or saved, newest first, as
// absolute paths. Kept in the user's own configuration (QSettings of
// "Lorqa"), not in opcje.ini, which belongs to the program's folder and its
// print settings.

inline constexpr int MaxRecentFiles = 8;

// The list with `path` at its head: once only, at most MaxRecentFiles long.
QStringList withRecentFile(QStringList list, const QString &path);
// The list without `path`.
QStringList withoutRecentFile(QStringList list, const QString &path);

// How the menu names each file of the list: its file name, and beside a
// name that two entries share, its folder, so that two clients' "firma.vat"
// are told apart.
QStringList recentFileLabels(const QStringList &list);

// The stored list, and storing it.
QStringList recentFiles();
void setRecentFiles(const QStringList &list);

// Puts a file at the head of the stored list, or takes it out.
void rememberRecentFile(const QString &path);
void forgetRecentFile(const QString &path);
