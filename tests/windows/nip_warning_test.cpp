#include "core/support/test_files.h"
#include "declaration/checks.h"
#include "declaration/nip_check.h"
#include "support/wizard_fixture.h"
#include "windows/nip_warning.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Wrong = u"123-456-32-19"_s;
const QString Right = u"123-456-32-18"_s;

// A data file holding only that NIP.
QString dataFileWithNip(const QTemporaryDir &dir, const QString &name, const QString &nip)
{
    const QString path = dir.filePath(name);
    writeAll(path, "[dane]\r\n1_NIP=" + nip.toLatin1() + "\r\n");
    return path;
}

} // namespace

// The warning of a wrong NIP check digit: beside p_1 and in the main
// window's status bar, never a message, never a change to what was typed.
class NipWarningTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static NipWarning *warningIn(QWidget *window) { return window->findChild<NipWarning *>(u"NipWarning"_s); }

    // Shown beside the field (on its page) and, in the main window, in the
    // status bar; both say the same.
    static void compareShown(WindowFixture &f, bool shown)
    {
        NipWarning *warning = warningIn(f.window.get());
        QCOMPARE(!warning->isHidden(), shown); // its page may be hidden
        QCOMPARE(warning->warning(), shown ? NipCheckDigitWarning : QString());
        auto *status = f.find<QLabel>(u"NipStatusWarning"_s);
        QCOMPARE(status->isVisibleTo(f.window.get()), shown);
        if (shown) {
            QCOMPARE(warning->findChild<QLabel *>(u"NipWarningText"_s)->text(), NipCheckDigitWarning);
            QCOMPARE(status->text(), NipCheckDigitWarning);
        }
        // A screen reader hears it with the field.
        auto *nip = f.find<QComboBox>(u"p_1"_s);
        QCOMPARE(nip->accessibleDescription(), shown ? NipCheckDigitWarning : QString());
        QCOMPARE(nip->lineEdit()->accessibleDescription(), nip->accessibleDescription());
    }

