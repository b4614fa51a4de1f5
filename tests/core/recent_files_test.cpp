/*
 * Checks the recent-file list helpers. withRecentFile and withoutRecentFile are checked as pure
 * functions on given lists. The stored list is read and written through QSettings, and
 * recentFileLabels turns full paths into menu names. initTestCase points user settings at a
 * temporary folder, and it must run before stored() so that storing the list writes only there.
 * Table rows give bare names that paths() puts under one folder, which keeps the rows short.
 */
#include "files/recent_files.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class RecentFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;

    // Splits on single spaces and skips empty parts, so an empty string gives an empty list and "a
    // b" gives /biuro/a and /biuro/b.
    static QStringList paths(const QString &names)
    {
        QStringList list;
        for (const QString &name : names.split(u' ', Qt::SkipEmptyParts))
            list << u"/biuro/"_s + name;
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The tester's own configuration is never touched.
        QStandardPaths::setTestModeEnabled(true);
        // Sends native user-scope settings into the temporary folder; stored() later checks that
        // the settings file was created there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    // Each row gives the list before, the name added and the list expected after, all as bare
    // names that paths() expands.
    void adding_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("expected");
        QTest::newRow("to an empty list") << u""_s << u"a.vat"_s << u"a.vat"_s;
        QTest::newRow("newest first") << u"a.vat b.dane"_s << u"c.vat"_s << u"c.vat a.vat b.dane"_s;
        QTest::newRow("once only") << u"a.vat b.dane c.vat"_s << u"b.dane"_s << u"b.dane a.vat c.vat"_s;
        QTest::newRow("already first") << u"a.vat b.dane"_s << u"a.vat"_s << u"a.vat b.dane"_s;
        // With eight entries already there, the ninth goes first and the oldest, 8, drops off the
        // end, so the list keeps eight at most.
        QTest::newRow("eight at most") << u"1 2 3 4 5 6 7 8"_s << u"9"_s << u"9 1 2 3 4 5 6 7"_s;
        // x/../b.vat is the same file as b.vat once the path is cleaned, so adding b.vat replaces
        // it rather than keeping both.
        QTest::newRow("a twin by another spelling") << u"a.vat x/../b.vat"_s << u"b.vat"_s
                                                    << u"b.vat a.vat"_s;
    }
    void adding()
    {
        QFETCH(QString, list);
        QFETCH(QString, added);
        QFETCH(QString, expected);
        QCOMPARE(withRecentFile(paths(list), u"/biuro/"_s + added), paths(expected));
    }

    void aRelativePathIsKeptWhole()
    {
        // A relative name is made absolute against the current folder; an empty name leaves the
        // list unchanged.
        QCOMPARE(withRecentFile({}, u"a.vat"_s), QStringList{QDir::current().absoluteFilePath(u"a.vat"_s)});
        QCOMPARE(withRecentFile(paths(u"a.vat"_s), QString()), paths(u"a.vat"_s));
    }

    void dropping()
    {
        // Removing a path that is not in the list leaves the list as it was.
        QCOMPARE(withoutRecentFile(paths(u"a b c"_s), u"/biuro/b"_s), paths(u"a c"_s));
        QCOMPARE(withoutRecentFile(paths(u"a c"_s), u"/biuro/b"_s), paths(u"a c"_s));
    }

    // Stored across runs; whatever was stored by hand is put in order.
    void stored()
    {
        setRecentFiles({});
        QCOMPARE(recentFiles(), QStringList());
        rememberRecentFile(u"/biuro/a.vat"_s);
        rememberRecentFile(u"/biuro/b.dane"_s);
        rememberRecentFile(u"/biuro/a.vat"_s);
        QCOMPARE(recentFiles(), paths(u"a.vat b.dane"_s));
        forgetRecentFile(u"/biuro/b.dane"_s);
        QCOMPARE(recentFiles(), paths(u"a.vat"_s));

        // Writes the stored value directly with a repeated 1, eleven names and an empty string;
        // reading it back drops the repeat and the empty entry and keeps the first eight.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Lorqa"_s, u"Lorqa"_s)
            .setValue(u"ostatnio_uzywane"_s, paths(u"1 2 1 3 4 5 6 7 8 9 10"_s) + QStringList{QString()});
        QCOMPARE(recentFiles(), paths(u"1 2 3 4 5 6 7 8"_s));
        // Nothing is written into opcje.ini's folder: the file is the user's.
        QVERIFY(QFile::exists(m_settings.filePath(u"Lorqa/Lorqa.conf"_s)));
        // Empties the stored list again so nothing carries over into a later run.
        setRecentFiles({});
        QCOMPARE(recentFiles(), QStringList());
    }

    // The menu's names: a name two entries share says its folder.
    void labelsTellSameNamesApart()
    {
        // firma.vat and Firma.vat differ only in case yet count as a shared name, so both get
        // their folder in native separators; inna.dane is unique and keeps its bare name.
        const QStringList files{u"/biuro/a/firma.vat"_s, u"/biuro/b/Firma.vat"_s, u"/biuro/inna.dane"_s};
        QCOMPARE(recentFileLabels(files),
                 (QStringList{u"firma.vat (%1)"_s.arg(QDir::toNativeSeparators(u"/biuro/a"_s)),
                              u"Firma.vat (%1)"_s.arg(QDir::toNativeSeparators(u"/biuro/b"_s)), u"inna.dane"_s}));
    }
};

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
