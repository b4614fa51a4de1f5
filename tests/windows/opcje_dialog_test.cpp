/*
 * Drives the options dialog through a fixture that starts and stops it, keeps a settings file at
 * m_path, and records the help, message and error calls the dialog makes. Each test writes that
 * file or leaves it absent, opens the dialog, and checks three things: what the fields show, how
 * typing and leaving a field changes it, and what OK, Anuluj and the keys write back. The file's
 * [Wydruk] section holds the check box, the X and Y shifts in points, the scale, and page 2's
 * shifts. Numbers appear with the Polish decimal comma that initTestCase sets.
 */
#include "core/support/test_files.h"
#include "files/ui/form_opcje.h"
#include "support/options_dialog_fixture.h"
#include "windows/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class OpcjeDialogTest : public QObject, OptionsDialogFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The scale is written with the user's decimal separator; ours is Polish.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    // The file is removed after the dialog starts, so every test begins with no settings file
    // unless it writes one.
    void init()
    {
        startDialog();
        QFile::remove(m_path);
    }

    void cleanup() { stopDialog(); }

    void layout()
    {
        QCOMPARE(m_dialog->windowTitle(), u"Opcje"_s);
        // Page 2's fields and the millimetres beside the shifts make it
        // larger than its design size, never smaller.
        QVERIFY(m_dialog->width() >= 428 && m_dialog->height() >= 198);
        // The text is compared without its mnemonic, so moving the accelerator letter does not
        // break the check.
        QCOMPARE(withoutMnemonic(m_dialog->CheckWydrukNaOrg->text()), u"Wydruk na orginalnym formularzu"_s);
        QVERIFY(m_dialog->CheckWydrukNaOrg->font().bold());
        QVERIFY(!m_dialog->Image1->pixmap().isNull());
    }

    // The dialog is in the user's font, as every other window: at least its
    // design size, larger with a larger font, every text whole
    // and the picture inside the group's frame.
    void followsTheApplicationFont_data()
    {
        // Each row multiplies the application font's point size; 1.0 keeps it as it is.
        QTest::addColumn<qreal>("scale");
        QTest::newRow("default") << 1.0;
        QTest::newRow("150%") << 1.5;
        QTest::newRow("200%") << 2.0;
    }
    void followsTheApplicationFont()
    {
        QFETCH(qreal, scale);
        const QFont original = QApplication::font();
        QFont larger = original;
        // For example, a 9 pt font becomes 13.5 pt at 150% and 18 pt at 200%.
        larger.setPointSizeF(original.pointSizeF() * scale);
        QApplication::setFont(larger);
        // The guard puts the original font back whenever the function returns, including after a
        // failed check returns early, so later tests see the usual font.
        const auto restore = qScopeGuard([original] { QApplication::setFont(original); });
        // The dialog is started again after setFont and then shown, so the sizes checked are laid
        // out under the larger font.
        startDialog();
        open();

        // Both a field and the bold check box carry the new point size, so neither keeps a fixed
        // font of its own.
        QCOMPARE(m_dialog->EditX->font().pointSizeF(), larger.pointSizeF());
        QCOMPARE(m_dialog->CheckWydrukNaOrg->font().pointSizeF(), larger.pointSizeF());
        QVERIFY(m_dialog->width() >= 428 && m_dialog->height() >= 198);
        const QRect inside = m_dialog->rect();
        for (QWidget *w : m_dialog->findChildren<QWidget *>()) {
            // Hidden widgets are skipped, and the group box is left out of the bounds check.
            if (!w->isVisible() || w == m_dialog->GroupBox1)
                continue;
            // The widget's rectangle in dialog coordinates, mapped from its top-left through every
            // parent, must lie wholly inside the dialog.
            const QRect r(w->mapTo(m_dialog.get(), QPoint(0, 0)), w->size());
            QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
            // Labels and buttons must be at least as wide as their preferred width and as tall as
            // their minimum height, so no text is clipped; a failure names the widget and a
            // label's text.
            if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
                QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                         qPrintable(w->objectName() + u" "_s + (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : QString())));
        }
        // The picture keeps off the group's frame and its title.
        QVERIFY(m_dialog->GroupBox1->contentsRect().contains(m_dialog->Image1->geometry()));
    }

    // Every showing reads the file; what cannot be converted shows as 0 or 1.
    void showReadsTheFile_data()
    {
        // The file's bytes come first, empty for no file at all, then the check box state and the
        // texts the three page 1 fields should show.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("scale");

        // With no file, or no [Wydruk] section, the defaults are unchecked, shifts 0 and scale 1;
        // the EditX=5 under [Inne] is ignored.
        QTest::newRow("no file") << QByteArray() << false << u"0"_s << u"0"_s << u"1"_s;
        QTest::newRow("no section") << QByteArray("[Inne]\r\nEditX=5\r\n") << false << u"0"_s << u"0"_s << u"1"_s;
        // "+007" shows as 7 and "1,50" as 1,5, so the values are converted and shown again rather
        // than copied as text.
        QTest::newRow("plain numbers") << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=+007\r\nEditY=-5\r\nEditWsp=1,50\r\n")
                                       << true << u"7"_s << u"-5"_s << u"1,5"_s;
        // "abc" falls back to 0 and "x" to 1, while "0x10" is read as hexadecimal, giving 16.
        QTest::newRow("texts that do not convert") << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=0\r\nEditX=abc\r\nEditY=0x10\r\nEditWsp=x\r\n")
                                                   << false << u"0"_s << u"16"_s << u"1"_s;
        // The scale also takes a full stop and is shown back with the comma, as 0,98.
        QTest::newRow("scale with a full stop") << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditWsp=0.98\r\n")
                                                << true << u"0"_s << u"0"_s << u"0,98"_s;
    }
    void showReadsTheFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, checked);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, scale);

        // Empty data leaves the file absent, as init left it.
        if (!file.isEmpty())
            writeAll(m_path, file);
        open();
        QCOMPARE(m_dialog->CheckWydrukNaOrg->isChecked(), checked);
        QCOMPARE(m_dialog->EditX->text(), x);
        QCOMPARE(m_dialog->EditY->text(), y);
        QCOMPARE(m_dialog->EditWsp->text(), scale);
        // All five fields follow the check box: they are enabled only when printing onto the form
        // is on.
        for (QLineEdit *edit : {m_dialog->EditX, m_dialog->EditY, m_dialog->EditWsp, m_dialog->EditX2,
                                m_dialog->EditY2})
            QCOMPARE(edit->isEnabled(), checked);
        // Without page 2's keys its fields stay empty: page 1's shift.
        QCOMPARE(m_dialog->EditX2->text(), QString());
        QCOMPARE(m_dialog->EditY2->text(), QString());
        // Values that do not convert are replaced quietly, with no message or error recorded.
        QVERIFY(m_recorder->calls.isEmpty());
    }

    void showsPageTwo()
    {
        // EditX=3 is page 1's shift; only page 2's Y is given, as -12.
        writeAll(m_path, "[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=3\r\nEditY2=-12\r\n");
        open();
        // Page 2's X has no key, so it stays empty and shows its placeholder instead.
        QCOMPARE(m_dialog->EditX2->text(), QString());
        QCOMPARE(m_dialog->EditY2->text(), u"-12"_s);
        // -12 points at 1/96 inch is -12 × 25,4 / 96 ≈ -3,175 mm, shown as ≈ −3,2 mm with a true
        // minus sign rather than a hyphen.
        QCOMPARE(m_dialog->LabelY2mm->text(), u"≈ −3,2 mm"_s);
        QCOMPARE(m_dialog->EditX2->placeholderText(), u"jak strona 1"_s);
        // Under the heading "Strona 2".
        QLabel *heading = nullptr;
        // The heading is found by its text; if several labels match, the last one is kept.
        for (QLabel *l : m_dialog->findChildren<QLabel *>())
            if (l->text() == u"Strona 2"_s)
                heading = l;
        QVERIFY(heading);
        // Its top lies below the scale field's top and above page 2's X field.
        QVERIFY(heading->mapTo(m_dialog.get(), QPoint()).y() < m_dialog->EditX2->mapTo(m_dialog.get(), QPoint()).y());
        QVERIFY(heading->mapTo(m_dialog.get(), QPoint()).y() > m_dialog->EditWsp->mapTo(m_dialog.get(), QPoint()).y());
    }

    // Beside each shift its millimetres as the user types; the unit said in
    // a line of its own; the rounded points shown on leaving the field.
    void millimetresAndRounding()
    {
        writeAll(m_path, "[Wydruk]\r\nCheckWydrukNaOrg=1\r\n");
        open();
        // With no shift in the file, the X label reads ≈ 0,0 mm.
        QCOMPARE(m_dialog->LabelXmm->text(), u"≈ 0,0 mm"_s);
        m_dialog->EditX->setFocus();
        m_dialog->EditX->selectAll();
        // keyClicks types one character at a time, so the label is updated on each key, not only
        // at the end.
        QTest::keyClicks(m_dialog->EditX, u"-11,4"_s);
        QCOMPARE(m_dialog->LabelXmm->text(), u"≈ −2,9 mm"_s);
        QCOMPARE(m_dialog->EditX->text(), u"-11,4"_s);
        // Tab leaves the field, and only then is -11,4 rounded to the whole point -11.
        QTest::keyClick(m_dialog->EditX, Qt::Key_Tab);
        QCOMPARE(m_dialog->EditX->text(), u"-11"_s);
        m_dialog->EditY->selectAll();
        // Text that is no number clears the millimetre label instead of showing a value.
        QTest::keyClicks(m_dialog->EditY, u"abc"_s);
        QCOMPARE(m_dialog->LabelYmm->text(), QString());
        QTest::keyClick(m_dialog->EditY, Qt::Key_Tab);
        // Leaving the field keeps such text as typed; refusing it is left to OK, as okRefuses
        // checks.
        QCOMPARE(m_dialog->EditY->text(), u"abc"_s);
        // The unit line is found by object name and gives the point as 1/96 of an inch, the factor
        // behind the millimetres.
        QVERIFY(m_dialog->findChild<QLabel *>(u"LabelUnit"_s)->text().contains(u"1 pkt = 1/96 cala"_s));
    }

    // F1 anywhere in the dialog opens the help on printing onto the form.
    void f1OpensTheHelpOnPrintingOntoTheForm()
    {
        writeAll(m_path, "[Wydruk]\r\nCheckWydrukNaOrg=1\r\n");
        open();
        // F1 is pressed in the scale field rather than on the dialog itself and still reaches the
        // help.
        QTest::keyClick(m_dialog->EditWsp, Qt::Key_F1);
        // Exactly one call is recorded, the help command with its topic, and the dialog stays open
        // after it.
        QCOMPARE(m_recorder->calls, QStringList{u"help: hh lorqak(6).chm::/oprogramie.htm#formularz"_s});
        QVERIFY(m_dialog->isVisible());
    }

    void checkBoxEnablesTheFields()
    {
        // With no file the check box starts off and the fields are disabled.
        open();
        // The click lands at (8, 8) inside the check box, near its top-left.
        QTest::mouseClick(m_dialog->CheckWydrukNaOrg, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(m_dialog->EditX->isEnabled() && m_dialog->EditY->isEnabled() && m_dialog->EditWsp->isEnabled());
        QTest::mouseClick(m_dialog->CheckWydrukNaOrg, Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!m_dialog->EditX->isEnabled() && !m_dialog->EditY->isEnabled() && !m_dialog->EditWsp->isEnabled());
        // Toggling the box writes nothing: the file init removed is still absent, which readAll
        // reports as "<missing>".
        QCOMPARE(readAll(m_path), QByteArray("<missing>"));
    }

    void tabOrder()
    {
        writeAll(m_path, "[Wydruk]\r\nCheckWydrukNaOrg=1\r\n");
        open();
        // Page 2's fields follow the scale, as they stand below it.
        QWidget *expected[] = {m_dialog->CheckWydrukNaOrg, m_dialog->EditX, m_dialog->EditY,
                               m_dialog->EditWsp, m_dialog->EditX2, m_dialog->EditY2,
                               m_dialog->ButtonOK, m_dialog->ButtonAnuluj};
        // Focus starts on the check box when the dialog opens.
        QCOMPARE(QApplication::focusWidget(), expected[0]);
        // Seven Tabs lead from the check box through the five fields to OK and then Anuluj, each
        // landing where the list says.
        for (int i = 1; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // "OK" writes the fields, the shifts rounded to whole points, the
    // scale with a decimal comma; with printing onto the form off, the
    // disabled fields are not refused and stand as they are.
    void okWritesWhatWasTyped_data()
    {
        QTest::addColumn<bool>("check");
        QTest::addColumn<QStringList>("typed");   // X, Y, scale, page 2's X, Y
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QStringList>("shownNext");
        // On form: -11,4 rounds to -11, 7.6 to 8 and 12,5 to 13; 0.98 is written as 0,98, and the
        // empty page 2 X writes no EditX2 key and shows empty again.
        QTest::newRow("on form") << true << QStringList{u"-11,4"_s, u"7.6"_s, u"0.98"_s, u""_s, u"12,5"_s}
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=-11\r\nEditY=8\r\nEditWsp=0,98\r\nEditY2=13\r\n")
            << QStringList{u"-11"_s, u"8"_s, u"0,98"_s, u""_s, u"13"_s};
        // Whole form: with the box turned off, EditY's "abc" is written as typed and shown next
        // time as 0; the empty page 2 Y writes no EditY2 key.
        QTest::newRow("whole form") << false << QStringList{u"-5"_s, u"abc"_s, u"0.98"_s, u"1"_s, u""_s}
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=0\r\nEditX=-5\r\nEditY=abc\r\nEditWsp=0,98\r\nEditX2=1\r\n")
            << QStringList{u"-5"_s, u"0"_s, u"0,98"_s, u"1"_s, u""_s};
    }
    void okWritesWhatWasTyped()
    {
        QFETCH(bool, check);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, written);
        QFETCH(QStringList, shownNext);
        // The file turns printing on, so all five fields are enabled for typing.
        writeAll(m_path, "[Wydruk]\r\nCheckWydrukNaOrg=1\r\n");
        open();
        const QList<QLineEdit *> edits{m_dialog->EditX, m_dialog->EditY, m_dialog->EditWsp, m_dialog->EditX2,
                                       m_dialog->EditY2};
        for (int i = 0; i < edits.size(); ++i) {
            // Select-all then Delete empties the field first, so an empty typed value really
            // leaves it empty.
            edits[i]->selectAll();
            QTest::keyClick(edits[i], Qt::Key_Delete);
            QTest::keyClicks(edits[i], typed[i]);
        }
        // The box is unchecked after the typing, since disabled fields take no keys.
        if (!check)
            QTest::mouseClick(m_dialog->CheckWydrukNaOrg, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseClick(m_dialog->ButtonOK, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QCOMPARE(readAll(m_path), written);

        // The next showing reads the file back as the print flow will.
        open();
        QStringList shown;
        for (QLineEdit *e : edits)
            shown.append(e->text());
        QCOMPARE(shown, shownNext);
    }

    // A value the printer could not mean: "OK" names the field, keeps the
    // dialog open with the cursor in that field, and writes nothing.
    void okRefuses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in X") << u"EditX"_s << u"abc"_s
            << u"Pole „W poziomie (X)”: wpisz przesunięcie w punktach, np. -11 albo 3,5."_s;
        QTest::newRow("empty Y") << u"EditY"_s << u""_s
            << u"Pole „W pionie (Y)”: wpisz przesunięcie w punktach, np. -11 albo 3,5."_s;
        // -200,6 is refused although it is only 0,6 past the limit; 200 pt × 25,4 / 96 ≈ 52,9,
        // hence about 53 mm.
        QTest::newRow("Y beyond the limit") << u"EditY"_s << u"-200,6"_s
            << u"Pole „W pionie (Y)”: przesunięcie może wynosić od -200 do 200 pkt (około 53 mm)."_s;
        QTest::newRow("page 2's X beyond the limit") << u"EditX2"_s << u"250"_s
            << u"Pole „Strona 2, w poziomie (X)”: przesunięcie może wynosić od -200 do 200 pkt (około 53 mm)."_s;
        // -2 and 0 fall outside 0,5 to 1,5 and get the range message; "jeden" is no number and
        // gets the other message.
        QTest::newRow("scale -2") << u"EditWsp"_s << u"-2"_s
            << u"Pole „Skalowanie (Y)”: skalowanie może wynosić od 0,5 do 1,5."_s;
        QTest::newRow("scale 0") << u"EditWsp"_s << u"0"_s
            << u"Pole „Skalowanie (Y)”: skalowanie może wynosić od 0,5 do 1,5."_s;
        QTest::newRow("scale in words") << u"EditWsp"_s << u"jeden"_s
            << u"Pole „Skalowanie (Y)”: wpisz liczbę, np. 1 albo 1,01."_s;
    }
    void okRefuses()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The starting file's exact bytes are kept to prove that a refusal leaves it untouched.
        const QByteArray before = "[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=3\r\n";
        writeAll(m_path, before);
        open();
        // The field is found by the object name the row gives.
        auto *edit = m_dialog->findChild<QLineEdit *>(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QTest::mouseClick(m_dialog->ButtonOK, Qt::LeftButton);
        // Exactly one message is shown, naming the field.
        QCOMPARE(m_recorder->callsOf(u"message"_s), QStringList{message});
        QVERIFY(m_dialog->isVisible());
        // After the message, focus is back in the refused field.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(readAll(m_path), before);
    }

    // "Anuluj", the caption button, Escape (which is "Anuluj") and Enter
    // (which presses nothing) write nothing; the next showing shows the file,
    // not what was typed.
    void leavingWithoutOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Anuluj") << u"Anuluj"_s;
        QTest::newRow("caption button") << u"close"_s;
        QTest::newRow("Escape") << u"Escape"_s;
        QTest::newRow("Enter") << u"Enter"_s;
    }
    void leavingWithoutOk()
    {
        QFETCH(QString, how);
        const QByteArray file("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=3\r\nEditY=4\r\nEditWsp=1,2\r\n");
        writeAll(m_path, file);
        open();
        m_dialog->EditX->selectAll();
        // "99" replaces the 3 from the file, so a later 3 can only have come from reading the file
        // again.
        QTest::keyClicks(m_dialog->EditX, u"99"_s);
        if (how == u"Anuluj"_s) {
            QTest::mouseClick(m_dialog->ButtonAnuluj, Qt::LeftButton);
        } else if (how == u"close"_s) {
            m_dialog->close();
        } else if (how == u"Escape"_s) {
            QTest::keyClick(m_dialog->EditX, Qt::Key_Escape);
            QVERIFY2(!m_dialog->isVisible(), "Escape left the dialog open");
            QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        } else {
            QTest::keyClick(m_dialog->EditX, Qt::Key_Return);
            QTest::keyClick(m_dialog->ButtonOK, Qt::Key_Enter);
            QVERIFY2(m_dialog->isVisible(), "the key closed the dialog");
            // The dialog is hidden by hand so that the checks below apply as for the other ways.
            m_dialog->hide();
        }
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(readAll(m_path), file);
        // The next showing reads the file again, so X is back to 3, not 99.
        open();
        QCOMPARE(m_dialog->EditX->text(), u"3"_s);
    }

    void unwritableFileKeepsTheDialogOpen()
    {
        // The folder does not exist inside the temporary directory, so writing the file fails.
        const QString path = m_dir.filePath(u"no-such-folder/opcje.ini"_s);
        // The path is set before the dialog is opened and OK is pressed.
        m_dialog->setSettingsPath(path);
        open();
        QTest::mouseClick(m_dialog->ButtonOK, Qt::LeftButton);
        // Exactly one error names the path, and the dialog stays open for another try.
        QCOMPARE(m_recorder->callsOf(u"error"_s), QStringList{u"Unable to write to %1"_s.arg(path)});
        QVERIFY(m_dialog->isVisible());
    }
};

QTEST_MAIN(OpcjeDialogTest)
#include "opcje_dialog_test.moc"
