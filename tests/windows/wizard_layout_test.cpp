// The wizard's pages as they look: the amount columns stand one under the
// other across a page, texts wrap as Polish typesetting wants, the groups
// are as tall as their texts, the computed amounts look read-only, and every
// labelled field and button is reached with Alt and a letter of its own.
// ctest runs it at the default font and again at 150 % (QT_FONT_DPI=144).
#include "support/wizard_fixture.h"
#include "windows/mnemonics.h"
#include "declaration/positions.h"
#include "wizard/wizard_groups.h"
#include "wizard/wizard_record.h"
#include "wizard/wizard_navigation.h"
#include "wizard/ui/wizard_pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every question ticked, so that every group of pages 4, 6 and 7 is shown.
void tickEveryQuestion(WizardFixture &f)
{
    for (const QString &q : WizardQuestionNames)
        f.wizard.document().setChecked(q, true);
}

void goTo(WizardFixture &f, int page)
{
    for (int i = 0; i < 12 && f.wizard.currentPage() != page; ++i)
        f.next();
    QCOMPARE(f.wizard.currentPage(), page);
}

QWidget *pageWidget(WizardFixture &f, int page)
{
    return f.wizard.PageControl1->widget(page - 1);
}

} // namespace

class WizardLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsStandOneUnderTheOther_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("4") << 4;
        QTest::newRow("6") << 6;
        QTest::newRow("7") << 7;
    }
    void columnsStandOneUnderTheOther()
    {
        QFETCH(int, page);
        WizardFixture f;
        tickEveryQuestion(f);
        f.typeInto(u"p_51"_s, u"100000"_s); // an excess, so that page 9 follows
        goTo(f, page);
        QWidget *sheet = pageWidget(f, page);
        QMap<int, QSet<int>> lefts; // grid column: the left edges seen in it
        QSet<int> rights;           // and the right edges of the button column
        for (const WizardGroup &g : wizardGroups()) {
            if (g.page != page)
                continue;
            QVERIFY2(sheet->findChild<QWidget *>(g.name)->isVisible(), qPrintable(g.name));
            for (const WizardRow &r : g.rows) {
                for (auto [column, number] : {std::pair{1, r.left}, {2, r.right}})
                    if (number)
                        lefts[column].insert(f.control(positionName(number))->mapTo(sheet, QPoint(0, 0)).x());
            }
        }
        for (QPushButton *b : sheet->findChildren<QPushButton *>())
            if (b->isVisible() && b->text().isEmpty())
                rights.insert(b->mapTo(sheet, QPoint(b->width(), 0)).x());
        for (auto it = lefts.cbegin(); it != lefts.cend(); ++it)
            QVERIFY2(it->size() == 1, qPrintable(u"column %1 at %2 places"_s.arg(it.key()).arg(it->size())));
        QVERIFY(rights.size() <= 1);
    }

    // Each group as tall as its texts: none covers the next, and each shows
    // its rows whole.
    void groupsHoldTheirTexts_data() { columnsStandOneUnderTheOther_data(); }
    void groupsHoldTheirTexts()
    {
        QFETCH(int, page);
        WizardFixture f;
        tickEveryQuestion(f);
        goTo(f, page);
        QWidget *sheet = pageWidget(f, page);
        int bottom = 0;
        for (const WizardGroup &g : wizardGroups()) {
            if (g.page != page)
                continue;
            auto *group = sheet->findChild<QWidget *>(g.name);
            QVERIFY2(group->y() >= bottom, qPrintable(g.name));
            bottom = group->geometry().bottom() + 1;
            QVERIFY2(group->height() >= group->heightForWidth(group->width()), qPrintable(g.name));
            QVERIFY(bottom <= sheet->height());
        }
    }

    // A note under a label is as large as the label; no line of a label or a
    // heading ends with a one-letter word or begins with "zł".
    void textsWrapWell()
    {
        WizardFixture f;
        for (QLabel *l : f.wizard.findChildren<QLabel *>()) {
            if (l->property("role").toByteArray() == "note") {
                // Beside the label it explains, or the page's text.
                QFont beside = l->parentWidget()->font();
                for (QLabel *other : l->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                    if (other->property("role").toByteArray() != "note")
                        beside = other->font();
                QVERIFY2(l->font().pointSizeF() >= beside.pointSizeF() - 0.01, qPrintable(l->text()));
            }
            static const QRegularExpression loneWord(u"(^| )\\p{L} |(^| )zł($| )"_s);
            QVERIFY2(!loneWord.match(l->text()).hasMatch() || !l->wordWrap(), qPrintable(l->text()));
        }
    }

    // p_60 and p_61 are computed: they look unlike the fields one types in.
    void computedAmountsLookReadOnly()
    {
        WizardFixture f;
        tickEveryQuestion(f);
        f.typeInto(u"p_51"_s, u"100000"_s);
        f.typeInto(u"p_52"_s, u"23000"_s);
        goTo(f, 9);
        const auto background = [&](const QString &name) {
            QWidget *w = f.control(name);
            return w->grab().toImage().pixelColor(w->width() / 6, w->height() / 2);
        };
        const QColor editable = background(u"p_62"_s);
        for (const QString &name : {u"p_60"_s, u"p_61"_s}) {
            QVERIFY(f.control<QLineEdit>(name)->isReadOnly());
            QVERIFY2(background(name) != editable, qPrintable(name));
        }
    }

    // On every page, the labelled fields and the buttons, boxes and the
    // wizard's own buttons each have a letter of their own.
    void lettersOfEachPage()
    {
        WizardFixture f;
        const QList<QPushButton *> own{f.wizard.ButtonAnuluj, f.wizard.ButtonLast, f.wizard.ButtonNext};
        for (int page = 1; page <= 9; ++page) {
            QWidget *sheet = pageWidget(f, page);
            // "Zakończ" only on the last two pages.
            QString letters = page >= 8 ? u"awdz"_s : u"awd"_s;
            int labelled = 0;
            for (QWidget *w : sheet->findChildren<QWidget *>()) {
                QString text;
                if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) {
                    text = l->text();
                    ++labelled;
                } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                    text = b->text();
                }
                if (text.isEmpty())
                    continue;
                const QChar letter = mnemonicOf(text);
                QVERIFY2(!letter.isNull(), qPrintable(text));
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.append(letter);
            }
            QVERIFY(page == 3 || page == 5 || page == 8 || labelled > 0);
        }
        for (QPushButton *b : own)
            QVERIFY(!mnemonicOf(b->text()).isNull());
    }

    // Alt and a letter from the keyboard: the buttons, and a field's label.
    void altAndALetter()
    {
        WizardFixture f;
        f.control(u"p_4"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(f.wizard.currentPage(), 2);
        QLabel *caption = nullptr;
        for (QLabel *l : pageWidget(f, 2)->findChildren<QLabel *>())
            if (l->buddy() == f.control(u"p_17"_s))
                caption = l;
        QVERIFY(caption);
        QTest::keyClick(QApplication::focusWidget(), mnemonicOf(caption->text()).toUpper().unicode(),
                        Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.control(u"p_17"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(f.wizard.currentPage(), 1);
    }
};

QTEST_MAIN(WizardLayoutTest)
#include "wizard_layout_test.moc"
