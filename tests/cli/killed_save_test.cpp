#include "core/support/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

// A save killed at any moment leaves the old file or the new one, whole: the
// tool computes a large declaration into itself and is killed part way, once
// as it runs and once with its writes slowed, the kill timed on the write.
class KilledSaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_old;
    QByteArray m_new;
    qint64 m_fullRunMs = 0;
    qint64 m_writeMs = 0;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void startCalc(QProcess &p, const QString &file)
    {
        p.start(QStringLiteral(LORQA_BIN_DIR) + u"/lorqa-cli"_s, {u"calc"_s, file, file});
    }

    // The tool with every write to a file slowed and cut into small pieces
    // (slow_writes.cpp), so that a save lasts long enough to be killed in.
    static void startSlowCalc(QProcess &p, const QString &file)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LD_PRELOAD"_s, QStringLiteral(LORQA_SLOW_WRITES));
        // The sanitizers' runtime would refuse to come after the preloaded one.
        env.insert(u"ASAN_OPTIONS"_s, env.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        p.setProcessEnvironment(env);
        p.setReadChannel(QProcess::StandardError);
        startCalc(p, file);
    }

    // Waits until the slowed tool starts writing its file.
    static bool waitForWriting(QProcess &p)
    {
        QByteArray said;
        while (!said.contains("slow-writes: writing")) {
            if (!p.waitForReadyRead(60000))
                return false;
            said += p.readAllStandardError();
        }
        return true;
    }

    // Saves into a copy of the old file, killed `ms` after the tool started
    // or, slowed, after it started writing; then the file is the old one or
    // the new one, whole.
    void killSave(bool slowed, qint64 ms)
    {
        const QString file = path(u"deklaracja.vat"_s);
        writeAll(file, m_old);
        QProcess p;
        if (slowed) {
            startSlowCalc(p, file);
            QVERIFY(waitForWriting(p));
        } else {
            startCalc(p, file);
            QVERIFY(p.waitForStarted());
        }
        QThread::msleep(quint64(ms));
        p.kill();
        QVERIFY(p.waitForFinished(60000));
        const QByteArray now = readAll(file);
        QVERIFY2(now == m_old || now == m_new,
                 qPrintable(u"%1 bytes, neither the old file nor the new one"_s.arg(now.size())));
        // Nor does a killed save leave a half-written temporary file beside
        // it, which the user would find in the folder of his declarations.
        const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, (QStringList{u"deklaracja.vat"_s, u"wzor.vat"_s}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A declaration that the calculation changes (the tax of 25), with
        // some 4 MiB of keys of another program that a save keeps: a write
        // that the slowed runs cut into some 256 pieces, small enough for the
        // sanitizer build.
        m_old = "[dane]\r\n1_NIP=1234563218\r\n4_Kwarta\xb3=3\r\n5_Rok=2011\r\n"
                "[liczby]\r\n25=100\r\n[notatki]\r\n";
        for (int i = 0; m_old.size() < 4 * 1024 * 1024; ++i)
            m_old += "notatka" + QByteArray::number(i) + "=zapisana przez inny program\r\n";
        writeAll(path(u"wzor.vat"_s), m_old);

        // The new file, from a run that is not disturbed.
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        startCalc(p, path(u"wzor.vat"_s));
        QVERIFY(p.waitForFinished(120000));
        m_fullRunMs = clock.elapsed();
        QCOMPARE(p.exitCode(), 0);
        m_new = readAll(path(u"wzor.vat"_s));
        QVERIFY(m_new != m_old);
        QVERIFY(m_new.contains("\r\n26=5\r\n"));

        // How long the slowed write lasts, and that it writes the same file.
        const QString slowed = path(u"deklaracja.vat"_s);
        writeAll(slowed, m_old);
        QProcess q;
        startSlowCalc(q, slowed);
        QVERIFY(waitForWriting(q));
        clock.restart();
        QVERIFY(q.waitForFinished(120000));
        m_writeMs = clock.elapsed();
        QCOMPARE(q.exitCode(), 0);
        QCOMPARE(readAll(slowed), m_new);
    }

    // Killed after a tenth, two tenths, ... of a full run.
    void killedPartWay_data()
    {
        QTest::addColumn<int>("tenths");
        for (int t = 0; t <= 12; ++t)
            QTest::addRow("after %d/10 of a run", t) << t;
    }
    void killedPartWay()
    {
        QFETCH(int, tenths);
        killSave(false, m_fullRunMs * tenths / 10);
    }

    // Killed while it writes the file: at its first piece, after a tenth of
    // the write, two tenths, ...
    void killedWhileWriting_data()
    {
        QTest::addColumn<int>("tenths");
        for (int t = 0; t <= 9; ++t)
            QTest::addRow("after %d/10 of the write", t) << t;
    }
    void killedWhileWriting()
    {
        QFETCH(int, tenths);
        killSave(true, m_writeMs * tenths / 10);
    }
};

QTEST_MAIN(KilledSaveTest)
#include "killed_save_test.moc"
