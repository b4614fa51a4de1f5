// The program from the keyboard: the menus' mnemonics and keys, on the real
// main window; the keys of a field stay the field's; Tab reaches the page
// buttons and the dialogs' buttons.
#include "support/window_fixture.h"
#include "windows/file_dialogs.h"
#include "windows/mnemonics.h"
#include "declaration/ui/form_error.h"
#include "app/about_form.h"
#include "files/ui/calibration_dialog.h"
#include "files/ui/form_opcje.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Presses the keys where the user's cursor is.
void press(int key, Qt::KeyboardModifiers modifiers)
{
    // Sends the key to whichever widget holds focus, so a shortcut is exercised the way a user
    // would trigger it. The test fails if no widget has focus.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Alt and the letter open each menu; in a menu each entry has a letter
    // of its own.
    void everyMenuAndEntryHasItsOwnLetter()
    {
        WindowFixture f;
        QString menuLetters;
        // Each top-level menu must have a letter that differs from the other menus' letters.
        // Within the menu, each entry's letter must differ from its siblings'. A letter may repeat
        // across different menus, because entryLetters is reset for each menu.
        for (QAction *menuAction : f.window->menuBar()->actions()) {
            const QChar letter = mnemonicOf(menuAction->text());
            // The menu's text is the failure message, so a failing run names the menu at fault.
            QVERIFY2(!letter.isNull(), qPrintable(menuAction->text()));
            QVERIFY2(!menuLetters.contains(letter), qPrintable(menuAction->text()));
            menuLetters.append(letter);
            QString entryLetters;
            for (QAction *a : menuAction->menu()->actions()) {
                // Separators carry no text to take a letter from, so they are skipped.
                if (a->isSeparator())
                    continue;
                const QChar entry = mnemonicOf(a->text());
                QVERIFY2(!entry.isNull(), qPrintable(a->text()));
                QVERIFY2(!entryLetters.contains(entry), qPrintable(a->text()));
                entryLetters.append(entry);
            }
        }
    }

    // Alt+P opens "Plik"; its letter "d" then opens a taxpayer data file.
    void altAndLettersRunAnEntry()
    {
        WindowFixture f;
        // Focus is put in the p_9 field first, so Alt+P has to reach the menu bar even from inside
        // an edit field.
        f.find(u"p_9"_s)->setFocus();
        QMenu *file = f.find<QMenu>(u"Plik1"_s);
        press(Qt::Key_P, Qt::AltModifier);
        // The menu opens through the event loop, so the check waits with QTRY instead of reading
        // at once.
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_D);
        QTRY_COMPARE(f.recorder.callsOf(u"open"_s).size(), 1);
        // The recorded open call must end with DataFilter, which tells it apart from opening a
        // declaration.
        QVERIFY(f.recorder.callsOf(u"open"_s).constFirst().endsWith(DataFilter));
    }

    // The keys run their commands, also while the cursor is in a field.
    void keysRunTheirCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // startPage is the page shown before the key is pressed. A negative value means the same
        // page, but with focus in the p_8 list instead of the page's first field.
        QTest::addColumn<int>("startPage");
        // expected is the single line the test must gather afterwards: a recorded call, a print,
        // the current page, wizard or closed.
        QTest::addColumn<QString>("expected");
        const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
        const auto ctrlShift = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << 1 << u"open: Deklaracje (*.vat)"_s;
        QTest::newRow("Ctrl+Shift+O") << int(Qt::Key_O) << ctrlShift << 1 << u"open: Dane (*.dane)"_s;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << 3 << u"page: 1"_s; // a new declaration
        QTest::newRow("Ctrl+Shift+N") << int(Qt::Key_N) << ctrlShift << 1 << u"open: Deklaracje (*.vat)"_s;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << 1 << u"save: Deklaracje (*.vat)"_s; // no file yet
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << ctrlShift << 1 << u"save: Deklaracje (*.vat)"_s;
        QTest::newRow("Ctrl+Shift+D") << int(Qt::Key_D) << ctrlShift << 1 << u"save: Dane (*.dane)"_s;
        QTest::newRow("F9") << int(Qt::Key_F9) << Qt::KeyboardModifiers() << 1
                            << u"message: Pola zostały wyliczone"_s;
        const auto ctrlAlt = Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << 1 << u"print: 0"_s; // both pages
        QTest::newRow("Ctrl+Alt+1") << int(Qt::Key_1) << ctrlAlt << 1 << u"print: 1"_s;
        QTest::newRow("Ctrl+Alt+2") << int(Qt::Key_2) << ctrlAlt << 1 << u"print: 2"_s;
        QTest::newRow("Ctrl+Shift+K") << int(Qt::Key_K) << ctrlShift << 1 << u"wizard"_s;
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << ctrl << 3 << u"page: 2"_s;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << 1 << u"page: 3"_s;
        QTest::newRow("Ctrl+4") << int(Qt::Key_4) << ctrl << 2 << u"page: 4"_s;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 4 << u"page: 1"_s;
        QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << 2 << u"page: 3"_s;
        // Paging wraps around: PageDown on page 4 goes to page 1, and PageUp on page 1 goes to
        // page 4.
        QTest::newRow("Ctrl+PgDown round") << int(Qt::Key_PageDown) << ctrl << 4 << u"page: 1"_s;
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 3 << u"page: 2"_s;
        QTest::newRow("Ctrl+PgUp round") << int(Qt::Key_PageUp) << ctrl << 1 << u"page: 4"_s;
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << 1 << u"closed"_s;
        // From a list, which moves by pages itself.
        QTest::newRow("Ctrl+PgDown in a list") << int(Qt::Key_PageDown) << ctrl << -1 << u"page: 2"_s;
    }
    void keysRunTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, startPage);
        QFETCH(QString, expected);
        WindowFixture f;
        f.fillValidDeclaration();
        QStringList seen;
        // Printing is routed into seen rather than to a printer, and the wizard maker returns a
        // local dialog. Both outcomes can then be checked as lines, the same way as recorded
        // calls.
        f.window->setPagePrinter([&seen](int page) { seen.append(u"print: "_s + QString::number(page)); });
        QDialog wizard;
        f.window->setWizard([&wizard]() -> QDialog * { return &wizard; });
        // The cursor in the first field of the page; page -1: in the list of
        // the kinds of taxpayer on page 1.
        const char *firstField[] = {"p_1", "p_20", "p_47", "p_56"};
        // abs turns the list case -1 into page 1. The menu entry of that page is then taken from
        // the list at index page - 1.
        const int page = std::abs(startPage);
        f.trigger(QStringList{u"NagwekDane1"_s, u"Podateknaleny1"_s, u"Podateknaliczony1"_s,
                              u"PodsumowaniePozostae1"_s}[page - 1]);
        // For startPage -1, focus goes to p_8, which handles PageDown itself; otherwise it goes to
        // the first field of the page.
        QWidget *field = f.find(startPage < 0 ? u"p_8"_s : QString::fromLatin1(firstField[page - 1]));
        field->setFocus();
        // Waits until focus really sits in the main window; otherwise the key would go to some
        // other window.
        QTRY_COMPARE(QApplication::focusWidget()->window(), f.window.get());

        // As used here, answerModal runs the press and hands any modal dialog that opens to the
        // first callback, which records wizard and closes the dialog. Its result says whether a
        // modal dialog opened, and that must happen only for the wizard row.
        const bool modal = answerModal([&seen](QWidget *dialog) {
            seen.append(u"wizard"_s);
            dialog->close();
        }, [&] { press(key, modifiers); });
        QCOMPARE(modal, expected == u"wizard"_s);
        for (const QString &call : f.recorder.calls) {
            // "open: <folder>|<filter>" as "open: <filter>"
            const QStringList parts = call.split(u'|');
            // The text before the first colon gives the kind. With a | present, the detail is the
            // part after it; otherwise it is everything after the first ": ". A message line
            // therefore keeps its whole text, for example "message: Pola zostały wyliczone".
            seen.append(call.section(u':', 0, 0) + u": "_s + (parts.size() > 1 ? parts[1] : call.section(u": "_s, 1)));
        }
        // For page rows, the page reached is appended after the calls. For Ctrl+Q, the hidden
        // window is appended as closed.
        if (expected.startsWith(u"page"_s))
            seen.append(u"page: "_s + QString::number(f.window->currentPage()));
        if (!f.window->isVisible())
            seen.append(u"closed"_s);
        // Exactly one line must have been gathered: no stray call, no print alongside it, and
        // nothing missing.
        QCOMPARE(seen, QStringList{expected});
    }

    // No key of the program takes one that a field uses for its own editing.
    void noKeyTakenFromTheFields()
    {
        WindowFixture f;
        // These are the editing keys of the platform the tests run on. Each may map to several
        // sequences, and keyBindings collects all of them.
        const QKeySequence::StandardKey editing[] = {
            QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
            QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Delete,
            QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
            QKeySequence::DeleteCompleteLine, QKeySequence::Backspace, QKeySequence::MoveToNextWord,
            QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
            QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
            QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::SelectStartOfLine,
            QKeySequence::SelectEndOfLine, QKeySequence::Deselect,
        };
        QList<QKeySequence> fieldKeys;
        for (QKeySequence::StandardKey k : editing)
            fieldKeys.append(QKeySequence::keyBindings(k));
        // findChildren reaches every action of the window, menu entries or not, and each of its
        // shortcuts is checked, not only the first.
        const QList<QAction *> actions = f.window->findChildren<QAction *>();
        int withKeys = 0;
        for (QAction *a : actions)
            for (const QKeySequence &keys : a->shortcuts()) {
                ++withKeys;
                QVERIFY2(!fieldKeys.contains(keys), qPrintable(a->objectName() + u" "_s + keys.toString()));
            }
        // At least 16 bindings must have been seen in all, so a window with no shortcuts cannot
        // pass by having nothing to compare.
        QVERIFY(withKeys >= 16);

        // And they work in a field as in any other.
        f.type(u"p_9"_s, u"ABC"_s);
        auto *name = f.find<QLineEdit>(u"p_9"_s);
        // Ctrl+A, Ctrl+C, End and Ctrl+V double the text to ABCABC; Ctrl+Z then undoes the paste
        // back to ABC.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), u"ABCABC"_s);
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), u"ABC"_s);
        // None of these keys may reach a program command, so the recorder must stay empty.
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // The standard keys of the desktop, shown beside the entries.
    void standardKeys()
    {
        WindowFixture f;
        // The bare platform of the tests names no standard keys, the Linux
        // desktops these.
        QCOMPARE(f.action(u"Wczytajdeklaracje1"_s)->shortcut(), QKeySequence(u"Ctrl+O"_s));
        QCOMPARE(f.action(u"Zapisz1"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
        QCOMPARE(f.action(u"Zapiszdeklaracje1"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
        QCOMPARE(f.action(u"Nowadeklaracja1"_s)->shortcut(), QKeySequence(u"Ctrl+N"_s));
        QCOMPARE(f.action(u"Drukujdeklaracje1"_s)->shortcut(), QKeySequence(u"Ctrl+P"_s));
        QCOMPARE(f.action(u"Zakocz1"_s)->shortcut(), QKeySequence(u"Ctrl+Q"_s));
        // The attribute must stay unset so that the keys are also shown beside the entries in
        // context menus.
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus));
    }

    // Tab goes through a page's fields to the button at its foot.
    void tabReachesThePageButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("button");
        // Each row gives the page, the field that starts the walk and the button at the foot of
        // that page.
        QTest::newRow("1") << 1 << u"p_1"_s << u"BitBtn12"_s;
        QTest::newRow("2") << 2 << u"p_20"_s << u"BitBtn13"_s;
        QTest::newRow("3") << 3 << u"p_47"_s << u"BitBtn14"_s;
    }
    void tabReachesThePageButton()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        QFETCH(QString, button);
        WindowFixture f;
        f.trigger(QStringList{u"NagwekDane1"_s, u"Podateknaleny1"_s, u"Podateknaliczony1"_s}[page - 1]);
        f.find(first)->setFocus();
        QWidget *target = f.find(button);
        // Tabs at most 200 times until the button has focus. Every stop must lie inside the
        // current page, so Tab never slips to another page or to the banner.
        for (int i = 0; i < 200 && QApplication::focusWidget() != target; ++i) {
            QWidget *at = QApplication::focusWidget();
            QVERIFY2(f.window->PageControl1->currentWidget()->isAncestorOf(at), qPrintable(at->objectName()));
            QTest::keyClick(at, Qt::Key_Tab);
            f.recorder.calls.clear(); // the rules of the fields left may speak
        }
        QCOMPARE(QApplication::focusWidget(), target);
        // Space presses the focused button, which must turn to the next page, for example from
        // page 1 to page 2.
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(f.window->currentPage(), page + 1);
    }

    // The error list's buttons: Tab from the list to "Anuluj", then "OK";
    // Alt and their letters press them.
    void errorDialogFromTheKeyboard()
    {
        WindowFixture f;
        TFormError dialog(f.window.get());
        dialog.show();
        // The dialog is made active and waited for, so that the key presses reach it and not the
        // main window.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Memo1->setFocus();
        QTest::keyClick(dialog.Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.ButtonAnuluj);
        QTest::keyClick(dialog.ButtonAnuluj, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.ButtonOk);
        QCOMPARE(mnemonicOf(dialog.ButtonOk->text()), u'o');
        QCOMPARE(mnemonicOf(dialog.ButtonAnuluj->text()), u'a');
        // Kontynuuj is set first, so that the check after Alt+A shows pressing ButtonAnuluj
        // cleared it.
        dialog.Kontynuuj = true;
        // Alt+A is sent while ButtonOk has focus, yet the letter must still press ButtonAnuluj and
        // close the dialog.
        QTest::keyClick(dialog.ButtonOk, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Kontynuuj);
    }

    // Tab goes round every dialog and reaches each of its buttons, those of a
    // row from left to right, without leaving the dialog.
    void tabReachesEveryButtonOfADialog_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *name : {"O programie", "Opcje", "Kalibracja", "Błędy"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void tabReachesEveryButtonOfADialog()
    {
        QFETCH(QString, dialog);
        WindowFixture f;
        std::unique_ptr<QDialog> shown;
        // The dialog class is picked by the row name; any other name, in these rows only Błędy,
        // gets TFormError.
        if (dialog == u"O programie"_s)
            shown = std::make_unique<TAboutForm>(f.window.get());
        else if (dialog == u"Opcje"_s)
            shown = std::make_unique<TFormOpcje>(f.window.get());
        else if (dialog == u"Kalibracja"_s)
            shown = std::make_unique<CalibrationDialog>(f.window.get());
        else
            shown = std::make_unique<TFormError>(f.window.get());
        shown->show();
        QApplication::setActiveWindow(shown.get());
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));

        // Only visible, enabled buttons count, since hidden or disabled ones are not expected in
        // the tab chain.
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : shown->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled())
                buttons << b;
        QVERIFY(!buttons.isEmpty());
        buttons.first()->setFocus(Qt::TabFocusReason);
        QWidget *start = QApplication::focusWidget();
        QVERIFY(start);
        QList<QWidget *> visited;
        // Tabs up to 100 times and records each stop. Focus must stay inside the dialog, and the
        // walk stops as soon as focus returns to the start.
        for (int i = 0; i < 100; ++i) {
            QWidget *at = QApplication::focusWidget();
            QVERIFY2(at && (at == shown.get() || shown->isAncestorOf(at)), "Tab left the dialog");
            visited << at;
            QTest::keyClick(at, Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
        }
        // If the 100 steps ran out without coming back to the start, the chain is not a closed
        // round and this fails.
        QCOMPARE(QApplication::focusWidget(), start); // round
        for (QAbstractButton *b : buttons)
            QVERIFY2(visited.contains(b), qPrintable(b->objectName() + u' ' + b->text()));
        // For every pair of buttons whose top edges match, the left button must be reached before
        // the right one. A pair that includes the starting button, at visited index 0, is left
        // out, because the point where the round starts says nothing about row order.
        for (QAbstractButton *a : buttons)
            for (QAbstractButton *b : buttons) {
                const QPoint pa = a->mapTo(shown.get(), QPoint());
                const QPoint pb = b->mapTo(shown.get(), QPoint());
                if (pa.y() == pb.y() && pa.x() < pb.x() && visited.indexOf(a) != 0 && visited.indexOf(b) != 0)
                    QVERIFY2(visited.indexOf(a) < visited.indexOf(b), qPrintable(a->text() + u" / "_s + b->text()));
            }
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
