/*
 * Drives the wizard dialog through WizardFixture and checks what it does: how it opens and closes,
 * what Next computes and checks on each page, which dialogs, messages and help calls it makes, and
 * what it passes to the main window's document. The fixture's recorder logs each message,
 * question, error, file dialog and help call as a string in its calls list. It also supplies
 * answers set before the action: okCancelAnswers for questions, fileNames for file dialogs,
 * todayIs for the date and majorVersion for help. Each test builds a fresh fixture, so no test
 * depends on another's state except files written to the shared temporary folder.
 */
#include "core/support/fixtures.h"
#include "windows/mnemonics.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "support/selection_typing.h"
#include "support/wizard_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>

using namespace Qt::Literals::StringLiterals;

// m_dir is one temporary folder for all tests; each test that writes a declaration uses a file
// name of its own there.
class WizardWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void bothEntriesOpenTheWizard_data()
    {
        QTest::addColumn<bool>("banner");
        QTest::newRow("menu Kreator ...") << false;
        QTest::newRow("banner Kreator") << true;
    }
    // The hidden wizard must come up as a modal dialog titled "Kreator" from either the menu
    // action or the banner area. Cancel must close it without any message.
    void bothEntriesOpenTheWizard()
    {
        QFETCH(bool, banner);
        WizardFixture f;
        f.wizard.hide();
        QString title;
        // answerModal runs the second function and hands the modal dialog it opens to the first;
        // the first function records the title and clicks Anuluj so the modal loop ends. The
        // return value says whether a modal appeared at all.
        const bool shown = answerModal(
            [&](QWidget *w) {
                title = w->windowTitle();
                QTest::mouseClick(f.wizard.ButtonAnuluj, Qt::LeftButton);
            },
            [&] {
                if (banner)
                    f.clickArea(u"ImageButtonKreator"_s);
                else
                    f.trigger(u"Kreator1"_s);
            });
        QVERIFY(shown);
        QCOMPARE(title, u"Kreator"_s);
        QVERIFY(!f.wizard.isVisible());
        QVERIFY(f.recorder.callsOf(u"message"_s).isEmpty());
    }

    // From an empty declaration to the main window, with and without saving.
    void walkToTheMainWindow_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("not saved") << false;
    }
    // Runs twice: the okCancelAnswers entry answers the single save question with yes or no, and
    // fileNames supplies the path the save dialog would return.
    void walkToTheMainWindow()
    {
        QFETCH(bool, save);
        WizardFixture f;
        // These values are set on the main window's document before the wizard runs, so the final
        // checks show that finishing replaces it: p_9 becomes "Firma" and p_30 becomes empty.
        f.window->document().setText(u"p_30"_s, u"77"_s); // an earlier entry, overwritten
        f.window->document().setText(u"p_9"_s, u"stara nazwa"_s);
        const QString path = m_dir.filePath(save ? u"saved.vat"_s : u"unsaved.vat"_s);
        f.recorder.okCancelAnswers = {save};
        f.recorder.fileNames = {path};

        // The click point (6, 8) lands on the radio button's indicator. Choosing RadioP_7_2 shows
        // up at the end as index 1 of p_7 in both the main document and the reread file.
        QTest::mouseClick(f.control<QRadioButton>(u"RadioP_7_2"_s), Qt::LeftButton, {}, QPoint(6, 8));
        f.next();
        QCOMPARE(f.wizard.currentPage(), 2);
        f.typeInto(u"p_1"_s, u"1234563218"_s);
        f.typeInto(u"p_9"_s, u"Firma"_s);
        f.next(); // page 3, the opening answers
        f.next();
        QCOMPARE(f.wizard.currentPage(), 4);
        f.typeInto(u"p_25"_s, u"10000"_s);
        f.next(); // leaving p_25 computes its tax first
        // For 10000 in p_25, the test expects 500 in p_26 by the time the wizard shows page 5.
        QCOMPARE(f.text(u"p_26"_s), u"500"_s);
        QCOMPARE(f.wizard.currentPage(), 5);
        f.mark(u"CB6"_s, true);
        f.next();
        QCOMPARE(f.wizard.currentPage(), 6);
        f.typeInto(u"p_50"_s, u"200"_s);
        f.next();
        QCOMPARE(f.wizard.currentPage(), 7);
        f.typeInto(u"p_56"_s, u"400"_s);
        f.next(); // p_56 reaches p_56_temp before the computation
        QCOMPARE(f.wizard.currentPage(), 8);
        // With 200 in p_50 and 400 typed in p_56, page 8 shows 300 in p_56 and 100 in p_59.
        QCOMPARE(f.text(u"p_56"_s), u"300"_s);
        QCOMPARE(f.text(u"p_59"_s), u"100"_s);
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Zakończ"_s);
        f.next();

        QVERIFY(!f.wizard.isVisible());
        QCOMPARE(f.recorder.callsOf(u"ask"_s), QStringList{u"Zapis deklaracji|Czy chcesz zapisać tą deklarację?"_s});
        QCOMPARE(f.window->document().text(u"p_1"_s), u"1234563218"_s);
        QCOMPARE(f.window->document().text(u"p_9"_s), u"Firma"_s);
        QCOMPARE(f.window->document().text(u"p_26"_s), u"500"_s);
        // Empty p_30 and p_58 show that the wizard's whole document replaces the main one,
        // including fields the walk never touched.
        QCOMPARE(f.window->document().text(u"p_30"_s), QString());
        QCOMPARE(f.window->document().text(u"p_59"_s), u"100"_s);
        QCOMPARE(f.window->document().text(u"p_58"_s), QString());
        QCOMPARE(f.window->document().index(u"p_7"_s), 1);
        // p_76 holds the recorder's default today; the same value returns in reopeningResets.
        QCOMPARE(f.window->document().text(u"p_76"_s), u"15-10-2011"_s);
        QCOMPARE(QFile::exists(path), save);
        QCOMPARE(f.recorder.callsOf(u"message"_s),
                 save ? QStringList{u"Deklaracja została zapisana"_s} : QStringList{});
        // The saved file is read back with WczytajDeklaracje, checking that the computed p_56 and
        // the radio choice reach disk and not just the window.
        if (save) {
            TDeklaracja reread;
            WczytajDeklaracje(reread, path);
            QCOMPARE(reread.text(u"p_56"_s), u"300"_s);
            QCOMPARE(reread.index(u"p_7"_s), 1);
        }
    }

    // Cancel after typing must leave the main document's earlier p_9 as it was. The recorder must
    // hold no calls at all: no question, message or dialog.
    void cancelHandsNothingOver()
    {
        WizardFixture f;
        f.window->document().setText(u"p_9"_s, u"stara nazwa"_s);
        f.next();
        f.typeInto(u"p_9"_s, u"Firma"_s);
        f.typeInto(u"p_1"_s, u"1"_s);
        QTest::mouseClick(f.wizard.ButtonAnuluj, Qt::LeftButton);
        QVERIFY(!f.wizard.isVisible());
        QCOMPARE(f.window->document().text(u"p_9"_s), u"stara nazwa"_s);
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // The wizard closes only by "Anuluj", its title-bar button or a finished
    // declaration: neither Escape nor Enter throws away what was typed,
    // wherever the focus stands.
    void escapeAndEnterKeepTheWizardOpen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        for (const QString &focus : {u"p_4"_s, u"RadioP_7_1"_s, u"ButtonAnuluj"_s, u"ButtonNext"_s}) {
            QTest::newRow(qPrintable(focus + u" Escape"_s)) << focus << int(Qt::Key_Escape);
            QTest::newRow(qPrintable(focus + u" Enter"_s)) << focus << int(Qt::Key_Enter);
            QTest::newRow(qPrintable(focus + u" Return"_s)) << focus << int(Qt::Key_Return);
        }
    }
    // Built from four focus targets times Escape, Enter and Return, giving twelve rows. Each row
    // must leave the wizard open on page 1 with the typed "3" still in p_4 and nothing recorded.
    void escapeAndEnterKeepTheWizardOpen()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        WizardFixture f;
        f.control<QLineEdit>(u"p_4"_s)->clear();
        f.typeInto(u"p_4"_s, u"3"_s);
        f.control(focus)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.control(focus), Qt::Key(key));
        QVERIFY(f.wizard.isVisible());
        QCOMPARE(f.text(u"p_4"_s), u"3"_s);
        QCOMPARE(f.wizard.currentPage(), 1);
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // After the wizard's fields and ticks are changed and it is rejected, open() must restore page
    // 1, the "Dalej >" caption, a disabled ButtonLast and the default ticks. It must also hide
    // LabelPath again.
    void reopeningResets()
    {
        WizardFixture f;
        f.next();
        f.typeInto(u"p_9"_s, u"Firma"_s);
        f.control<QComboBox>(u"p_11"_s)->setEditText(u"Łódzkie"_s);
        f.next();
        f.mark(u"CB1"_s, false);
        f.mark(u"CB3"_s, true);
        f.wizard.reject();
        f.open();
        QCOMPARE(f.wizard.currentPage(), 1);
        QCOMPARE(f.wizard.PageControl1->currentIndex(), 0);
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Dalej >"_s);
        QVERIFY(!f.wizard.ButtonLast->isEnabled());
        for (const Position &p : positions()) {
            if (!p.holdsText())
                continue;
            // Only three text fields have defaults on reopening: p_76 is today, and p_4 and p_5
            // are the quarter before it and its year, following the rule tested in
            // prefillsThePreviousQuarter. Every other text position must be empty.
            const QString expected = p.name == u"p_76"_s ? u"15-10-2011"_s
                                     : p.name == u"p_4"_s ? u"3"_s
                                     : p.name == u"p_5"_s ? u"2011"_s
                                                          : QString();
            QCOMPARE(f.text(p.name), expected);
        }
        for (const auto &[name, checked] :
             {std::pair{u"CB1"_s, true}, {u"CB3"_s, false}, {u"CB8"_s, true}, {u"p_70_2"_s, true},
              {u"p_70_1"_s, false}, {u"p_71_2"_s, true}, {u"p_66"_s, false}})
            QCOMPARE(f.wizard.document().isChecked(name), checked);
        QVERIFY(f.wizard.RadioP_7_1->isChecked());
        QVERIFY(!f.wizard.LabelPath->isVisible());
    }

    // Each opening proposes the quarter before today's, in its year.
    void prefillsThePreviousQuarter_data()
    {
        // Each row pairs a day with the quarter before its own. The first or last day of a quarter
        // pins the boundary: 31 March 2012 gives quarter 4 of 2011, and 1 April 2012 gives quarter
        // 1 of 2012. A February in 2100 gives quarter 4 of 2099.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("quarter");
        QTest::addColumn<QString>("year");
        QTest::newRow("1 January") << QDate(2012, 1, 1) << u"4"_s << u"2011"_s;
        QTest::newRow("31 March") << QDate(2012, 3, 31) << u"4"_s << u"2011"_s;
        QTest::newRow("1 April") << QDate(2012, 4, 1) << u"1"_s << u"2012"_s;
        QTest::newRow("30 June") << QDate(2012, 6, 30) << u"1"_s << u"2012"_s;
        QTest::newRow("1 July") << QDate(2012, 7, 1) << u"2"_s << u"2012"_s;
        QTest::newRow("30 September") << QDate(2012, 9, 30) << u"2"_s << u"2012"_s;
        QTest::newRow("1 October") << QDate(2012, 10, 1) << u"3"_s << u"2012"_s;
        QTest::newRow("31 December") << QDate(2012, 12, 31) << u"3"_s << u"2012"_s;
        QTest::newRow("turn of the century") << QDate(2100, 2, 1) << u"4"_s << u"2099"_s;
    }
    void prefillsThePreviousQuarter()
    {
        QFETCH(QDate, today);
        QFETCH(QString, quarter);
        QFETCH(QString, year);
        WizardFixture f;
        // The wizard is closed before todayIs is set, so the next open() reads the new date when
        // it fills the fields.
        f.wizard.reject();
        f.recorder.todayIs = today;
        f.open();
        QCOMPARE(f.text(u"p_4"_s), quarter);
        QCOMPARE(f.text(u"p_5"_s), year);
        QCOMPARE(f.text(u"p_76"_s), today.toString(u"dd-MM-yyyy"_s));
    }

    void conversionErrorKeepsThePage()
    {
        WizardFixture f;
        // Four Next presses lead from page 1 to page 5, where CB4 is ticked before moving on.
        for (int i = 0; i < 4; ++i)
            f.next();
        f.mark(u"CB4"_s, true);
        f.next(); // page 6, then 7
        f.next();
        QCOMPARE(f.wizard.currentPage(), 7);
        // A comma amount in p_48 must bring up the error text shown and keep the wizard on page 7
        // with the "Dalej >" caption. In contrast, p_25 in groszeBecomeWholeZloty takes a comma
        // and rounds it.
        f.typeInto(u"p_48"_s, u"12,5"_s);
        f.next();
        QCOMPARE(f.recorder.callsOf(u"error"_s), QStringList{u"'12,5' is not a valid integer value"_s});
        QCOMPARE(f.wizard.currentPage(), 7);
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Dalej >"_s);
    }

    // Finishing with p_1 empty must show the NIP message and leave page 8 showing, with the button
    // still reading "Zakończ".
    void finishingWithoutNipStaysOnPage8()
    {
        WizardFixture f;
        while (f.wizard.currentPage() != 8)
            f.next();
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Zakończ"_s);
        f.next();
        QCOMPARE(f.recorder.callsOf(u"message"_s), QStringList{u"Wpisz numer NIP!"_s});
        QVERIFY(f.wizard.isVisible());
        QCOMPARE(f.wizard.currentPage(), 8);
        QCOMPARE(withoutMnemonic(f.wizard.ButtonNext->text()), u"Zakończ"_s);
    }

    // The wizard's file dialogs start in the "dane" folder with the filter
    // of their file, the save dialogs with its suffix.
    void fileDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog"); // the call recorded, the folder left out
        QTest::newRow("ButtonLoad") << u"ButtonLoad"_s << u"open: |Deklaracje (*.vat)"_s;
        QTest::newRow("ButtonLoadDane") << u"ButtonLoadDane"_s << u"open: |Dane (*.dane)"_s;
        QTest::newRow("ButtonSaveDane") << u"ButtonSaveDane"_s << u"save: |Dane (*.dane)|dane"_s;
        QTest::newRow("Zakończ") << u"Zakończ"_s << u"save: |Deklaracje (*.vat)|vat"_s;
    }
    // Each row must record exactly one open or save dialog. For "save: |Dane (*.dane)|dane", kind
    // is "save: " and the required tail is "/dane|Dane (*.dane)|dane", so the folder part is
    // checked only by its last component.
    void fileDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        WizardFixture f;
        // Every command except ButtonLoad runs after p_1 is filled. For "Zakończ", that lets the
        // finish reach the save question, which okCancelAnswers answers with yes.
        if (command != u"ButtonLoad"_s) {
            f.next();
            f.typeInto(u"p_1"_s, u"1234563218"_s);
        }
        if (command == u"Zakończ"_s) {
            f.recorder.okCancelAnswers = {true};
            while (f.wizard.isVisible())
                f.next();
        } else {
            QTest::mouseClick(f.control<QPushButton>(command), Qt::LeftButton);
        }
        const QStringList dialogs = f.recorder.calls.filter(QRegularExpression(u"^(open|save): "_s));
        QCOMPARE(dialogs.size(), 1);
        const QString kind = dialog.section(u'|', 0, 0);
        QVERIFY2(dialogs[0].startsWith(kind), qPrintable(dialogs[0]));
        QVERIFY2(dialogs[0].endsWith(u"/dane|"_s + dialog.section(u'|', 1)), qPrintable(dialogs[0]));
    }

    void loadedDeclarationTicksItsQuestions()
    {
        WizardFixture f;
        TDeklaracja d = validDeclaration();
        // The file written here has amounts at positions 31, 47 and 50. After loading, Next must
        // pass through every page from 1 to 8 in turn, with Panel4_2 shown and Panel4_1 hidden.
        setAmounts(d, amounts(u"31=100 47=20 50=300"_s));
        const QString path = m_dir.filePath(u"in.vat"_s);
        ZapiszDeklaracje(d, path);
        f.recorder.fileNames = {path};
        QTest::mouseClick(f.control<QPushButton>(u"ButtonLoad"_s), Qt::LeftButton);
        QVERIFY(f.wizard.LabelPath->isVisible());
        // LabelPath must show the loaded path in the platform's native separators.
        QCOMPARE(f.wizard.LabelPath->text(), QDir::toNativeSeparators(path));
        QCOMPARE(f.text(u"p_9"_s), d.text(u"p_9"_s));
        QList<int> pages{1};
        while (f.wizard.currentPage() < 8) {
            f.next();
            pages.append(f.wizard.currentPage());
        }
        QCOMPARE(pages, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(f.control(u"Panel4_1"_s)->isHidden());
        QVERIFY(!f.control(u"Panel4_2"_s)->isHidden());
    }

    // Tab follows page 2 from its top to its bottom.
    void tabFollowsThePage()
    {
        WizardFixture f;
        f.next();
        f.control(u"p_1"_s)->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // Nineteen Tab presses record nineteen names. The inner loop climbs to the nearest named
        // parent, so the edit inside a combo box counts as the combo itself.
        for (int i = 0; i < 19; ++i) {
            QWidget *w = QApplication::focusWidget();
            while (w && w->objectName().isEmpty()) // the edit inside a list
                w = w->parentWidget();
            visited.append(w ? w->objectName() : u"?"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.join(u' '), u"p_1 p_6 p_8 p_9 p_10 p_11 p_12 p_13 p_14 p_15 p_16 p_17 p_18 p_19 "
                                     "p_72 p_73 p_75 ButtonLoadDane ButtonSaveDane"_s);
    }

    void keyFiltersSwallowKeys()
    {
        WizardFixture f;
        f.control<QLineEdit>(u"p_4"_s)->clear();
        // The field keeps "12" out of "1x23": the letter is swallowed and the last digit does not
        // get in either. In p_76, nothing typed after a full date is kept.
        f.typeInto(u"p_4"_s, u"1x23"_s);
        QCOMPARE(f.text(u"p_4"_s), u"12"_s);
        f.control<QLineEdit>(u"p_76"_s)->clear();
        f.typeInto(u"p_76"_s, u"31-12-2011abc9"_s);
        QCOMPARE(f.text(u"p_76"_s), u"31-12-2011"_s);
    }

    // A full field takes a typed character in place of a selected part.
    void typingOverASelection_data() { addTypingOverASelectionRows(); }
    // The rows come from addTypingOverASelectionRows, which supplies each field, the selection the
    // helper types over, and the text expected afterwards.
    void typingOverASelection()
    {
        QFETCH(QString, field);
        QFETCH(QString, result);
        WizardFixture f;
        typeOverTheRowsSelection(f.control<QLineEdit>(field));
        QCOMPARE(f.text(field), result);
    }

    // Grosze typed into an amount become whole złoty before Next computes.
    void groszeBecomeWholeZloty()
    {
        WizardFixture f;
        while (f.wizard.currentPage() != 4)
            f.next();
        // "7,5" stays as typed until Next, which turns p_25 into 8 and p_26 into 0 without
        // recording any error.
        f.typeInto(u"p_25"_s, u"7,5"_s);
        QCOMPARE(f.text(u"p_25"_s), u"7,5"_s);
        f.next();
        QCOMPARE(f.text(u"p_25"_s), u"8"_s);
        QCOMPARE(f.text(u"p_26"_s), u"0"_s);
        QVERIFY(f.recorder.callsOf(u"error"_s).isEmpty());
    }

    // A quarter of 7 in p_4 must bring up the quarter error message and clear the field when Next
    // is pressed.
    void quarterExitRule()
    {
        WizardFixture f;
        f.control<QLineEdit>(u"p_4"_s)->clear();
        f.typeInto(u"p_4"_s, u"7"_s);
        f.next();
        QCOMPARE(f.recorder.callsOf(u"message"_s), QStringList{u"Błąd w polu kwartał!"_s});
        QCOMPARE(f.text(u"p_4"_s), QString());
    }

    void helpButtonsOpenTheirArticles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("command");
        QTest::newRow("BitBtn10") << u"BitBtn10"_s << 4 << u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s;
        QTest::newRow("BitBtn15") << u"BitBtn15"_s << 6 << u"hh lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku"_s;
        QTest::newRow("BitBtn6") << u"BitBtn6"_s << 8 << u"hh lorqa(12).chm::/dzialxii_rozdzial8.htm#art.136"_s;
    }
    // With CB2 ticked, Next is pressed until the row's page is current. Clicking the button must
    // record exactly one help call with the command shown.
    void helpButtonsOpenTheirArticles()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, command);
        WizardFixture f;
        f.mark(u"CB2"_s, true);
        while (f.wizard.currentPage() != page)
            f.next();
        QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(f.recorder.callsOf(u"help"_s), QStringList{command});
    }

    // F1 in the wizard shows the help context of the focused control, as in
    // the main window.
    void f1_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("field") << u"p_4"_s;
        QTest::newRow("list") << u"p_8"_s;
    }
    // With majorVersion set to 10, F1 on an edit field and on a list must both record the same
    // help context 92 of lorqa(12).hlp.
    void f1()
    {
        QFETCH(QString, control);
        WizardFixture f;
        f.recorder.majorVersion = 10;
        f.control<QWidget>(control)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(f.recorder.calls.filter(u"show context"_s), QStringList{u"show context 92 of lorqa(12).hlp"_s});
    }
};

QTEST_MAIN(WizardWindowTest)
#include "wizard_window_test.moc"
