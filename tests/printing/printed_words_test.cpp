// On the printed pages, as a reader of the PDF finds them (pdftotext
// -bbox): each box of a position lies beside its own words, the position's
// number before it and, beside a tick box, its own word after it ("Tak" at
// the first box of 70, "Nie" at the second). Driven by the table of
// positions, so two neighbouring words swapped show as two rows failing.

#include "declaration/positions.h"
#include "files/print_settings.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"
#include "support/printing_fixtures.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The distance between two rectangles, 0 when they meet.
double distance(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::hypot(dx, dy);
}

// The position's caption as words, without its number ("66. art.119
// ustawy" gives "art.119").
QString firstWordAfterNumber(const QString &caption)
{
    QStringList words = caption.simplified().split(u' ');
    if (!words.isEmpty() && QRegularExpression(u"^\\d+\\.$"_s).match(words.first()).hasMatch())
        words.removeFirst();
    return words.value(0);
}

} // namespace

class PrintedWordsTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<const Tlorqa_str1> m_str1 = std::make_shared<const Tlorqa_str1>();
    std::shared_ptr<const Tlorqa_str2> m_str2 = std::make_shared<const Tlorqa_str2>();
    QList<PdfWord> m_words;
    QTemporaryDir m_dir;

    const PageComposition &page(int n) const
    {
        return n == 1 ? static_cast<const PageComposition &>(*m_str1) : *m_str2;
    }

private Q_SLOTS:
    // An empty declaration on blank paper: only the form's own words.
    void initTestCase()
    {
        const QString path = m_dir.filePath(u"formularz.pdf"_s);
        TDeklaracja empty;
        {
            PrintJob job({m_str1, m_str2}, empty, PrintSettings{});
            QPdfWriter writer(path);
            job.paint(writer);
        }
        m_words = pdfWords(path);
        QVERIFY(!m_words.isEmpty());
    }

    void boxesBesideTheirWords_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QSet<QString> seen;
        for (int n : {1, 2})
            for (const TextBox &b : page(n).boxes())
                if (findPosition(b.name) && !seen.contains(b.name)) {
                    seen.insert(b.name);
                    QTest::addRow("page %d %s", n, qPrintable(b.name)) << n << b.name;
                }
    }
    void boxesBesideTheirWords()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        const Position &p = *findPosition(box);
        const QRectF r = paperRect(this->page(page), box);

        // The nearest number before the box (left of its right edge, above
        // its bottom) is its own; a pair's number stands before its first box.
        const QRectF before = box.endsWith(u"_2"_s) ? paperRect(this->page(page), pairPartner(box)) : r;
        static const QRegularExpression number(u"^\\d+[a-z]?\\.$"_s);
        const PdfWord *nearest = nullptr;
        for (const PdfWord &w : m_words) {
            if (w.page != page || !number.match(w.text).hasMatch())
                continue;
            if (w.rect.center().x() > before.right() || w.rect.center().y() > before.bottom())
                continue;
            if (!nearest || distance(w.rect, before) < distance(nearest->rect, before))
                nearest = &w;
        }
        QVERIFY2(nearest, "no number before the box");
        QCOMPARE(nearest->text, u"%1."_s.arg(p.number));

        if (p.kind != PositionKind::CheckMark && p.kind != PositionKind::YesNoBox)
            return;
        // A tick box's own word: the first to its right on its line.
        const PdfWord *after = nullptr;
        for (const PdfWord &w : m_words) {
            if (w.page != page || w.rect.left() < r.left() || w.rect.top() > r.bottom()
                || w.rect.bottom() < r.top())
                continue;
            if (!after || w.rect.left() < after->rect.left())
                after = &w;
        }
        QVERIFY2(after, "no word after the tick box");
        QCOMPARE(after->text, firstWordAfterNumber(p.caption));
    }
};

QTEST_MAIN(PrintedWordsTest)
#include "printed_words_test.moc"
