#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The unit of the printed layout and of the shifts: 1 layout point = 1/96 inch.
inline constexpr double PointsPerInch = 96.0;
inline constexpr double MmPerPoint = 25.4 / PointsPerInch;

// The print settings of opcje.ini, section "Wydruk", as the Options dialog
// and the print flow both read them.
struct PrintSettings
{
    bool onForm = false;   // CheckWydrukNaOrg: text alone onto a pre-printed form
    qint64 shiftX = 0;     // EditX, layout points
    qint64 shiftY = 0;     // EditY, layout points
    double scaleY = 1.0;   // EditWsp, vertical scale of the top edges, both pages
    // EditX2, EditY2: page 2's own shift, for a sheet fed differently or
    // printed on the back; page 1's when absent.
    std::optional<qint64> shiftX2;
    std::optional<qint64> shiftY2;
    // The keys whose values could not be read and were taken as 0 or 1 (or
    // "opcje.ini" when the file itself could not be read).
    QStringList unreadable;

    // These settings with page `page`'s shift in shiftX and shiftY.
    PrintSettings forPage(int page) const;
};

// The texts of the Options dialog's fields. Page 2's are empty when page 2
// takes page 1's shift.
struct PrintSettingsTexts
{
    bool onForm = false;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString scale = QStringLiteral("1");
    QString x2;
    QString y2;
};

// The texts converted as the print flow converts them: a shift that is not a
// whole number is 0, a scale that is not a number (with "," or ".") is 1;
// each such value is named in `unreadable`. Empty page-2 texts are absent.
PrintSettings printSettingsOf(const PrintSettingsTexts &texts);
// The values written back as the dialog shows them: shifts in plain decimal,
// the scale in its shortest form with a decimal comma.
PrintSettingsTexts printSettingsTextsOf(const PrintSettings &settings);

// Reads the file; every value that is missing or does not convert falls back
// on its own (no, 0, 0, 1, page 1's shift). A value that does not convert is
// logged under lorqa.files and named in `unreadable`.
PrintSettings readPrintSettings(const QString &path);

// The same, written back as the dialog shows it (printSettingsTextsOf).
PrintSettingsTexts readPrintSettingsTexts(const QString &path);

// Writes the keys as given, page 2's after the four of page 1; an empty
// page-2 text removes its key. Throws WriteError.
void writePrintSettings(const QString &path, const PrintSettingsTexts &texts);
