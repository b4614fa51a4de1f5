// The declaration as a document: what it signals, when it counts as
// modified, and its one way in and out of files.
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/declaration_file.h"
#include "files/document_files.h"
#include "files/recent_files.h"
#include "support/fixtures.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Collects the first argument of each recorded emission, the position name, in emission order.
QStringList namesOf(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &call : spy)
        names << call.at(0).toString();
    return names;
}

// A file that cannot be opened reads as empty. The refusal test compares this against the bytes as
// they were written.
QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_settings;

    QString pathIn(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Both redirections happen once, before any test reads or writes settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    // Runs before every test function, so each one starts with no recent files.
    void init() { setRecentFiles({}); }

    // Each kind of position signals its own name once per real change; a
    // value set again signals nothing and leaves the document unmodified.
    void changesAreSignalledByName_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("signalled");
        QTest::newRow("text") << u"text"_s << QStringList{u"p_25"_s};
        // The "same" rows set each position to the value a fresh record already has: empty p_25,
        // index 0 of p_8, and p_70_2 checked.
        QTest::newRow("the same text") << u"same text"_s << QStringList();
        QTest::newRow("choice") << u"choice"_s << QStringList{u"p_8"_s};
        QTest::newRow("the same choice") << u"same choice"_s << QStringList();
        // The box and, through the pair rule, its partner.
        QTest::newRow("box of a pair") << u"box"_s << QStringList{u"p_70_1"_s, u"p_70_2"_s};
        QTest::newRow("the box as it is") << u"same box"_s << QStringList();
    }
    void changesAreSignalledByName()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, signalled);
        TDeklaracja d;
        QSignalSpy positions(&d, &TDeklaracja::positionChanged);
        QSignalSpy modified(&d, &TDeklaracja::modifiedChanged);
        if (change == u"text"_s)
            d.setText(u"p_25"_s, u"100"_s);
        else if (change == u"same text"_s)
            d.setText(u"p_25"_s, QString());
        else if (change == u"choice"_s)
            d.setIndex(u"p_8"_s, 1);
        else if (change == u"same choice"_s)
            d.setIndex(u"p_8"_s, 0);
        else if (change == u"box"_s)
            d.setChecked(u"p_70_1"_s, true);
        else
            d.setChecked(u"p_70_2"_s, true);
        QCOMPARE(namesOf(positions), signalled);
        QCOMPARE(d.isModified(), !signalled.isEmpty());
        // Checking p_70_1 emits two positionChanged signals, one for the box and one for its
        // partner, yet modifiedChanged fires only once.
        QCOMPARE(modified.size(), signalled.isEmpty() ? 0 : 1); // once, not per position
    }

    // Taking another's positions in one step signals only those that differ
    // and runs no pair rule: the hand-over of the wizard, a file read.
    void takingPositionsSignalsWhatDiffers()
    {
        TDeklaracja source;
        source.setText(u"p_9"_s, u"Firma"_s);
        source.setChecked(u"p_71_1"_s, true);
        TDeklaracja d;
        d.setText(u"p_10"_s, u"Kowalski"_s);
        // Cleared here so that the modified state seen later can only come from takePositions.
        d.setModified(false);
        QSignalSpy positions(&d, &TDeklaracja::positionChanged);
        d.takePositions(source);
        // Names arrive in table order. p_10 is among them because the source's empty p_10 replaces
        // "Kowalski". The pair comes over as it stands in the source, where setChecked had already
        // cleared p_71_2.
        QCOMPARE(namesOf(positions), (QStringList{u"p_9"_s, u"p_10"_s, u"p_71_1"_s, u"p_71_2"_s}));
        QCOMPARE(d.text(u"p_9"_s), u"Firma"_s);
        QCOMPARE(d.text(u"p_10"_s), QString());
        QVERIFY(d.isChecked(u"p_71_1"_s));
        QVERIFY(!d.isChecked(u"p_71_2"_s));
        QVERIFY(d.isModified());

        // resetPositions returns every position to its default, including the "_2" box of the
        // pair.
        d.resetPositions();
        QVERIFY(d.text(u"p_9"_s).isEmpty());
        QVERIFY(d.isChecked(u"p_71_2"_s));
    }

    // Reading, saving and restoring each leave the file and the modified
    // state as the title and the recovery copy need them.
    void fileAndModifiedStateAfterEachWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<bool>("recent");
        QTest::newRow("declaration read") << u"open vat"_s << false << true << true;
        QTest::newRow("taxpayer data read") << u"open dane"_s << true << false << true;
        QTest::newRow("saved") << u"save"_s << false << true << true;
        QTest::newRow("recovery copy restored") << u"restore"_s << true << false << false;
    }
    void fileAndModifiedStateAfterEachWay()
    {
        QFETCH(QString, way);
        QFETCH(bool, modified);
        QFETCH(bool, hasFile);
        QFETCH(bool, recent);
        TDeklaracja saved = validDeclaration();
        saved.setText(u"p_20"_s, u"1500"_s);
        const QString vat = pathIn(u"klient.vat"_s);
        const QString dane = pathIn(u"klient.dane"_s);
        // The same saved bytes go to both suffixes, so the kind of file that openDocument reports
        // follows from the suffix alone.
        ZapiszDeklaracje(saved, vat);
        QFile::copy(vat, dane);

        TDeklaracja d;
        // p_25 holds 7 before each way runs, to show what that way replaces and what it keeps.
        d.setText(u"p_25"_s, u"7"_s);
        QString path = vat;
        // A declaration read replaces everything and leaves the document unmodified, named and
        // recorded as recent. Taxpayer data merge into the positions, leaving the document
        // modified and unnamed but still recorded. A save names and records the document. A
        // restored recovery copy is modified, unnamed and not recorded.
        if (way == u"open vat"_s) {
            QCOMPARE(openDocument(d, vat), DocumentFileKind::Declaration);
            QCOMPARE(d.text(u"p_25"_s), QString()); // every position replaced
        } else if (way == u"open dane"_s) {
            path = dane;
            QCOMPARE(openDocument(d, dane), DocumentFileKind::TaxpayerData);
            QCOMPARE(d.text(u"p_25"_s), u"7"_s); // the amounts stay
            QCOMPARE(d.text(u"p_1"_s), saved.text(u"p_1"_s));
        } else if (way == u"save"_s) {
            path = pathIn(u"nowy.vat"_s);
            saveDocument(d, path);
        } else {
            restoreDocument(d, vat);
            QCOMPARE(d.text(u"p_20"_s), u"1500"_s);
        }
        QCOMPARE(d.isModified(), modified);
        // File names are stored as absolute paths.
        QCOMPARE(d.fileName(), hasFile ? QFileInfo(path).absoluteFilePath() : QString());
        QCOMPARE(recentFiles().contains(QFileInfo(path).absoluteFilePath()), recent);
    }

    // One rule for the kind of a file, whoever picked it; a file refused or
    // failing half-way changes nothing.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("a text file") << u"notatki.txt"_s << QByteArray("[dane]\r\nNIP=1\r\n");
        QTest::newRow("no suffix") << u"deklaracja"_s << QByteArray("[dane]\r\nNIP=1\r\n");
        QTest::newRow("no declaration inside") << u"obraz.vat"_s << QByteArray("\x89PNG\r\n");
    }
    // Each file is refused with LorqaError before anything changes: no signal, p_1 kept, no file
    // name, no recent entry, and the file's bytes untouched. The first two rows show that a .txt
    // suffix, or no suffix at all, is refused whatever the file holds.
    void refusedFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = pathIn(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        TDeklaracja d;
        d.setText(u"p_1"_s, u"5260001246"_s);
        QSignalSpy positions(&d, &TDeklaracja::positionChanged);
        QVERIFY_THROWS_EXCEPTION(LorqaError, openDocument(d, path));
        QVERIFY(positions.isEmpty());
        QCOMPARE(d.text(u"p_1"_s), u"5260001246"_s);
        QVERIFY(d.fileName().isEmpty());
        QVERIFY(recentFiles().isEmpty());
        QCOMPARE(contentsOf(path), content);
    }

    // The copy constructor carries over the positions, the file name and the modified state.
    void copyKeepsEverythingButConnections()
    {
        TDeklaracja d = validDeclaration();
        d.setFileName(u"/x/a.vat"_s);
        const TDeklaracja copy(d);
        QCOMPARE(copy.text(u"p_1"_s), d.text(u"p_1"_s));
        QCOMPARE(copy.fileName(), u"/x/a.vat"_s);
        QCOMPARE(copy.isModified(), d.isModified());
    }
};

// Creates a QCoreApplication without a GUI before running the tests.
QTEST_GUILESS_MAIN(DocumentTest)
#include "document_test.moc"
