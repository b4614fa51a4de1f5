#include "app/banner.h"
#include "windows/mnemonics.h"
#include "declaration/accessible_names.h"
#include "declaration/positions.h"
#include "declaration/ui/form_error.h"
#include "files/ui/form_opcje.h"
#include "support/wizard_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The controls a user works with: fields, lists, boxes, buttons, the error
// list, the banner's click areas. A control the window never shows (the
// wizard's hidden fields, a hidden copy button) is not in a screen reader's
// view either.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)
                             || qobject_cast<ClickArea *>(w);
        if (control && !w->isHidden())
            controls.append(w);
    }
    return controls;
}

QString accessibleText(QWidget *w, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(kind) : QString();
}

// The name a screen reader says: a list's own name is the entry chosen, so
// it names a list by its label.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return {};
    if (qobject_cast<QComboBox *>(w)) {
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return face->text(QAccessible::Name);
}

QString describe(QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u" \""_s
           + spokenName(w) + u'"';
}

} // namespace

// What a screen reader finds in each window: every control has a name, the
// positions' names come from the table, and a control with a hint has that
// hint as its description.
class AccessibilityTest : public QObject
{
    Q_OBJECT

    static void checkWindow(QWidget *window, int expectedAtLeast)
    {
        static const QRegularExpression unspoken(u"[%*/\"<>]|\\.\\.\\."_s);
        const QList<QWidget *> controls = controlsOf(window);
        QVERIFY2(controls.size() >= expectedAtLeast, qPrintable(QString::number(controls.size())));
        for (QWidget *w : controls) {
            const QString name = spokenName(w);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(u"no name: "_s + describe(w)));
            QVERIFY2(!unspoken.match(name).hasMatch(), qPrintable(u"unspoken sign: "_s + describe(w)));
            if (const Position *p = findPosition(w->objectName()))
                QCOMPARE(name, accessibleName(*p));
            if (!w->toolTip().isEmpty())
                QVERIFY2(accessibleText(w, QAccessible::Description) == spokenText(w->toolTip()),
                         qPrintable(u"description: "_s + describe(w)));
        }
    }

private Q_SLOTS:
    void mainWindow()
    {
        WindowFixture f;
        checkWindow(f.window.get(), 76 + 10);
        QCOMPARE(accessibleText(f.find(u"p_25"_s), QAccessible::Name),
                 u"25. Podstawa opodatkowania, Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
                 "opodatkowana stawką 3 procent lub 5 procent"_s);
        QCOMPARE(accessibleText(f.find(u"p_25"_s), QAccessible::Description),
                 u"Wpisz podstawę opodatkowania dla stawki 3 procent."_s);
        QCOMPARE(accessibleText(f.find(u"BitBtn15"_s), QAccessible::Name),
                 u"Pomoc: zobacz artykuł 129 ustawy"_s);
        QCOMPARE(accessibleText(f.find(u"BitBtn16"_s), QAccessible::Name),
                 u"Przepisz nadwyżkę podatku do pozycji 62"_s);
    }

    // The banner's click areas are buttons a screen reader can press.
    void bannerAreasArePressable()
    {
        WindowFixture f;
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(f.window->Panel1->area(u"ImageButton3"_s));
        QCOMPARE(area->role(), QAccessible::Button);
        QCOMPARE(area->text(QAccessible::Name), u"Podatek naliczony"_s);
        QVERIFY(area->actionInterface());
        area->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.window->currentPage(), 3);
    }

    void wizard()
    {
        WizardFixture f;
        checkWindow(&f.wizard, 70);
        QCOMPARE(accessibleText(f.wizard.ButtonNext, QAccessible::Name), u"Dalej"_s);
        QCOMPARE(accessibleText(f.wizard.ButtonLast, QAccessible::Name), u"Wstecz"_s);
        // The names of the positions are the main window's.
        QCOMPARE(accessibleText(f.control(u"p_70_2"_s), QAccessible::Name),
                 accessibleText(f.find(u"p_70_2"_s), QAccessible::Name));
    }

    // The caption of the last button changes, and its name with it.
    void wizardFinishButton()
    {
        WizardFixture f;
        for (int i = 0; i < 8 && f.wizard.currentPage() < 8; ++i)
            f.next();
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Zakończ"_s);
        QCOMPARE(accessibleText(f.wizard.ButtonNext, QAccessible::Name), u"Zakończ"_s);
    }

    void optionsDialog()
    {
        TFormOpcje dialog;
        checkWindow(&dialog, 6);
        QCOMPARE(accessibleText(dialog.EditX, QAccessible::Name),
                 u"Przesunięcie wydruku w poziomie (X) w punktach"_s);
        QVERIFY(!accessibleText(dialog.EditWsp, QAccessible::Description).isEmpty());
    }

    void errorDialog()
    {
        TFormError dialog;
        checkWindow(&dialog, 3);
        QCOMPARE(accessibleText(dialog.ButtonOk, QAccessible::Name), u"OK, drukuj mimo błędów"_s);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
