// "Plik" > "Ostatnio używane": the files opened and saved, newest first;
// choosing one loads it, a file that is gone is said and dropped.

#include "core/support/fixtures.h"
#include "files/declaration_file.h"
#include "files/recent_files.h"
#include "app/start_arguments.h"
#include "support/wizard_fixture.h"
#include "windows/mnemonics.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The test functions share m_dir; a test that needs a known starting list sets it with
// setRecentFiles, and the first test expects an empty list with the clear entry disabled.
class RecentFilesWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only names a path inside the temporary folder; no file is created, so a test writes a file
    // itself when it must exist.
    QString pathIn(const QString &name) const { return m_dir.filePath(name); }

    // The entries of the submenu as shown, without their letters.
    static QStringList entries(const WindowFixture &f)
    {
        QMenu *menu = f.find<QMenu>(u"Ostatniouzywane1"_s);
        // Emitting aboutToShow makes the submenu rebuild from the current list, as it would just
        // before opening; tests call entries before entry for this reason.
        Q_EMIT menu->aboutToShow();
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << (a->isSeparator() ? u"-"_s : withoutMnemonic(a->text()));
        return texts;
    }

    static QAction *entry(const WindowFixture &f, int n)
    {
        // n counts from 1, like the numbers in the entries; value() gives null rather than failing
        // when n is past the end.
        return f.find<QMenu>(u"Ostatniouzywane1"_s)->actions().value(n - 1);
    }

private Q_SLOTS:
    void filesOpenedAndSavedComeFirst()
    {
        const QString declaration = pathIn(u"klient & syn.vat"_s);
        const QString data = pathIn(u"firma.dane"_s);
        WindowFixture f;
        QCOMPARE(entries(f), (QStringList{u"-"_s, u"Wyczyść listę"_s}));
        QVERIFY(!f.action(u"Wyczysclist1"_s)->isEnabled());

        f.fillValidDeclaration();
        // The dialog answers are used in order: save declaration, save data, then open
        // declaration, which reopens the first file.
        f.recorder.fileNames = {declaration, data, declaration};
        f.trigger(u"Zapiszdeklaracje1"_s);
        f.trigger(u"Zapiszdane1"_s);
        // The data file was saved last, so it is 1 and the declaration saved before it is 2.
        QCOMPARE(entries(f), (QStringList{u"1 firma.dane"_s, u"2 klient & syn.vat"_s, u"-"_s, u"Wyczyść listę"_s}));
        f.trigger(u"Wczytajdeklaracje1"_s);
        // Opening a file already on the list moves it to the top; the list still has two entries,
        // not three.
        QCOMPARE(entries(f), (QStringList{u"1 klient & syn.vat"_s, u"2 firma.dane"_s, u"-"_s, u"Wyczyść listę"_s}));
        // The tooltip shows the file's folder in native separators, not the full path.
        QCOMPARE(entry(f, 1)->toolTip(), QDir::toNativeSeparators(m_dir.path()));

        // Every entry has a letter of its own.
        QString letters;
        // The clear entry is checked as well, so its letter must differ from every file entry's.
        for (QAction *a : f.find<QMenu>(u"Ostatniouzywane1"_s)->actions()) {
            if (a->isSeparator())
                continue;
            const QChar letter = mnemonicOf(a->text());
            QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(a->text()));
            letters += letter;
        }
    }

    // Choosing an entry loads the file as the open command would.
    void choosingLoads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("declaration") << u"wybrana.vat"_s;
        QTest::newRow("data") << u"wybrane.dane"_s;
    }
    void choosingLoads()
    {
        QFETCH(QString, name);
        const QString path = pathIn(name);
        // One file is written for both rows; only its extension decides whether the open loads it
        // as a declaration or as data.
        ZapiszDeklaracje(validDeclaration(), path); // its data part is a data file
        WindowFixture f;
        setRecentFiles({path, pathIn(u"inny.vat"_s)});
        // Fills the submenu so that entry 1 exists to be triggered.
        entries(f);
        entry(f, 1)->trigger();
        // A declaration read is now that file's; data only fill its header.
        const bool kept = !f.window->document().isModified()
                          && f.window->document().fileName() == QFileInfo(path).absoluteFilePath();
        // No dialog and no message: choosing the entry loads the file without asking for a name.
        QCOMPARE(f.recorder.calls, QStringList());
        QCOMPARE(f.window->document().text(u"p_1"_s), validDeclaration().text(u"p_1"_s));
        QCOMPARE(kept, name.endsWith(u".vat"_s));
        QCOMPARE(f.window->document().text(u"p_4"_s).isEmpty(), name.endsWith(u".dane"_s)); // the quarter is no data
    }

    void aFileThatIsGoneIsSaidAndDropped()
    {
        const QString gone = pathIn(u"usuniety.vat"_s);
        const QString kept = pathIn(u"zostaje.vat"_s);
        WindowFixture f;
        setRecentFiles({gone, kept});
        // Two file entries, the separator and the clear entry.
        QCOMPARE(entries(f).size(), 4);
        // The first file was never written, so choosing it finds nothing.
        entry(f, 1)->trigger();
        QCOMPARE(f.recorder.calls,
                 QStringList{u"message: Nie ma pliku "_s + QDir::toNativeSeparators(gone)});
        // Only the missing file is dropped from the stored list; the other keeps its place.
        QCOMPARE(recentFiles(), QStringList{kept});
        QCOMPARE(entries(f), (QStringList{u"1 zostaje.vat"_s, u"-"_s, u"Wyczyść listę"_s}));
    }

    // The wizard's own files, read or saved, and a file the program was
    // started with are files last used as well.
    void theWizardsFilesAndTheStartFile()
    {
        const QString read = pathIn(u"z kreatora.vat"_s);
        const QString saved = pathIn(u"z kreatora.dane"_s);
        const QString started = pathIn(u"z menedzera plikow.vat"_s);
        ZapiszDeklaracje(validDeclaration(), read);
        ZapiszDeklaracje(validDeclaration(), started);
        WizardFixture f;
        f.recorder.fileNames = {read, saved};
        // The load button takes the first queued name, and the save button below takes the second.
        f.control<QPushButton>(u"ButtonLoad"_s)->click();
        QCOMPARE(f.text(u"p_1"_s), validDeclaration().text(u"p_1"_s));
        f.control<QPushButton>(u"ButtonSaveDane"_s)->click();
        QVERIFY(QFile::exists(saved));
        // The data file saved by the wizard comes before the declaration it read earlier.
        QCOMPARE(recentFiles(), (QStringList{saved, read}));

        // Starting with a file puts it at the top, ahead of both wizard files.
        QVERIFY(openStartFile(*f.window, started));
        QCOMPARE(recentFiles(), (QStringList{started, saved, read}));
    }

    void theListCanBeCleared()
    {
        WindowFixture f;
        setRecentFiles({pathIn(u"a.vat"_s), pathIn(u"b.dane"_s)});
        entries(f);
        // The submenu is filled first so the clear command acts on a menu holding two entries.
        f.trigger(u"Wyczysclist1"_s);
        QCOMPARE(recentFiles(), QStringList());
        QCOMPARE(entries(f), (QStringList{u"-"_s, u"Wyczyść listę"_s}));
    }
};

// Creates the application object the window fixtures need and runs the slots in the order they are
// declared.
QTEST_MAIN(RecentFilesWindowTest)
#include "recent_files_window_test.moc"
