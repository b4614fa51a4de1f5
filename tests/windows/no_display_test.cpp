/*
 * Starts the built lorqa program in an environment with no display. It checks that the program
 * exits normally with code 1 and writes a Polish message to standard error that also names
 * DISPLAY.
 */
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The program started where there is no screen to show its windows on.
class NoDisplayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysSoInPolish()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three variables are removed, so the child sees neither a display server nor a forced
        // Qt platform.
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            env.remove(name);
        QProcess lorqa;
        lorqa.setProcessEnvironment(env);
        lorqa.start(QStringLiteral(LORQA_BIN_DIR "/lorqa"), {});
        QVERIFY(lorqa.waitForFinished(60000));
        QCOMPARE(lorqa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lorqa.exitCode(), 1);
        const QString err = QString::fromUtf8(lorqa.readAllStandardError());
        QVERIFY2(err.contains(u"brak ekranu"_s) && err.contains(u"DISPLAY"_s), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
