/*
 * Tests the checks a main window runs before printing a page. Each test builds a WindowFixture
 * with a valid declaration, breaks some fields, and gives a page's print command from the menu or
 * a clickable area. answerModal answers the modal dialog that appears and reports whether one
 * appeared. A page-printer lambda records which pages reached printing, and the fixture's recorder
 * collects the messages and errors sent through the platform. ListaBledow holds what the last
 * check found.
 */
#include "declaration/ui/form_error.h"
#include "support/window_fixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The checks that come before printing a page, with the error dialog's
// answers, and the hand-over to whoever prints the page.
class PrintCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data()
    {
        QTest::addColumn<QString>("answer"); // ButtonOk, ButtonAnuluj, "Escape" or "close"
        QTest::addColumn<bool>("goOn");
        QTest::newRow("OK") << u"ButtonOk"_s << true;
        QTest::newRow("Anuluj") << u"ButtonAnuluj"_s << false;
        QTest::newRow("Escape stops as Anuluj") << u"Escape"_s << false;
        // Closing by the title bar goes on like OK, while Escape stops like Anuluj.
        QTest::newRow("closed by its title bar") << u"close"_s << true;
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, goOn);
        WindowFixture f;
        TFormError form(f.window.get());
        f.window->setErrorForm(&form);
        QList<int> printed;
        f.window->setPagePrinter([&](int page) { printed.append(page); });
        f.fillValidDeclaration();
        // An empty p_6 gives the missing-office error; p_25 without p_26 adds the two warnings, as
        // warningsAloneGoOn shows.
        f.window->document().setText(u"p_6"_s, QString());
        f.window->document().setText(u"p_25"_s, u"100"_s);

        QString shown;
        bool wasModal = false;
        const bool dialog = answerModal(
            [&](QWidget *w) {
                // The dialog must be the form set on the window, not some other modal.
                wasModal = w == &form;
                shown = form.Memo1->toPlainText();
                if (answer == u"close"_s)
                    form.close();
                else if (answer == u"Escape"_s)
                    QTest::keyClick(&form, Qt::Key_Escape);
                else
                    QTest::mouseClick(form.findChild<QPushButton *>(answer), Qt::LeftButton);
            },
            [&] { f.clickArea(u"ImageButtonStr2"_s); });
        QVERIFY(dialog);
        QVERIFY(wasModal);
        QCOMPARE(shown, u"Brak urzędu skarbowego\nPola 25 i 26 powinny być wypełnione łącznie\n"
                        "Pola 26, 45, 46 i 58 różnią się od wyliczonych: naciśnij „Policz”"_s);
        QCOMPARE(form.Kontynuuj, goOn);
        // With goOn the hand-over gets page 2, the page of ImageButtonStr2.
        QCOMPARE(printed, goOn ? QList<int>{2} : QList<int>{});
        // The form alone reports; nothing goes through the platform's message or error calls.
        QVERIFY(f.recorder.calls.isEmpty());
    }

    // Warnings alone show no dialog and printing goes on.
    void warningsAloneGoOn()
    {
        WindowFixture f;
        QList<int> printed;
        f.window->setPagePrinter([&](int page) { printed.append(page); });
        f.fillValidDeclaration();
        f.window->document().setText(u"p_25"_s, u"100"_s);
        // False here means no modal appeared at all.
        QVERIFY(!answerModal([](QWidget *w) { w->close(); },
                             [&] { f.trigger(u"Strona11"_s); }));
        QCOMPARE(printed, QList<int>{1});
        QCOMPARE(f.window->ListaBledow, (QStringList{u"Pola 25 i 26 powinny być wypełnione łącznie"_s,
                                                     u"Pola 26, 45, 46 i 58 różnią się od wyliczonych: naciśnij „Policz”"_s}));
    }

    void emptyNipStopsAfterTheDialog()
    {
        WindowFixture f;
        QList<int> printed;
        f.window->setPagePrinter([&](int page) { printed.append(page); });
        f.fillValidDeclaration();
        f.window->document().setText(u"p_1"_s, QString());
        // OK is clicked, yet the command still stops and asks for the NIP instead of printing.
        QVERIFY(answerModal([](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(u"ButtonOk"_s), Qt::LeftButton); },
                            [&] { f.clickArea(u"ImageButtonStr1"_s); }));
        QCOMPARE(f.recorder.calls, QStringList{u"message: Wpisz numer NIP!"_s});
        QVERIFY(printed.isEmpty());
    }

    void conversionErrorInTheChecksEndsTheCommand()
    {
        WindowFixture f;
        QList<int> printed;
        f.window->setPagePrinter([&](int page) { printed.append(page); });
        f.fillValidDeclaration();
        // The trailing space makes "1 " fail integer conversion, so the checks end with a platform
        // error and no dialog.
        f.window->document().setText(u"p_4"_s, u"1 "_s);
        QVERIFY(!answerModal([](QWidget *w) { w->close(); }, [&] { f.clickArea(u"ImageButtonStr1"_s); }));
        QCOMPARE(f.recorder.calls, QStringList{u"error: '1 ' is not a valid integer value"_s});
        QVERIFY(printed.isEmpty());
    }

    // A second check after everything is mended shows nothing of the first.
    void listHoldsOnlyTheLastRun()
    {
        WindowFixture f;
        f.window->setPagePrinter([](int) {});
        // The fixture is not filled yet, so this first run finds errors and Anuluj stops it.
        answerModal([](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>(u"ButtonAnuluj"_s), Qt::LeftButton); },
                    [&] { f.clickArea(u"ImageButtonStr1"_s); });
        QVERIFY(!f.window->ListaBledow.isEmpty());
        f.fillValidDeclaration();
        // The list is replaced on each run, not appended to, so it ends empty.
        QVERIFY(f.window->checkBeforePrint());
        QVERIFY(f.window->ListaBledow.isEmpty());
    }
};

QTEST_MAIN(PrintCheckTest)
#include "print_check_test.moc"
