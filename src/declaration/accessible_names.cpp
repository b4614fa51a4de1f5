/*
 * Builds the text a screen reader speaks for a form position: its number, the column of an amount,
 * the caption of its group and its own caption. Leading numbers are stripped from the captions,
 * and the joined result goes through spokenText, which rewrites abbreviations and signs with
 * regular expressions applied in a fixed list order. groupCaptionOf finds a shared caption by
 * walking the positions() table backwards from the position.
 */
#include "declaration/accessible_names.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

QString columnName(AmountColumn column)
{
    // None and Summary give empty text, which accessibleName drops with removeAll.
    switch (column) {
    case AmountColumn::TaxBase: return u"Podstawa opodatkowania"_s;
    case AmountColumn::OutputTax: return u"Podatek należny"_s;
    case AmountColumn::NetValue: return u"Wartość netto"_s;
    case AmountColumn::InputTax: return u"Podatek naliczony"_s;
    case AmountColumn::None:
    case AmountColumn::Summary: break;
    }
    return {};
}

// A caption without the number it begins with ("4. ", "2a. ", "66.   ").
QString withoutLeadingNumber(const QString &caption)
{
    // Static, so the pattern is compiled once; the ^ anchor removes only the number at the start,
    // and "[a-z]?" lets one lowercase letter follow the digits, as in "2a. ".
    static const QRegularExpression number(u"^\\s*\\d+[a-z]?\\.\\s*"_s);
    return QString(caption).remove(number);
}

QString firstWord(const QString &text)
{
    // Takes the text up to the first blank; an empty or blank caption gives empty text.
    return text.trimmed().section(u' ', 0, 0);
}

// The caption of the group a position belongs to: its own, the "Tak" box's
// for the "Nie" box of a pair, or that of the first part of a row for the
// parts after it ("w tym kwota do zwrotu" for "w terminie 60 dni").
QString groupCaptionOf(const Position &position)
{
    if (!position.groupCaption.isEmpty())
        return position.groupCaption;
    const std::vector<Position> &table = positions();
    // The position is found again by name to learn where it stands in the table; a position not in
    // the table has no group.
    const auto self = std::find_if(table.begin(), table.end(),
                                   [&](const Position &p) { return p.name == position.name; });
    if (self == table.end())
        return {};
    const QString word = firstWord(position.caption);
    // The reverse iterator of self starts at the entry just before the position, so the position
    // itself is never compared.
    for (auto it = std::make_reverse_iterator(self); it != table.rend(); ++it) {
        // A Tak/Nie box shares its group with entries of the same number; any other position needs
        // the same kind, the same page and the same first word of the caption.
        const bool sameGroup = position.kind == PositionKind::YesNoBox
                                   ? it->number == position.number
                                   : it->kind == position.kind && it->page == position.page
                                         && firstWord(it->caption) == word;
        // The first entry outside the group ends the search, so a caption is only found in an
        // unbroken run of entries before the position.
        if (!sameGroup)
            return {};
        if (!it->groupCaption.isEmpty())
            return it->groupCaption;
    }
    return {};
}

} // namespace

QString spokenText(const QString &text)
{
    struct Spelling
    {
        QRegularExpression pattern;
        QString spoken;
    };
    // Order matters: "w art." and "w poz." come before "art." and "poz.", or "w art. 129" would
    // become "w artykuł 129". Blanks are collapsed after the removals, and the last rule removes a
    // blank left before punctuation, e.g. "5 % ," becomes "5 procent,".
    static const std::vector<Spelling> spellings{
        {QRegularExpression(u"\\s*%"_s), u" procent"_s},
        // The case the preposition asks for: "w art.129" is "w artykule 129".
        {QRegularExpression(u"\\bw art\\.\\s*"_s), u"w artykule "_s},
        {QRegularExpression(u"\\bz art\\.\\s*"_s), u"z artykułem "_s},
        {QRegularExpression(u"\\bart\\.\\s*"_s), u"artykuł "_s},
        {QRegularExpression(u"\\bust\\.\\s*"_s), u"ustęp "_s},
        {QRegularExpression(u"\\bpkt\\b\\.?"_s), u"punkt"_s},
        {QRegularExpression(u"\\bw poz\\.\\s*"_s), u"w pozycji "_s},
        {QRegularExpression(u"\\bpoz\\.\\s*"_s), u"pozycja "_s},
        {QRegularExpression(u"\\*+"_s), QString()},
        {QRegularExpression(u"\\s*/\\s*"_s), u" lub "_s},
        {QRegularExpression(u"\""_s), QString()},
        {QRegularExpression(u"\\s*(\\.\\.\\.|…)\\s*$"_s), QString()},
        {QRegularExpression(u"(^|\\s)[<>](\\s|$)"_s), u" "_s}, // "< Wstecz", "Dalej >"
        {QRegularExpression(u"\\s+"_s), u" "_s},
        {QRegularExpression(u" ([,.:;])"_s), u"\\1"_s},
    };
    QString spoken = text;
    for (const Spelling &s : spellings)
        spoken.replace(s.pattern, s.spoken);
    return spoken.trimmed();
}

QString accessibleName(const Position &position)
{
    QStringList parts;
    const QString group = withoutLeadingNumber(groupCaptionOf(position)).trimmed();
    QString caption = withoutLeadingNumber(position.caption).trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1); // "Razem:"
    if (position.isAmount())
        parts << columnName(position.column);
    // A Tak/Nie box gives its group caption alone and its own caption as a separate part; any
    // other position joins group and caption into one part.
    if (!group.isEmpty())
        parts << (position.kind == PositionKind::YesNoBox ? group : group + u' ' + caption);
    if (position.kind == PositionKind::YesNoBox || group.isEmpty())
        parts << caption;
    // Drops the empty column name of a non-amount, and an empty caption.
    parts.removeAll(QString());
    return spokenText(QString::number(position.number) + u". "_s + parts.join(u", "_s));
}

QString accessibleDescription(const Position &position)
{
    // A position with an empty hint gives empty text, since spokenText trims whatever remains.
    return spokenText(position.hint);
}
