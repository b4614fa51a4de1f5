/*
 * Keeps the list of recent files in the user's QSettings under one key. The pure list operations
 * compare and store absolute paths: withRecentFile drops any earlier entry for the same file, puts
 * the file first and cuts the list to MaxRecentFiles. rememberRecentFile and forgetRecentFile read
 * the list, change it and store it. recentFiles rebuilds the stored list through withRecentFile,
 * so what comes back is cleaned of empty paths, twins and excess entries.
 */
#include "files/recent_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Key = u"ostatnio_uzywane"_s;

QString absolute(const QString &path)
{
    // An empty path stays empty here, so withRecentFile can drop it.
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Lorqa"_s, u"Lorqa"_s);
}

} // namespace

QStringList recentFileLabels(const QStringList &list)
{
    QStringList labels;
    for (const QString &path : list) {
        const QFileInfo file(path);
        const auto sameName = [&](const QString &other) {
            // Names are compared without case, and the count includes the entry itself, so
            // "Firma.vat" and "firma.vat" in two folders both get their folder shown.
            return QFileInfo(other).fileName().compare(file.fileName(), Qt::CaseInsensitive) == 0;
        };
        QString label = file.fileName();
        if (std::count_if(list.cbegin(), list.cend(), sameName) > 1)
            label += u" (%1)"_s.arg(QDir::toNativeSeparators(file.absolutePath()));
        labels.append(label);
    }
    return labels;
}

QStringList withRecentFile(QStringList list, const QString &path)
{
    const QString file = absolute(path);
    if (file.isEmpty())
        return list;
    list = withoutRecentFile(std::move(list), file);
    list.prepend(file);
    return list.mid(0, MaxRecentFiles);
}

QStringList withoutRecentFile(QStringList list, const QString &path)
{
    const QString file = absolute(path);
    // Entries are compared in absolute form, so a relative path removes its stored absolute twin.
    list.removeIf([&file](const QString &entry) { return absolute(entry) == file; });
    return list;
}

QStringList recentFiles()
{
    QStringList list;
    // Whatever another version or a hand left there: paths only, no empty
    // ones, no twins, not too many.
    const QStringList stored = userSettings().value(Key).toStringList();
    // Walking from the oldest end and prepending keeps newest first. Each twin takes the place of
    // its newest occurrence: stored [a, b, a] becomes [a] → [b, a] → [a, b].
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        list = withRecentFile(list, *it);
    return list;
}

void setRecentFiles(const QStringList &list)
{
    QSettings settings = userSettings();
    // An empty list removes the key rather than storing an empty value.
    if (list.isEmpty())
        settings.remove(Key);
    else
        settings.setValue(Key, list);
}

void rememberRecentFile(const QString &path)
{
    setRecentFiles(withRecentFile(recentFiles(), path));
}

void forgetRecentFile(const QString &path)
{
    setRecentFiles(withoutRecentFile(recentFiles(), path));
}
