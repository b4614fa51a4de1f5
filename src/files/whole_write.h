#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Every all-or-nothing write of the program (the declaration, the data file,
// the options, the recovery copy, a PDF of lorqa-cli) goes through here. The
// new content is written beside the file and put in its place only when all
// of it reached the disk; on any failure the old file stays as it was and
// nothing new is left behind. `write` fills the device and returns false when
// it could not write everything. Returns whether the file was replaced; on a
// failure `reason`, when given, gets why in Polish (writeFailureReason).
bool writeWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                    QString *reason = nullptr);

// Why a file could not be written, in Polish, from the system's error number
// of the failed step (0 when there was none) and what the folder and the file
// are like now: "Nie ma takiego folderu", "Brak uprawnień do zapisu", "Brak
// miejsca na dysku", ...
QString writeFailureReason(const QString &path, int systemError);
