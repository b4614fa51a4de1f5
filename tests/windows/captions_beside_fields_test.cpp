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
        using Show = void (TForm1::*)();
        const Show shows[] = {&TForm1::ImageButton1Click, &TForm1::ImageButton2Click,
                              &TForm1::ImageButton3Click, &TForm1::ImageButton4Click};
        (f.window.get()->*shows[p.page - 1])();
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
};

QTEST_MAIN(CaptionsBesideFieldsTest)
#include "captions_beside_fields_test.moc"
