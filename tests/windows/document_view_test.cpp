// The main window and the wizard as views of their declarations: what the
// user does reaches the document at once, what the program changes reaches
// the controls without the user's exit rules, and files come in one way.
#include "support/window_fixture.h"
#include "support/wizard_fixture.h"
#include "core/support/fixtures.h"

#include "files/declaration_file.h"
#include "files/document_files.h"
#include "files/recent_files.h"
#include "windows/nip_warning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class DocumentViewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:

    void eachKeyReachesTheDocument()
    {
        WindowFixture f;
        f.trigger(u"Podateknaleny1"_s);
        auto *field = f.find<QLineEdit>(u"p_20"_s);
        field->setFocus();
        const QString typed = u"1500"_s;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTest::keyClick(field, typed.at(i).toLatin1());
            QCOMPARE(f.window->document().text(u"p_20"_s), typed.left(i + 1));
        }
        QVERIFY(f.window->document().isModified());
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(f.window->document().text(u"p_20"_s), u"150"_s);
    }

    // The rule of leaving p_25 (its tax at 23 %) is the user's: a value the
    // program sets is shown and leaves the tax alone, also when the field is
    // left afterwards without a change.
    void programChangeRunsNoExitRule()
    {
        WindowFixture f;
        f.trigger(u"Podateknaleny1"_s);
        f.window->document().setText(u"p_25"_s, u"1000"_s);
        QCOMPARE(f.find<QLineEdit>(u"p_25"_s)->text(), u"1000"_s);
        QCOMPARE(f.window->document().text(u"p_26"_s), QString());
        f.window->document().setIndex(u"p_8"_s, 1);
        QCOMPARE(f.find<QComboBox>(u"p_8"_s)->currentIndex(), 1);
        f.window->document().setChecked(u"p_70_1"_s, true);
        QVERIFY(f.find<QCheckBox>(u"p_70_1"_s)->isChecked());
        QVERIFY(!f.find<QCheckBox>(u"p_70_2"_s)->isChecked());
        // Typed, the rule runs as the field is left.
        f.type(u"p_27"_s, u"100"_s);
        f.leave(u"p_27"_s);
        QCOMPARE(f.window->document().text(u"p_28"_s), u"8"_s);
    }

    // A box clicked runs the pair rule in the document, and both boxes show it.
    void clickedBoxKeepsItsPairInStep()
    {
        WindowFixture f;
        f.trigger(u"PodsumowaniePozostae1"_s);
        auto *yes = f.find<QCheckBox>(u"p_71_1"_s);
        QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(4, yes->height() / 2));
        QVERIFY(f.window->document().isChecked(u"p_71_1"_s));
        QVERIFY(!f.window->document().isChecked(u"p_71_2"_s));
        QVERIFY(!f.find<QCheckBox>(u"p_71_2"_s)->isChecked());
    }

    // A NIP that the program sets is checked at once, as one typed is on
    // leaving the field.
    void nipSetByTheProgramIsChecked()
    {
        WindowFixture f;
        f.window->document().setText(u"p_1"_s, u"5260001247"_s); // a wrong check digit
        QVERIFY(!f.find<NipWarning>(u"NipWarning"_s)->warning().isEmpty());
        f.window->document().setText(u"p_1"_s, u"5260001246"_s);
        QVERIFY(f.find<NipWarning>(u"NipWarning"_s)->warning().isEmpty());
    }

    // A file of another kind is refused the same way from the files last
    // used as from the command line, and nothing changes.
    void recentFileOfAnotherKindIsRefused()
    {
        const QString notes = QDir(m_dir.path()).filePath(u"notatki.txt"_s);
        ZapiszDeklaracje(validDeclaration(), notes); // looks like a declaration inside
        WindowFixture f; // starts with an empty list
        setRecentFiles({notes});
        Q_EMIT f.find<QMenu>(u"Ostatniouzywane1"_s)->aboutToShow();
        f.find<QMenu>(u"Ostatniouzywane1"_s)->actions().value(0)->trigger();
        const QStringList errors = f.recorder.callsOf(u"error"_s);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.constFirst().contains(u"nie jest ani deklaracją (*.vat), ani plikiem danych (*.dane)"_s),
                 qPrintable(errors.constFirst()));
        QVERIFY(f.window->document().text(u"p_1"_s).isEmpty());
        QVERIFY(f.window->document().fileName().isEmpty());
    }

    // The wizard runs its click rules on its own declaration, and "Zakończ"
    // hands every position over in one step: the main window's declaration
    // is then the wizard's, field for field.
    void wizardHandsItsDocumentOver()
    {
        WizardFixture f;
        f.next();
        f.typeInto(u"p_1"_s, u"5260001246"_s);
        QCOMPARE(f.wizard.document().text(u"p_1"_s), u"5260001246"_s);
        QVERIFY(f.window->document().text(u"p_1"_s).isEmpty()); // not before the end
        f.recorder.okCancelAnswers = {false};
        while (f.wizard.isVisible() && f.wizard.currentPage() < 9)
            f.next();
        if (f.wizard.isVisible())
            f.next();
        QVERIFY(!f.wizard.isVisible());
        QCOMPARE(f.window->document().text(u"p_1"_s), u"5260001246"_s);
        for (const QString &name : {u"p_4"_s, u"p_5"_s, u"p_76"_s})
            QCOMPARE(f.window->document().text(name), f.wizard.document().text(name));
        QCOMPARE(f.find<QLineEdit>(u"p_1"_s)->text(), u"5260001246"_s);
        QVERIFY(f.window->document().isModified()); // handed over, not saved
    }
};

QTEST_MAIN(DocumentViewTest)
#include "document_view_test.moc"
