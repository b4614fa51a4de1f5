/*
 * Draws the correction's justification page anew from the declaration each time it is composed. It
 * has a title, section A with the taxpayer, period, form symbol and purpose in captioned fields,
 * section B with the body text, and section C with date and signature fields. bodyCaption picks
 * the body's text and size by laying it out through captionLines on a 1200 dpi image.
 * JustificationPage has no boxes and no stored drawing, so beforePrint returns no texts and
 * drawingFor calls drawJustificationPage.
 */
#include "printing/justification_page.h"

#include "declaration/field_access.h"
#include "declaration/justification.h"
#include "declaration/positions.h"
#include "printing/form_drawing.h"
#include "printing/form_drawing_builder.h"
#include "printing/page_renderer.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

using B = FormDrawingBuilder;

constexpr double Top = 8;
constexpr double BodyTop = 244;
constexpr double BodyBottom = 936;
constexpr double BodyInset = 8;
constexpr double ValueSize = 12.0;  // 9 pt

// The layout points of the sizes tried for the body, largest first.
constexpr double BodySizes[] = {14.67, 13.33, 12.0, 10.67};

QRectF edges(double x0, double y0, double x1, double y1)
{
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// Each part is trimmed and empty parts are dropped, so separators never double up: {" a ", "",
// "b"} joined with ", " gives "a, b".
QString joined(const QStringList &parts, const QString &separator)
{
    QStringList filled;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            filled.append(part.trimmed());
    return filled.join(separator);
}

QString periodText(const FieldAccess &fields)
{
    const QString quarter = textOf(fields, 4).trimmed(), year = textOf(fields, 5).trimmed();
    if (quarter.isEmpty() && year.isEmpty())
        return {};
    return u"%1 kwartał %2 r."_s.arg(quarter, year);
}

QString purposeText(const FieldAccess &fields)
{
    const QStringList &items = findPosition(u"p_7"_s)->items;
    const int chosen = fields.index(u"p_7"_s);
    // A negative index, or one at or past the end of the items, gives an empty text.
    return chosen >= 0 && chosen < items.size() ? items.at(chosen) : QString();
}

// A field with its caption and, below it, its value.
void valueField(B &d, double x0, double y0, double x1, double y1, const QString &caption,
                const QString &value)
{
    d.field({}, x0, y0, x1, y1, caption);
    // The value sits 12 points down, below the caption, inset 4 at the sides and 2 from the
    // bottom.
    d.text(edges(x0 + 4, y0 + 12, x1 - 4, y1 - 2), value, ValueSize);
}

// A device to measure the body's lines on, fine enough for the printer's.
QImage &measuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 rounds to 47244 dots per metre, which the image reports back as 1200 dpi,
        // so line breaks are measured at that fineness rather than the screen's.
        const int perMetre = qRound(1200 / 0.0254);
        image.setDotsPerMeterX(perMetre);
        image.setDotsPerMeterY(perMetre);
        return image;
    }();
    return device;
}

bool fits(const Caption &caption)
{
    const std::vector<CaptionLine> lines = captionLines(caption, &measuringDevice());
    // No lines, as from an empty text, always fits; otherwise the last line's bottom must not pass
    // the area's bottom. Width never fails, because captionLines breaks over-wide words.
    return lines.empty() || lines.back().rect.bottom() <= caption.area.bottom();
}

// The body at the largest size at which it fits, see drawJustificationPage.
Caption bodyCaption(const QString &text, const QRectF &area)
{
    QString normal = text;
    normal.replace(QRegularExpression(u"\r\n|[\r\u2028\u2029]"_s), u"\n"_s);
    QStringList lines = normal.split(u'\n');
    QStringList filled;
    // `line` is a reference into `lines`, so the blank replacement lands in `normal`, while
    // `filled` keeps only the lines with text, untrimmed.
    for (QString &line : lines) {
        if (!line.trimmed().isEmpty())
            filled.append(line);
        else
            line = u" "_s; // an empty line is laid out as none: keep it as a blank
    }
    normal = lines.join(u'\n');
    const QString tries[] = {normal, filled.join(u'\n'), filled.join(u" / "_s)};
    Caption caption{area, {}, BodySizes[0]};
    // Each text is tried at all four sizes before the next text is tried, so a shorter form is
    // used only when even 10.67 points fails. When nothing fits, the last try, the " / " text at
    // 10.67, is returned.
    for (const QString &t : tries)
        for (const double size : BodySizes) {
            caption.text = t;
            caption.size = size;
            if (fits(caption))
                return caption;
        }
    return caption;
}

} // namespace

