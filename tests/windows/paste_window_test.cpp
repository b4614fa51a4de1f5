// Pasting into the fields of both windows: one rule for every way of
// pasting. A text with a character the field's key filter refuses is refused
// whole, with a beep and the field unchanged; an allowed text is cut to the
// field's length.
#include "declaration/positions.h"
#include "support/wizard_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each case in pasting_data runs once for every way, in both windows.
const QStringList Ways = {u"Ctrl+V"_s, u"Shift+Insert"_s, u"context menu"_s, u"middle click"_s};

// Pastes `text` the way named, as the user would.
void paste(QLineEdit *edit, const QString &way, const QString &text)
{
    if (way == u"Ctrl+V"_s) {
        // Keyboard and menu pastes take the main clipboard.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert"_s) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"context menu"_s) {
        QApplication::clipboard()->setText(text);
        // The context menu event is sent at a point just inside the field's left edge; the menu is
        // then looked for among the field's children.
        const QPoint at(4, edit->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        auto *menu = edit->findChild<QMenu *>();
        QVERIFY(menu);
        QAction *pasteEntry = nullptr;
        // The Paste entry is matched by the start of Qt's own translated label; if several match,
        // the last one is kept.
        for (QAction *a : menu->actions())
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                pasteEntry = a;
        QVERIFY(pasteEntry);
        pasteEntry->trigger();
        // The menu is closed and deleted, so a later paste in the same field cannot find this one
        // first.
        menu->close();
        delete menu;
    } else {
        // A middle click pastes the selection clipboard; it clicks near the right edge, past the
        // end of the text.
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    }
}

} // namespace

class PasteWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pasting_data()
    {
        QTest::addColumn<bool>("wizard");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("selected");
        struct Case
        {
            const char *name;
            QString field, before, pasted, after; // after empty: refused
            bool selected = false; // `before` selected; else the cursor at its end
        };
        // Year after two digits: "20" with the cursor at its end takes "2411", giving 202411, cut
        // to the length 4 as 2024. Year full: "2011" leaves no room, so the paste is refused with
        // a beep. A tab inside refuses a text, but a trailing line end is dropped.
        const Case cases[] = {
            // Refused whole: a filtered-down "12 345,67" would be 1234567.
            {"letter in quarter", u"p_4"_s, {}, u"3x"_s, {}},
            {"long text with letters in quarter", u"p_4"_s, {}, u"12345abc"_s, {}},
            {"amount with blanks and comma", u"p_25"_s, u"7"_s, u"12 345,67"_s, {}},
            {"amount with a currency", u"p_25"_s, {}, u"100 zł"_s, {}},
            {"minus in the year", u"p_5"_s, {}, u"-2011"_s, {}},
            {"date with a letter", u"p_76"_s, {}, u"31-12-2011r"_s, {}},
            {"tab inside", u"p_25"_s, {}, u"12\t34"_s, {}},
            // Allowed, cut to the field's length.
            {"quarter cut to 2", u"p_4"_s, {}, u"12345"_s, u"12"_s},
            {"year over a selection", u"p_5"_s, u"2011"_s, u"2024"_s, u"2024"_s, true},
            {"year full", u"p_5"_s, u"2011"_s, u"2024"_s, {}},
            {"year after two digits", u"p_5"_s, u"20"_s, u"2411"_s, u"2024"_s},
            {"date cut to 10", u"p_76"_s, {}, u"31-12-20119"_s, u"31-12-2011"_s},
            {"negative amount whole", u"p_25"_s, {}, u"-1500"_s, u"-1500"_s},
            {"amount with the line end of a copied cell", u"p_25"_s, {}, u"1234\r\n"_s, u"1234"_s},
        };
        // 2 windows × 4 ways × 14 cases, less the 2 middle-click rows of the one selected case,
        // make 110 rows.
        for (bool wizard : {false, true})
            for (const QString &way : Ways)
                for (const Case &c : cases) {
                    // A middle click pastes where it clicks, not over a selection.
                    if (c.selected && way == u"middle click"_s)
                        continue;
                    const QString name = (wizard ? u"wizard, "_s : u"main window, "_s) + way + u", "_s
                                         + QString::fromLatin1(c.name);
                    QTest::newRow(qPrintable(name)) << wizard << way << c.field << c.before << c.pasted
                                                    << c.after << c.selected;
                }
    }
    void pasting()
    {
        QFETCH(bool, wizard);
        QFETCH(QString, way);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(bool, selected);
        if (way == u"middle click"_s && !QApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste with the middle button");

        // Only the chosen window is built, and the optional keeps it alive until the test ends.
        std::optional<WindowFixture> mainWindow;
        std::optional<WizardFixture> wizardWindow;
        QLineEdit *edit = nullptr;
        RecordingPlatform *recorder = nullptr;
        if (wizard) {
            WizardFixture &f = wizardWindow.emplace();
            recorder = &f.recorder;
            // The wizard's p_25 is on page 4, the others on page 1.
            if (field == u"p_25"_s)
                while (f.wizard.currentPage() != 4)
                    f.next();
            edit = f.control<QLineEdit>(field);
        } else {
            WindowFixture &f = mainWindow.emplace();
            recorder = &f.recorder;
            // In the main window, the slot ImageButtonNClick, where N is the field's page from
            // findPosition, is called by name so that the field is on screen before it is looked
            // up.
            QMetaObject::invokeMethod(f.window.get(),
                                      qPrintable(u"ImageButton%1Click"_s.arg(findPosition(field)->page)));
            edit = f.find<QLineEdit>(field);
        }
        QVERIFY(edit->isVisible());
        edit->setText(before);
        edit->setFocus(Qt::OtherFocusReason);
        // Unless the case asks for a selection, the cursor goes to the end of the text with
        // nothing selected.
        if (selected)
            edit->selectAll();
        else
            edit->end(false);
        // Calls made while setting up are cleared, so only what the paste does is compared.
        recorder->calls.clear();

        paste(edit, way, pasted);

        // An empty after means refused: the text stays as before and exactly one beep is recorded;
        // otherwise the new text appears and nothing is recorded.
        const bool refused = after.isEmpty();
        QCOMPARE(edit->text(), refused ? before : after);
        QCOMPARE(recorder->calls, refused ? QStringList{u"beep"_s} : QStringList());
    }

    // Free text fields have no filter and no length: a paste is Qt's own.
    void freeTextTakesAnyPaste()
    {
        WindowFixture f;
        auto *edit = f.find<QLineEdit>(u"p_9"_s);
        edit->setFocus(Qt::OtherFocusReason);
        // A text with quotes, a comma, a slash and Polish letters is taken whole, with no beep.
        paste(edit, u"Ctrl+V"_s, u"Firma „Lorqa”, ul. 3 Maja 12/4"_s);
        QCOMPARE(edit->text(), u"Firma „Lorqa”, ul. 3 Maja 12/4"_s);
        QVERIFY(f.recorder.calls.isEmpty());
    }
};

QTEST_MAIN(PasteWindowTest)
#include "paste_window_test.moc"
