/*
 * Tests the justification page, printed as the third page after both form pages through the same
 * print job and read back from the PDF word by word. A correction declaration is built with fixed
 * head fields and a given justification, printed into a temporary PDF, and the words of one page
 * are filtered out. inOrder then checks that the expected words occur in reading order, allowing
 * other words between them. The tests cover the head text and signature place, wrapping of long
 * text between the B. and C. headings, settings leaving page 3 unchanged, and the address line
 * dropping empty parts.
 */
#include "declaration/justification.h"
#include "files/print_settings.h"
#include "printing/justification_page.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"
#include "support/printing_fixtures.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills the fields the page's head draws from, and puts the given justification under
// JustificationName.
TDeklaracja correctionWith(const QString &justification)
{
    TDeklaracja d;
    d.setText(u"p_1"_s, u"1234563218"_s);
    d.setText(u"p_4"_s, u"3"_s);
    d.setText(u"p_5"_s, u"2011"_s);
    d.setIndex(u"p_7"_s, 1);
    d.setText(u"p_9"_s, u"Pracownia Ceramiki Żuraw"_s);
    d.setText(u"p_14"_s, u"ul. Długa"_s);
    d.setText(u"p_15"_s, u"12"_s);
    d.setText(u"p_16"_s, u"3"_s);
    d.setText(u"p_17"_s, u"Łódź"_s);
    d.setText(u"p_18"_s, u"90-001"_s);
    d.setText(u"p_19"_s, u"Łódź"_s);
    d.setText(JustificationName, justification);
    return d;
}

// The three pages of a correction printed as the print command prints them,
// read back word by word.
QList<PdfWord> printed(const TDeklaracja &declaration, const PrintSettings &settings = {})
{
    // The directory and its file are removed when the function returns, after pdfWords has read
    // them.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.pdf"_s);
    {
        PrintJob job({std::make_shared<Tlorqa_str1>(), std::make_shared<Tlorqa_str2>(),
                      std::make_shared<JustificationPage>()},
                     declaration, settings);
        // The writer is destroyed by leaving the scope, closing the PDF before it is read.
        QPdfWriter writer(path);
        job.paint(writer);
    }
    return pdfWords(path);
}

// Pages count from 1, so page 3 is the justification page.
QList<PdfWord> onPage(const QList<PdfWord> &words, int page)
{
    QList<PdfWord> result;
    for (const PdfWord &w : words)
        if (w.page == page)
            result.append(w);
    return result;
}