QString addressLine(const FieldAccess &fields)
{
    const auto t = [&](int n) { return textOf(fields, n).trimmed(); };
    // The second number follows a slash when given: 15 as "5" and 16 as "3" give "5/3".
    QString house = t(15);
    if (!t(16).isEmpty())
        house += u'/' + t(16);
    // Parts in order: 14 with the house, 17, 18 with 19, then 13, 12 and 11 behind their
    // abbreviations, and 10 last; any empty part is left out together with its label.
    return joined({joined({t(14), house}, u" "_s), t(17), joined({t(18), t(19)}, u" "_s),
                   t(13).isEmpty() ? QString() : u"gm. "_s + t(13),
                   t(12).isEmpty() ? QString() : u"pow. "_s + t(12),
                   t(11).isEmpty() ? QString() : u"woj. "_s + t(11), t(10)},
                  u", "_s);
}

std::shared_ptr<const FormDrawing> drawJustificationPage(const PageComposition &page,
                                                         const FieldAccess &fields)
{
    B d(page);
    const double L = B::Frame, R = B::Right;
    d.rect(0, 0, R + B::Frame, BodyBottom + 120, Ground::Paper, 0);
    d.text(edges(L, Top, R, Top + 28), u"Uzasadnienie przyczyn korekty"_s, 20, true,
           CaptionAlign::Centre);
    d.text(edges(L, Top + 32, R, Top + 48),
           u"złożone wraz z korektą deklaracji, art. 81 § 2 ustawy – Ordynacja podatkowa"_s, 10,
           false, CaptionAlign::Centre);

    d.heading(68, 84, u"A. DANE PODATNIKA I DEKLARACJI"_s);
    valueField(d, L, 84, 250, 120, u"Numer Identyfikacji Podatkowej (NIP)"_s, textOf(fields, 1));
    valueField(d, 250, 84, 410, 120, u"Okres (kwartał i rok)"_s, periodText(fields));
    valueField(d, 410, 84, 540, 120, u"Symbol formularza"_s, u"LorqaK(6)"_s);
    valueField(d, 540, 84, R, 120, u"Cel złożenia formularza"_s, purposeText(fields));
    valueField(d, L, 120, R, 156, u"Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"_s,
               textOf(fields, 9));
    valueField(d, L, 156, R, 218, u"Adres siedziby / Adres zamieszkania"_s, addressLine(fields));

    d.heading(228, BodyTop, u"B. UZASADNIENIE PRZYCZYN KOREKTY"_s);
    d.rect(L, BodyTop, R, BodyBottom, Ground::White);
    // The body is sized here against the measuring image, then handed to the builder as a plain
    // text at that size.
    const Caption body = bodyCaption(fields.text(JustificationName),
                                     edges(L + BodyInset, BodyTop + BodyInset, R - BodyInset,
                                           BodyBottom - BodyInset));
    d.text(body.area, body.text, body.size);

    d.heading(946, 962, u"C. PODPIS"_s);
    d.field({}, L, 962, 250, 1030, u"Data"_s);
    d.field({}, 250, 962, R, 1030, u"Podpis podatnika lub osoby reprezentującej podatnika"_s);
    d.text(edges(R - 300, 1036, R, 1050), u"LorqaK(6) – uzasadnienie korekty"_s, 10, true,
           CaptionAlign::Right);
    return d.finish();
}

JustificationPage::JustificationPage()
    : PageComposition(Number, QMarginsF(10, 8, 9, 7), Artwork{nullptr, {0, 0}, 725, 1063}, {})
{
}

PageTexts JustificationPage::beforePrint(const FieldAccess &) const
{
    return {};
}

std::shared_ptr<const FormDrawing> JustificationPage::drawingFor(const FieldAccess &fields) const
{
    return drawJustificationPage(*this, fields);
}
