#include "files/print_settings.h"

#include "declaration/errors.h"
#include "declaration/whole_number.h"
#include "files/ini_document.h"
#include "files/log_categories.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Section = u"Wydruk"_s;

// A settings file that cannot be read prints as if there were none: the
// whole form, with its drawing.
IniDocument loadQuietly(const QString &path)
{
    try {
        return IniDocument::load(path, IniDocument::IfMissing::Empty);
    } catch (const LorqaError &e) {
        qCInfo(lorqaFiles).noquote() << "print settings" << path << "not read, defaults taken:" << e.message();
        return {};
    }
}

PrintSettings settingsOf(const IniDocument &doc)
{
    PrintSettingsTexts t;
    t.onForm = doc.number(Section, u"CheckWydrukNaOrg"_s, 0) != 0;
    t.x = doc.text(Section, u"EditX"_s, u"0"_s);
    t.y = doc.text(Section, u"EditY"_s, u"0"_s);
    t.scale = doc.text(Section, u"EditWsp"_s, u"1"_s);
    return printSettingsOf(t);
}

} // namespace

PrintSettings printSettingsOf(const PrintSettingsTexts &texts)
{
    PrintSettings s;
    s.onForm = texts.onForm;
    s.shiftX = parseWholeNumber(texts.x, 64).value_or(0);
    s.shiftY = parseWholeNumber(texts.y, 64).value_or(0);
    bool ok = false;
    const double scale = QLocale().toDouble(texts.scale, &ok);
    s.scaleY = ok ? scale : 1.0;
    return s;
}

PrintSettingsTexts printSettingsTextsOf(const PrintSettings &s)
{
    PrintSettingsTexts t;
    t.onForm = s.onForm;
    t.x = QString::number(s.shiftX);
    t.y = QString::number(s.shiftY);
    t.scale = QLocale().toString(s.scaleY, 'g', QLocale::FloatingPointShortest);
    return t;
}

PrintSettings readPrintSettings(const QString &path)
{
    return settingsOf(loadQuietly(path));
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
    };
    for (const auto &[key, value] : values)
        if (!IniDocument::encodable(value))
            throw LorqaError(u"Ustawienia nie zostały zapisane: pole %1 zawiera znak, którego "
                             "nie można zapisać w pliku."_s.arg(key));
    IniDocument doc = IniDocument::loadForSaving(path);
    for (const auto &[key, value] : values)
        doc.setValue(Section, key, value);
    doc.save(path);
}