// The words `body` is made of, as a reader of the page meets them.
QStringList wordsOf(const QString &body)
{
    // Splits on any run of whitespace, newlines included, and drops empty pieces, so leading,
    // trailing or doubled spaces add no words.
    return body.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// `expected` appears in `words` in this order, each after the one before.
bool inOrder(const QStringList &words, const QStringList &expected, QString &missing)
{
    qsizetype at = 0;
    for (const QString &w : expected) {
        // Each search starts just past the previous match, so a repeated word such as "3" must
        // occur again later. On failure, missing holds the first expected word not found.
        at = words.indexOf(w, at);
        if (at < 0) {
            missing = w;
            return false;
        }
        ++at;
    }
    return true;
}

QStringList texts(const QList<PdfWord> &words)
{
    QStringList result;
    for (const PdfWord &w : words)
        result.append(w.text);
    return result;
}

// Returns the first exact match or null. The pointer points into `words` and is valid only while
// that list lives.
const PdfWord *find(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

class JustificationPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headTextAndPlaceForSignatureInOrder()
    {
        const QList<PdfWord> page = onPage(printed(correctionWith(u"Błąd w kwocie z faktury 12/2011."_s)), 3);
        QString missing;
        const bool ordered = inOrder(
            texts(page),
            {u"Uzasadnienie"_s, u"przyczyn"_s, u"korekty"_s, u"1234563218"_s, u"3"_s, u"kwartał"_s,
             u"2011"_s, u"LorqaK(6)"_s, u"2."_s, u"korekta"_s, u"deklaracji"_s, u"Pracownia"_s,
             u"Ceramiki"_s, u"Żuraw"_s, u"Długa"_s, u"12/3,"_s, u"Łódź,"_s, u"90-001"_s,
             u"Błąd"_s, u"w"_s, u"kwocie"_s, u"z"_s, u"faktury"_s, u"12/2011."_s, u"Data"_s,
             u"Podpis"_s},
            missing);
        QVERIFY2(ordered, qPrintable(u"not in order: "_s + missing + u" in "_s + texts(page).join(u' ')));
    }

    // A long text wraps inside its frame, every word kept and in its order.
    void longTextWrapsInsideItsFrame_data()
    {
        QTest::addColumn<QString>("body");
        QStringList words;
        // Stops as soon as the text reaches JustificationMaxLength - 20 characters, so it stays
        // under the limit.
        for (int i = 1; words.join(u' ').size() < JustificationMaxLength - 20; ++i)
            words.append(u"słowo%1"_s.arg(i));
        QTest::newRow("one paragraph of the longest") << words.join(u' ');
        QStringList lines;
        for (int i = 1; i <= 300; ++i)
            lines.append(u"w%1"_s.arg(i));
        QTest::newRow("hundreds of short lines") << lines.join(u'\n');
        // A run of 400 letters with no space, followed by one more word.
        QTest::newRow("one word wider than the page") << QString(400, u'x') + u" koniec"_s;
    }
    void longTextWrapsInsideItsFrame()
    {
        QFETCH(QString, body);
        const QList<PdfWord> page = onPage(printed(correctionWith(body)), 3);
        const PdfWord *headB = find(page, u"B."_s);
        const PdfWord *headC = find(page, u"C."_s);
        // The body is taken as the words lying strictly between headings B. and C., so both must
        // be found.
        QVERIFY(headB && headC);

        QList<PdfWord> inBody;
        for (const PdfWord &w : page)
            if (w.rect.top() > headB->rect.bottom() && w.rect.bottom() < headC->rect.top())
                inBody.append(w);
        // pdftotext may split a very long run of letters; join it back.
        const QString expected = wordsOf(body).join(QString());
        // Compared with all whitespace removed and with slashes dropped on both sides.
        QCOMPARE(texts(inBody).join(QString()).remove(u'/'), QString(expected).remove(u'/'));

        double top = -1;
        int lines = 0;
        for (const PdfWord &w : inBody) {
            // Every word must start no more than 2 points left of B. and end by x = 794 - 20.
            QVERIFY2(w.rect.left() >= headB->rect.left() - 2 && w.rect.right() <= 794 - 20,
                     qPrintable(w.text));
            // A word whose top is more than a point below the current line's top starts a new
            // line; more than one line shows the text wrapped.
            if (w.rect.top() > top + 1) {
                ++lines;
                top = w.rect.top();
            }
        }
        QVERIFY(lines > 1);
    }

    // There is no pre-printed form of this page: the settings of one leave it
    // as it is, drawing and all.
    void printedWholeOnAPrePrintedForm()
    {
        const TDeklaracja d = correctionWith(u"Powód"_s);
        const QList<PdfWord> plain = onPage(printed(d), 3);
        const QList<PdfWord> onForm = onPage(printed(d, PrintSettings{true, 40, -30, 1.2}), 3);
        QCOMPARE(texts(onForm), texts(plain));
        for (qsizetype i = 0; i < plain.size(); ++i)
            QCOMPARE(onForm[i].rect.topLeft().toPoint(), plain[i].rect.topLeft().toPoint());
        QVERIFY(find(onForm, u"Podpis"_s));

        // The form pages printed with it still follow the settings.
        const QList<PdfWord> page1 = onPage(printed(d, PrintSettings{true, 40, -30, 1.2}), 1);
        // With the same settings, page 1 does not print the word DEKLARACJA.
        QVERIFY(!find(page1, u"DEKLARACJA"_s));
    }

    void addressLeavesOutWhatIsEmpty()
    {
        TDeklaracja d;
        // An empty declaration gives an empty string.
        QCOMPARE(addressLine(d), QString());
        d.setText(u"p_17"_s, u"Łódź"_s);
        d.setText(u"p_15"_s, u"5"_s);
        // With only p_15 and p_17 set, the other parts and their separators are left out.
        QCOMPARE(addressLine(d), u"5, Łódź"_s);
    }
};

QTEST_MAIN(JustificationPageTest)
#include "justification_page_test.moc"