private Q_SLOTS:
    void leavingTheNip_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        QTest::newRow("wrong check digit") << u"1234563219"_s << true;
        QTest::newRow("wrong, with dashes") << Wrong << true;
        QTest::newRow("right") << u"1234563218"_s << false;
        QTest::newRow("right, with blanks") << u"123 456 32 18"_s << false;
        QTest::newRow("foreign number") << u"DE123456789"_s << false;
        QTest::newRow("not ten digits") << u"123456321"_s << false;
    }
    void leavingTheNip()
    {
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        WindowFixture f;
        f.type(u"p_1"_s, typed);
        compareShown(f, false); // not while typing
        f.leave(u"p_1"_s);
        compareShown(f, warned);
        QCOMPARE(f.window->document().text(u"p_1"_s), typed);
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // Mending the NIP takes the warning away at once, before the field is
    // left; typing alone never brings it.
    void correctingTakesItAway()
    {
        WindowFixture f;
        f.type(u"p_1"_s, u"1234563219"_s);
        f.leave(u"p_1"_s);
        compareShown(f, true);
        f.type(u"p_1"_s, u"0"_s); // eleven digits: still no NIP that passes
        compareShown(f, false);
        QTest::keyClick(f.find(u"p_1"_s), Qt::Key_Backspace);
        QTest::keyClick(f.find(u"p_1"_s), Qt::Key_Backspace);
        QTest::keyClicks(f.find(u"p_1"_s), u"7"_s); // wrong again, not yet left
        compareShown(f, false);
        QTest::keyClick(f.find(u"p_1"_s), Qt::Key_Backspace);
        QTest::keyClicks(f.find(u"p_1"_s), u"8"_s);
        f.leave(u"p_1"_s);
        compareShown(f, false);
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // A NIP that the program sets (a file, the wizard's declaration) is
    // checked at once, whichever page is shown.
    void loadedFromAFile()
    {
        WindowFixture f;
        f.trigger(u"PodsumowaniePozostae1"_s);
        f.recorder.fileNames = {dataFileWithNip(m_dir, u"wrong.dane"_s, Wrong)};
        f.trigger(u"Wczytajdane1"_s);
        QCOMPARE(f.window->document().text(u"p_1"_s), Wrong);
        compareShown(f, true);
        f.recorder.fileNames = {dataFileWithNip(m_dir, u"right.dane"_s, Right)};
        f.trigger(u"Wczytajdane1"_s);
        compareShown(f, false);
        QVERIFY(f.recorder.callsOf(u"message"_s).isEmpty());
    }

    // The hint of another field does not push the warning out of the bar.
    void hintsDoNotHideIt()
    {
        WindowFixture f;
        f.window->document().setText(u"p_1"_s, Wrong);
        QStatusTipEvent tip(u"Wpisz rok."_s);
        QCoreApplication::sendEvent(f.window.get(), &tip);
        compareShown(f, true);
    }

    // It blocks nothing: the file is saved with the NIP as typed, and the
    // checks before printing find no error in it, only the same warning.
    void blocksNothing()
    {
        WindowFixture f;
        f.fillValidDeclaration();
        f.window->document().setText(u"p_1"_s, QString());
        f.type(u"p_1"_s, Wrong);
        f.leave(u"p_1"_s);
        compareShown(f, true);
        QStringList findings;
        QVERIFY(!SprawdzDeklaracje(f.window->document(), findings));
        QCOMPARE(findings, QStringList{NipCheckDigitWarning});
        const QString path = m_dir.filePath(u"saved.dane"_s);
        f.recorder.fileNames = {path};
        f.trigger(u"Zapiszdane1"_s);
        QVERIFY(readAll(path).contains("1_NIP=" + Wrong.toLatin1()));
    }

    void inTheWizard()
    {
        WizardFixture f;
        f.next(); // page 2, the header data
        auto *warning = f.control<NipWarning>(u"NipWarning"_s);
        f.typeInto(u"p_1"_s, u"1234563219"_s);
        QVERIFY(!warning->isVisibleTo(&f.wizard));
        f.next(); // leaving p_1 by the button checks it first
        QCOMPARE(f.wizard.currentPage(), 3);
        QCOMPARE(warning->warning(), NipCheckDigitWarning);
        f.back();
        QVERIFY(warning->isVisible());
        QCOMPARE(f.control(u"p_1"_s)->accessibleDescription(), NipCheckDigitWarning);
        QCOMPARE(f.text(u"p_1"_s), u"1234563219"_s);
        QVERIFY(f.recorder.calls.isEmpty());

        QTest::keyClick(f.control(u"p_1"_s), Qt::Key_Backspace);
        QTest::keyClicks(f.control(u"p_1"_s), u"8"_s);
        QVERIFY(!warning->isVisible());
        QVERIFY(f.control(u"p_1"_s)->accessibleDescription().isEmpty());
    }

    // Read from a file into the wizard, then emptied when it opens again.
    void wizardLoadsAndReopens()
    {
        WizardFixture f;
        f.recorder.fileNames = {dataFileWithNip(m_dir, u"wizard.dane"_s, Wrong)};
        f.next();
        QTest::mouseClick(f.control<QPushButton>(u"ButtonLoadDane"_s), Qt::LeftButton);
        auto *warning = f.control<NipWarning>(u"NipWarning"_s);
        QVERIFY(warning->isVisible());
        f.wizard.reject();
        f.open();
        QVERIFY(warning->warning().isEmpty());
        QVERIFY(!warning->isVisibleTo(&f.wizard));
    }

    // The wizard's declaration, handed over, is checked in the main window.
    void handedOverByTheWizard()
    {
        WizardFixture f;
        f.window->document().setText(u"p_1"_s, Wrong);
        compareShown(f, true);
        f.recorder.okCancelAnswers = {false};
        f.next();
        f.typeInto(u"p_1"_s, Right);
        for (int i = 0; i < 6 && f.wizard.isVisible(); ++i)
            f.next();
        QVERIFY(!f.wizard.isVisible());
        QCOMPARE(f.window->document().text(u"p_1"_s), Right);
        compareShown(f, false);
    }
};

QTEST_MAIN(NipWarningTest)
#include "nip_warning_test.moc"
