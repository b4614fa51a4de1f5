// The justification of a correction in both windows: beside the purpose,
// shown only for a correction, bound to the declaration, limited in length,
// and its page printed by a command of its own.

#include "declaration/justification.h"
#include "support/window_fixture.h"
#include "support/wizard_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Drives the justification memo in the main window and in the wizard through their fixtures, and
// checks it against the declaration document that each window holds. Whether the memo is visible
// follows the p_7 choice: index 1 shows it and index 0 hides it, while the text in the document
// and in the memo survives the hiding. Edits flow from the memo into the document, and a setText
// on the document reaches the memo in turn. Typing and pasting are held at JustificationMaxLength,
// but a text set by the program is not. The page command prints only once p_7 marks a correction;
// before that it raises one message instead.
class JustificationWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shownOnlyForACorrectionAndKeptWhileHidden()
    {
        WindowFixture f;
        auto *memo = f.find<QPlainTextEdit>(JustificationName);
        QVERIFY(memo);
        // isVisibleTo asks about visibility relative to the window, so the answer does not depend
        // on whether the window is on screen. A fresh window has p_7 at index 0, so the memo
        // starts hidden.
        QVERIFY(!memo->isVisibleTo(f.window.get()));

        f.find<QComboBox>(u"p_7"_s)->setCurrentIndex(1);
        QVERIFY(memo->isVisibleTo(f.window.get()));
        QVERIFY(memo->isEnabled());
        f.type(JustificationName, u"Pomylka w"_s);
        // Return inside the memo adds a line break instead of leaving the field, so the stored
        // text has \n between the two parts.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, u"kwocie"_s);
        QCOMPARE(f.window->document().text(JustificationName), u"Pomylka w\nkwocie"_s);

        // Going back to index 0 hides the memo but must not clear it: both the document and the
        // widget keep the two lines.
        f.find<QComboBox>(u"p_7"_s)->setCurrentIndex(0);
        QVERIFY(!memo->isVisibleTo(f.window.get()));
        QCOMPARE(f.window->document().text(JustificationName), u"Pomylka w\nkwocie"_s);
        QCOMPARE(memo->toPlainText(), u"Pomylka w\nkwocie"_s);

        // A change made by the program is shown.
        f.window->document().setText(JustificationName, u"Z pliku"_s);
        QCOMPARE(memo->toPlainText(), u"Z pliku"_s);
    }

    void typingAndPastingStopAtTheLimit()
    {
        WindowFixture f;
        f.window->document().setIndex(u"p_7"_s, 1);
        auto *memo = f.find<QPlainTextEdit>(JustificationName);
        // The text starts two characters below the limit, so only b and c of the four typed
        // characters fit. The text then ends in abc and sits exactly at the limit.
        f.window->document().setText(JustificationName, QString(JustificationMaxLength - 2, u'a'));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, u"bcde"_s);
        QCOMPARE(f.window->document().text(JustificationName).size(), JustificationMaxLength);
        QVERIFY(f.window->document().text(JustificationName).endsWith(u"abc"_s));

        // A paste is cut to the room a selection leaves.
        memo->moveCursor(QTextCursor::End);
        // Selecting the last two characters, b and c, frees room for two. The four-character paste
        // is therefore cut to XY, and the text ends in aXY at the limit.
        memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QApplication::clipboard()->setText(u"XYZW"_s);
        memo->paste();
        QCOMPARE(f.window->document().text(JustificationName).size(), JustificationMaxLength);
        QVERIFY(f.window->document().text(JustificationName).endsWith(u"aXY"_s));

        // A longer text from a file is shown whole, not cut.
        const QString longer(JustificationMaxLength + 300, u'z');
        // The limit applies to editing only: a value 300 characters over it, set on the document,
        // is stored and shown in full.
        f.window->document().setText(JustificationName, longer);
        QCOMPARE(memo->toPlainText(), longer);
        QCOMPARE(f.window->document().text(JustificationName), longer);
    }

    void commandPrintsThePageAloneForACorrection()
    {
        WindowFixture f;
        f.fillValidDeclaration();
        QStringList seen;
        f.window->setPagePrinter([&seen](int page) { seen.append(u"print: "_s + QString::number(page)); });

        // Ctrl+Shift+U while p_7 is at index 0 prints nothing. It must raise exactly one message,
        // and that message must contain korekty.
        QTest::keyClick(f.window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(seen.isEmpty());
        QCOMPARE(f.recorder.callsOf(u"message"_s).size(), 1);
        QVERIFY(f.recorder.callsOf(u"message"_s).first().contains(u"korekty"_s));

        f.window->document().setIndex(u"p_7"_s, 1);
        f.window->document().setText(JustificationName, u"Powód"_s);
        // Once p_7 marks a correction and the text is filled, the Uzasadnienie1 entry prints page
        // 3 and only page 3.
        f.trigger(u"Uzasadnienie1"_s);
        QCOMPARE(seen, QStringList{u"print: 3"_s});
    }

    void wizardFollowsItsPurpose()
    {
        WizardFixture f;
        auto *memo = f.control<QPlainTextEdit>(JustificationName);
        // RadioP_7_1 keeps the wizard's memo hidden and RadioP_7_2 shows it, mirroring p_7 in the
        // main window.
        QTest::mouseClick(f.control<QRadioButton>(u"RadioP_7_1"_s), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(!memo->isVisibleTo(&f.wizard));
        QTest::mouseClick(f.control<QRadioButton>(u"RadioP_7_2"_s), Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(memo->isVisibleTo(&f.wizard));
        f.typeInto(JustificationName, u"Powod"_s);
        QCOMPARE(f.text(JustificationName), u"Powod"_s);

        // The hand-over takes it with the positions.
        f.window->document().takePositions(f.wizard.document());
        // takePositions carries the wizard's document into the window's, and the justification
        // travels with the other positions into the window's memo.
        QCOMPARE(f.find<QPlainTextEdit>(JustificationName)->toPlainText(), u"Powod"_s);
    }
};

QTEST_MAIN(JustificationWindowTest)
#include "justification_window_test.moc"
