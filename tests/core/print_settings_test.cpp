/*
 * Checks the print options file. readPrintSettings turns the [Wydruk] section into the numbers
 * used for printing, readPrintSettingsTexts turns it into the texts the dialog shows, and
 * writePrintSettings writes the dialog's texts back. All tests share one temporary folder, and
 * each starts with no file at m_path and a Polish default locale. The readers fall back value by
 * value to 0 shifts, scale 1 and the switch off, and list what they could not read. Page 2 takes
 * page 1's shift key by key.
 */
#include "declaration/errors.h"
#include "files/print_settings.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class PrintSettingsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // init clears this before every test, so no test sees another's file.
    QString m_path;

private Q_SLOTS:
    void init()
    {
        // The dialog and the print flow read the scale with the user's
        // decimal separator: a Polish user's comma.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        m_path = m_dir.filePath(u"opcje.ini"_s);
        QFile::remove(m_path);
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("onForm");
        QTest::addColumn<qint64>("x");
        QTest::addColumn<qint64>("y");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("shown"); // x, y, scale as the dialog shows them
        QTest::newRow("no file") << QByteArray() << false << qint64(0) << qint64(0) << 1.0
                                 << QStringList{u"0"_s, u"0"_s, u"1"_s};
        QTest::newRow("no section") << QByteArray("[inne]\r\nEditX=5\r\n") << false << qint64(0) << qint64(0) << 1.0
                                    << QStringList{u"0"_s, u"0"_s, u"1"_s};
        QTest::newRow("all set")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1,02\r\n")
            << true << qint64(10) << qint64(-5) << 1.02 << QStringList{u"10"_s, u"-5"_s, u"1,02"_s};
        // Section and key names match regardless of case, and a plus sign and leading zeros are
        // accepted. A $ prefix reads as hexadecimal ($10 is 16), any nonzero switch value is on,
        // and the scale is shown without trailing zeros.
        QTest::newRow("plus sign, zeros, hex, trailing zeros")
            << QByteArray("[wydruk]\r\ncheckwydruknaorg=7\r\nEditX=+007\r\nEditY=$10\r\nEditWsp=0,980\r\n")
            << true << qint64(7) << qint64(16) << 0.98 << QStringList{u"7"_s, u"16"_s, u"0,98"_s};
        QTest::newRow("each value falls back on its own")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=tak\r\nEditX=abc\r\nEditY=3\r\nEditWsp=x\r\n")
            << false << qint64(0) << qint64(3) << 1.0 << QStringList{u"0"_s, u"3"_s, u"1"_s};
        QTest::newRow("scale with a full stop")
            << QByteArray("[Wydruk]\r\nEditWsp=0.98\r\n")
            << false << qint64(0) << qint64(0) << 0.98 << QStringList{u"0"_s, u"0"_s, u"0,98"_s};
        // Shifts in the file must be integers, so -11,4 and -7.6 read as 0. The dialog, by
        // contrast, rounds them when they are typed.
        QTest::newRow("a decimal shift of an older file reads as 0")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=-11,4\r\nEditY=-7.6\r\n")
            << true << qint64(0) << qint64(0) << 1.0 << QStringList{u"0"_s, u"0"_s, u"1"_s};
        // The whole qint64 range reads, and a value past it falls back to 0.
        QTest::newRow("64-bit shift")
            << QByteArray("[Wydruk]\r\nEditX=-9223372036854775808\r\nEditY=99999999999999999999\r\n")
            << false << std::numeric_limits<qint64>::min() << qint64(0) << 1.0
            << QStringList{u"-9223372036854775808"_s, u"0"_s, u"1"_s};
        QTest::newRow("empty values")
            << QByteArray("[Wydruk]\r\nEditX=\r\nEditWsp=\r\n") << false << qint64(0) << qint64(0) << 1.0
            << QStringList{u"0"_s, u"0"_s, u"1"_s};
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, onForm);
        QFETCH(qint64, x);
        QFETCH(qint64, y);
        QFETCH(double, scale);
        QFETCH(QStringList, shown);
        if (!file.isEmpty())
            writeAll(m_path, file);
        // The same whatever the system's decimal separator.
        for (const char *locale : {"pl_PL", "C"}) {
            // Both readers run under each locale, and the scale text is shown with a comma either
            // way.
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            const PrintSettings s = readPrintSettings(m_path);
            QCOMPARE(s.onForm, onForm);
            QCOMPARE(s.shiftX, x);
            QCOMPARE(s.shiftY, y);
            QCOMPARE(s.scaleY, scale);
            const PrintSettingsTexts t = readPrintSettingsTexts(m_path);
            QCOMPARE(t.onForm, onForm);
            QCOMPARE((QStringList{t.x, t.y, t.scale}), shown);
        }
    }

    // Page 2 takes page 1's shift unless the file gives it one of its own;
    // values that cannot be read are named, each once.
    void pageTwoAndUnreadable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("page1");
        QTest::addColumn<QPoint>("page2");
        QTest::addColumn<QStringList>("unreadable");
        QTest::newRow("older file: page 1's")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1,02\r\n")
            << QPoint(10, -5) << QPoint(10, -5) << QStringList();
        QTest::newRow("page 2's own")
            << QByteArray("[Wydruk]\r\nEditX=10\r\nEditY=-5\r\nEditX2=-3\r\nEditY2=4\r\n")
            << QPoint(10, -5) << QPoint(-3, 4) << QStringList();
        QTest::newRow("page 2's X alone")
            << QByteArray("[Wydruk]\r\nEditX=10\r\nEditY=-5\r\nEditX2=7\r\n")
            << QPoint(10, -5) << QPoint(7, -5) << QStringList();
        // Empty or blank page-2 values count as absent, so page 1's shift is used.
        QTest::newRow("page 2 empty: page 1's")
            << QByteArray("[Wydruk]\r\nEditX=10\r\nEditY=-5\r\nEditX2=\r\nEditY2= \r\n")
            << QPoint(10, -5) << QPoint(10, -5) << QStringList();
        // Unreadable values become 0 and are listed in file order, an empty EditWsp included. An
        // unreadable EditY2 gives page 2 a Y of 0, not page 1's 2.
        QTest::newRow("unreadable values named")
            << QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=tak\r\nEditX=-11,4\r\nEditY=2\r\nEditWsp=\r\nEditY2=abc\r\n")
            << QPoint(0, 2) << QPoint(0, 0)
            << QStringList{u"CheckWydrukNaOrg"_s, u"EditX"_s, u"EditWsp"_s, u"EditY2"_s};
    }
    void pageTwoAndUnreadable()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, page1);
        QFETCH(QPoint, page2);
        QFETCH(QStringList, unreadable);
        writeAll(m_path, file);
        const PrintSettings s = readPrintSettings(m_path);
        // forPage picks the shift for a page number. The values are narrowed to int only so they
        // can be compared as a QPoint.
        QCOMPARE(QPoint(int(s.forPage(1).shiftX), int(s.forPage(1).shiftY)), page1);
        QCOMPARE(QPoint(int(s.forPage(2).shiftX), int(s.forPage(2).shiftY)), page2);
        QCOMPARE(s.unreadable, unreadable);
    }

    // The dialog's page-2 fields: a value is written beside the four keys,
    // an empty field removes the key, so page 2 follows page 1 again.
    void pageTwoKeys()
    {
        // Aggregate order: switch, X, Y, scale, page 2's X, page 2's Y. The switch is written as
        // 1.
        writePrintSettings(m_path, {true, u"10"_s, u"-5"_s, u"1,02"_s, u"-3"_s, u"4"_s});
        QCOMPARE(readAll(m_path), QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\n"
                                            "EditWsp=1,02\r\nEditX2=-3\r\nEditY2=4\r\n"));
        QCOMPARE(readPrintSettingsTexts(m_path).x2, u"-3"_s);
        // An empty page-2 X drops the EditX2 key, which then reads back as an empty text.
        writePrintSettings(m_path, {true, u"10"_s, u"-5"_s, u"1,02"_s, u""_s, u"4"_s});
        QCOMPARE(readAll(m_path), QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\n"
                                            "EditWsp=1,02\r\nEditY2=4\r\n"));
        QCOMPARE(readPrintSettingsTexts(m_path).x2, QString());
    }

    // A file that cannot be read prints as if there were none, and says so.
    void unreadableFile()
    {
        // A folder at the file's path makes the file unreadable. The result keeps the defaults and
        // names the file.
        QVERIFY(QDir().mkpath(m_path));
        const PrintSettings s = readPrintSettings(m_path);
        QCOMPARE(s.onForm, false);
        QCOMPARE(s.unreadable, QStringList{u"opcje.ini"_s});
        // The folder must go, or later tests could not write a file at m_path.
        QVERIFY(QDir().rmdir(m_path));
    }

    void writesAsTyped()
    {
        writeAll(m_path, "[Wydruk]\r\nEditWsp=2\r\n[inne]\r\nk=v\r\n");
        // Only four values are given, so page 2's texts are empty and no page-2 keys are written.
        // Existing keys are rewritten in place, new ones are appended to the section, and other
        // sections are kept. Texts are stored as typed, even ones the reader then rejects: abc
        // reads as 0 and 0.98x as scale 1.
        writePrintSettings(m_path, {false, u"abc"_s, u"-5"_s, u"0.98x"_s});
        QCOMPARE(readAll(m_path), QByteArray("[Wydruk]\r\nEditWsp=0.98x\r\nCheckWydrukNaOrg=0\r\nEditX=abc\r\n"
                                            "EditY=-5\r\n[inne]\r\nk=v\r\n"));
        const PrintSettings s = readPrintSettings(m_path);
        QCOMPARE(s.shiftX, 0);
        QCOMPARE(s.shiftY, -5);
        QCOMPARE(s.scaleY, 1.0);
    }

    void newFile()
    {
        writePrintSettings(m_path, {true, u"10"_s, u"-5"_s, u"1,02"_s});
        QCOMPARE(readAll(m_path), QByteArray("[Wydruk]\r\nCheckWydrukNaOrg=1\r\nEditX=10\r\nEditY=-5\r\nEditWsp=1,02\r\n"));
    }

    void unwritableFile()
    {
        // The folder brak is never created, so the write fails with a WriteError naming the full
        // path.
        const QString folder = m_dir.filePath(u"brak"_s);
        const QString path = folder + u"/opcje.ini"_s;
        try {
            writePrintSettings(path, {});
            QFAIL("no error");
        } catch (const WriteError &e) {
            QCOMPARE(e.message(), u"Unable to write to %1"_s.arg(path));
        }
    }
};

QTEST_APPLESS_MAIN(PrintSettingsTest)
#include "print_settings_test.moc"
