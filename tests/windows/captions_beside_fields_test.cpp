// Every position's field in the main window stands beside its own words, as
// the user sees them: a box of the header under its caption, an amount after
// its number and on the line of its row's caption, a check box with its own
// text. Driven by the table of positions, so two neighbouring captions
// swapped show as two rows failing.

#include "declaration/positions.h"
#include "support/window_fixture.h"
#include "windows/mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString plain(const QString &text)
{
    return withoutMnemonic(text).replace(QChar(0x00A0), u' ').simplified();
}

QRect globalRect(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The visible labels of the page that holds `field`.
QList<QLabel *> labelsOnPageOf(const QWidget *field, const QWidget *window)
{
    QList<QLabel *> labels;
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty() && l->window() == field->window())
            labels << l;
    return labels;
}

// The nearest label straight above the field (overlapping it across).
QString labelAbove(const QWidget *field, const QWidget *window)
{
    const QRect f = globalRect(field);
    QString found;
    int best = INT_MAX;
    for (QLabel *l : labelsOnPageOf(field, window)) {
        const QRect r = globalRect(l);
        if (r.right() < f.left() || r.left() > f.right() || r.bottom() > f.top() + 2)
            continue;
        const int gap = f.top() - r.bottom();
        if (gap < best) {
            best = gap;
            found = plain(l->text());
        }
    }
    return found;
}

// The labels on the field's line left of it, nearest first.
QStringList labelsBefore(const QWidget *field, const QWidget *window)
{
    const QRect f = globalRect(field);
    QList<std::pair<int, QString>> found;
    for (QLabel *l : labelsOnPageOf(field, window)) {
        const QRect r = globalRect(l);
        if (r.top() > f.center().y() || r.bottom() < f.center().y() || r.right() > f.left() + 2)
            continue;
        found.append({f.left() - r.right(), plain(l->text())});
    }
    std::sort(found.begin(), found.end());
    QStringList texts;
    for (const auto &[gap, text] : found)
        texts << text;
    return texts;
}

} // namespace

class CaptionsBesideFieldsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> m_f;

private Q_SLOTS:
    void initTestCase() { m_f = std::make_unique<WindowFixture>(); }
    void cleanupTestCase() { m_f.reset(); }

    void eachFieldBesideItsWords_data()
    {
        QTest::addColumn<QString>("name");
        for (const Position &p : positions())
            QTest::newRow(qPrintable(p.name)) << p.name;
    }
    void eachFieldBesideItsWords()
    {
        QFETCH(QString, name);
        const Position &p = *findPosition(name);
        WindowFixture &f = *m_f;
        // The page's entry of "Widok" (Ctrl+1 ... Ctrl+4).
        const QString pages[] = {u"NagwekDane1"_s, u"Podateknaleny1"_s, u"Podateknaliczony1"_s,
                                 u"PodsumowaniePozostae1"_s};
        f.trigger(pages[p.page - 1]);
        QWidget *field = f.find(name);
        QVERIFY(field);
        QTRY_VERIFY(field->isVisible());

        switch (p.kind) {
        case PositionKind::CheckMark:
        case PositionKind::YesNoBox:
            QCOMPARE(plain(qobject_cast<QAbstractButton *>(field)->text()), plain(p.caption));
            break;
        case PositionKind::Amount: {
            const QStringList before = labelsBefore(field, f.window.get());
            QVERIFY2(!before.isEmpty(), "no words before the field");
            QCOMPARE(before.first(), u"%1."_s.arg(p.number));
            // The row's caption is the farthest on the line, at the left.
            QCOMPARE(before.last(), plain(p.caption));
            break;
        }
        default:
            QCOMPARE(labelAbove(field, f.window.get()), plain(p.caption));
        }
    }
    // Each "?" button stands on the line of its position, names its article
    // in its hint and opens that article.
    void helpButtonsBesideTheirPositions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("beside");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("page");
        const auto row = [](const char *button, int beside, const char *article, const char *page) {
            QTest::newRow(button) << QString::fromLatin1(button) << beside << QString::fromLatin1(article)
                                  << QString::fromLatin1(page);
        };
        row("BitBtn19", 22, "art.100", "dzialx_rozdzial3.htm#podsumowujace");
        row("BitBtn15", 24, "art.129", "dzialxii_rozdzial6.htm#art.129.");
        row("BitBtn17", 36, "art.33", "dzialvii.htm#ustawa_o_podatku");
        row("BitBtn18", 40, "art.28b", "dzialv_rozdzial3.htm#uslugi");
        row("BitBtn1", 43, "art.14", "dzialii_rozdzial4.htm#5.");
        row("BitBtn7", 44, "art.103", "dzialx_rozdzial4.htm#4.");
        row("BitBtn2", 48, "art.113", "dzialxii_rozdzial1.htm#5.");
        row("BitBtn4", 66, "art.119", "dzialxii_rozdzial3.htm#art.119.");
        row("BitBtn6", 67, "art.120", "dzialxii_rozdzial4.htm#4.");
        row("BitBtn5", 68, "art.122", "dzialxii_rozdzial5.htm#art.122");
        row("BitBtn8", 69, "art.136", "dzialxii_rozdzial8.htm#art.136");
    }
    void helpButtonsBesideTheirPositions()
    {
        QFETCH(QString, button);
        QFETCH(int, beside);
        QFETCH(QString, article);
        QFETCH(QString, page);
        WindowFixture &f = *m_f;
        const Position &p = *findPosition(positionName(beside));
        // The page's entry of "Widok" (Ctrl+1 ... Ctrl+4).
        const QString pages[] = {u"NagwekDane1"_s, u"Podateknaleny1"_s, u"Podateknaliczony1"_s,
                                 u"PodsumowaniePozostae1"_s};
        f.trigger(pages[p.page - 1]);
        auto *b = f.find<QAbstractButton>(button);
        QVERIFY(b);
        QTRY_VERIFY(b->isVisible());
        const QRect field = globalRect(f.find(p.name));
        const QRect r = globalRect(b);
        QVERIFY2(r.top() <= field.center().y() && r.bottom() >= field.center().y() && r.left() >= field.right(),
                 "not on the line of its position");
        // No other field between the position and the button.
        for (const Position &other : positions()) {
            QWidget *w = f.find(other.name);
            if (other.name == p.name || !w || !w->isVisible())
                continue;
            const QRect o = globalRect(w);
            QVERIFY2(!(o.top() <= r.center().y() && o.bottom() >= r.center().y() && o.left() >= field.right()
                       && o.right() <= r.left()),
                     qPrintable(other.name + u" stands between"_s));
        }
        QVERIFY2(b->toolTip().remove(u' ').contains(article), qPrintable(b->toolTip()));
        f.recorder.calls.clear();
        f.recorder.majorVersion = 10;
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(f.recorder.calls, QStringList{u"help: hh lorqa(12).chm::/"_s + page});
    }
};

QTEST_MAIN(CaptionsBesideFieldsTest)
#include "captions_beside_fields_test.moc"
