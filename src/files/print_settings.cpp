/*
 * Reads and writes the "Wydruk" section of opcje.ini. readPrintSettings loads the file, where a
 * failed load gives an empty document. settingsOf then takes each key's text with its default and
 * hands the texts to printSettingsOf, which converts them and names each one that failed. Failures
 * of the file itself come first in the unreadable list. printSettingsTextsOf turns the numbers
 * back into the dialog's texts. writePrintSettings checks that every value can be encoded before
 * it loads, changes and saves the file.
 */
#include "files/print_settings.h"

#include "declaration/errors.h"
#include "declaration/whole_number.h"
#include "files/ini_document.h"
#include "files/log_categories.h"
#include "files/print_setting_entry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Section = u"Wydruk"_s;
const QString FileName = u"opcje.ini"_s;

// A settings file that cannot be read prints as if there were none: the
// whole form, with its drawing.
IniDocument loadQuietly(const QString &path, QStringList &unreadable)
{
    try {
        return IniDocument::load(path, IniDocument::IfMissing::Empty);
    } catch (const LorqaError &e) {
        qCInfo(lorqaFiles).noquote() << "print settings" << path << "not read, defaults taken:" << e.message();
        unreadable.append(FileName);
        return {};
    }
}

PrintSettings settingsOf(const IniDocument &doc, QStringList unreadable)
{
    PrintSettingsTexts t;
    const std::optional<QString> onForm = doc.value(Section, u"CheckWydrukNaOrg"_s);
    // Any nonzero whole number turns printing onto the form on. A missing key leaves it off and is
    // not named; a text that does not convert also leaves it off, and is named.
    t.onForm = onForm && parseWholeNumber(*onForm, 64).value_or(0) != 0;
    if (onForm && !parseWholeNumber(*onForm, 64)) {
        qCInfo(lorqaFiles).noquote() << "print settings: the value of CheckWydrukNaOrg is not a number, taken as 0";
        unreadable.append(u"CheckWydrukNaOrg"_s);
    }
    // Page 2's keys get no default here. A blank text leaves them absent in printSettingsOf.
    t.x = doc.text(Section, u"EditX"_s, u"0"_s);
    t.y = doc.text(Section, u"EditY"_s, u"0"_s);
    t.scale = doc.text(Section, u"EditWsp"_s, u"1"_s);
    t.x2 = doc.text(Section, u"EditX2"_s);
    t.y2 = doc.text(Section, u"EditY2"_s);
    PrintSettings s = printSettingsOf(t);
    // The value logged is the one printSettingsOf fell back on: 1 for the scale, 0 for a shift.
    for (const QString &key : std::as_const(s.unreadable))
        qCInfo(lorqaFiles).noquote() << "print settings: the value of" << key << "is not a number, taken as"
                                     << (key == u"EditWsp" ? 1 : 0);
    // Unreadable page-2 keys name themselves; the list keeps the file's order.
    s.unreadable = unreadable + s.unreadable;
    return s;
}

} // namespace

PrintSettings PrintSettings::forPage(int page) const
{
    PrintSettings s = *this;
    // Any page other than 2 keeps page 1's shift. With shiftX 5 and no shiftX2, page 2 is also
    // shifted by 5.
    if (page == 2) {
        s.shiftX = shiftX2.value_or(shiftX);
        s.shiftY = shiftY2.value_or(shiftY);
    }
    return s;
}

PrintSettings printSettingsOf(const PrintSettingsTexts &texts)
{
    PrintSettings s;
    s.onForm = texts.onForm;
    const auto shift = [&s](const QString &key, const QString &text) -> qint64 {
        // Shifts go through parseWholeNumber, not typedShift, so a text it refuses prints as 0 and
        // is named rather than rounded.
        if (const auto value = parseWholeNumber(text, 64))
            return *value;
        s.unreadable.append(key);
        return 0;
    };
    s.shiftX = shift(u"EditX"_s, texts.x);
    s.shiftY = shift(u"EditY"_s, texts.y);
    // The scale is not range-checked here; only the dialog's entry refuses values outside 0.5–1.5.
    if (const auto scale = typedScale(texts.scale)) {
        s.scaleY = *scale;
    } else {
        s.scaleY = 1.0;
        s.unreadable.append(u"EditWsp"_s);
    }
    // A blank page-2 text leaves the optional empty, which forPage reads as "use page 1's shift".
    if (!texts.x2.trimmed().isEmpty())
        s.shiftX2 = shift(u"EditX2"_s, texts.x2);
    if (!texts.y2.trimmed().isEmpty())
        s.shiftY2 = shift(u"EditY2"_s, texts.y2);
    return s;
}

PrintSettingsTexts printSettingsTextsOf(const PrintSettings &s)
{
    PrintSettingsTexts t;
    t.onForm = s.onForm;
    t.x = shiftText(s.shiftX);
    t.y = shiftText(s.shiftY);
    t.scale = scaleText(s.scaleY);
    // An absent page-2 shift becomes the empty text, which writePrintSettings turns into a removed
    // key.
    t.x2 = s.shiftX2 ? shiftText(*s.shiftX2) : QString();
    t.y2 = s.shiftY2 ? shiftText(*s.shiftY2) : QString();
    return t;
}

PrintSettings readPrintSettings(const QString &path)
{
    QStringList unreadable;
    const IniDocument doc = loadQuietly(path, unreadable);
    return settingsOf(doc, unreadable);
}

PrintSettingsTexts readPrintSettingsTexts(const QString &path)
{
    return printSettingsTextsOf(readPrintSettings(path));
}

void writePrintSettings(const QString &path, const PrintSettingsTexts &texts)
{
    const std::pair<QString, QString> values[] = {
        {u"CheckWydrukNaOrg"_s, texts.onForm ? u"1"_s : u"0"_s},
        {u"EditX"_s, texts.x},
        {u"EditY"_s, texts.y},
        {u"EditWsp"_s, texts.scale},
        {u"EditX2"_s, texts.x2.trimmed()},
        {u"EditY2"_s, texts.y2.trimmed()},
    };
    // Every value is checked before the file is loaded, so a refusal leaves opcje.ini untouched.
    for (const auto &[key, value] : values)
        if (!IniDocument::encodable(value))
            throw LorqaError(u"Ustawienia nie zostały zapisane: pole %1 zawiera znak, którego "
                             "nie można zapisać w pliku."_s.arg(key));
    IniDocument doc = IniDocument::loadForSaving(path);
    for (const auto &[key, value] : values) {
        // Of these six keys only the page-2 ones end in "2". Other empty values are written as
        // empty.
        if (key.endsWith(u'2') && value.isEmpty())
            doc.removeKey(Section, key);
        else
            doc.setValue(Section, key, value);
    }
    doc.save(path);
}
