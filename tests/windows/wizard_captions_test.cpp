// Every field of the wizard's groups stands on the line of its own row's
// words, and each mark of the additional information beside its own
// description. Driven by the wizard's table of groups, so two neighbouring
// descriptions swapped show as failing rows.

#include "declaration/positions.h"
#include "support/wizard_fixture.h"
#include "windows/mnemonics.h"
#include "wizard/wizard_groups.h"
#include "wizard/wizard_record.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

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

// The visible labels whose height spans the middle of the control's line,
// on the side asked for.
QStringList labelsOnLine(const QWidget *control, const QWidget *wizard, bool before)
{
    const QRect c = globalRect(control);
    QStringList texts;
    for (QLabel *l : wizard->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QRect r = globalRect(l);
        if (r.top() > c.center().y() || r.bottom() < c.center().y())
            continue;
        if (before ? r.right() <= c.left() + 2 : r.left() >= c.right() - 2)
            texts << plain(l->text());
    }
    return texts;
}

void goTo(WizardFixture &f, int page)
{
    for (int i = 0; i < 12 && f.wizard.currentPage() != page; ++i)
        f.next();
    QCOMPARE(f.wizard.currentPage(), page);
}

} // namespace

class WizardCaptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsOnTheirRowsLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("4") << 4;
        QTest::newRow("6") << 6;
        QTest::newRow("7") << 7;
    }
    void fieldsOnTheirRowsLine()
    {
        QFETCH(int, page);
        WizardFixture f;
        for (const QString &q : WizardQuestionNames)
            f.wizard.document().setChecked(q, true);
        goTo(f, page);
        QStringList labelsOfPage;
        for (const WizardGroup &g : wizardGroups())
            if (g.page == page)
                for (const WizardRow &r : g.rows)
                    if (!r.subheading)
                        labelsOfPage << plain(r.label);
        int checked = 0;
        for (const WizardGroup &g : wizardGroups()) {
            if (g.page != page)
                continue;
            for (const WizardRow &r : g.rows) {
                for (int number : {r.left, r.right}) {
                    if (!number)
                        continue;
                    QWidget *field = f.control(positionName(number));
                    const QStringList before = labelsOnLine(field, &f.wizard, true);
                    QVERIFY2(before.contains(plain(r.label)),
                             qPrintable(u"%1 beside %2"_s.arg(positionName(number), before.join(u" | "_s))));
                    for (const QString &other : labelsOfPage)
                        QVERIFY2(other == plain(r.label) || !before.contains(other),
                                 qPrintable(u"%1 beside %2"_s.arg(positionName(number), other)));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

    // Page 8: each mark (66 to 69) names its article and has its own
    // description beside it.
    void marksBesideTheirDescriptions()
    {
        WizardFixture f;
        goTo(f, 8);
        for (int n = 66; n <= 69; ++n) {
            auto *box = f.control<QCheckBox>(positionName(n));
            QVERIFY(box->isVisible());
            const QString article = findPosition(positionName(n))->caption.simplified().section(u' ', 1, 1);
            QVERIFY2(plain(box->text()).contains(article), qPrintable(box->text()));
            QCOMPARE(labelsOnLine(box, &f.wizard, false).value(0), plain(additionalInformationText(n)));
        }
    }
};

QTEST_MAIN(WizardCaptionsTest)
#include "wizard_captions_test.moc"
