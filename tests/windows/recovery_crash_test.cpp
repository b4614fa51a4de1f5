// One real crash: the program is started on a virtual X server, a few
// amounts are typed into it, it is killed with SIGKILL, and the next start
// offers the recovery copy and brings the amounts back.
#include "declaration/declaration.h"
#include "files/declaration_file.h"
#include "files/recovery_copy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the main window's controls are, from its top-left corner: the NIP,
// the banner's "Podatek należny" and position 20 on that page.
const QPoint NipField(94, 169);
const QPoint SecondPageArea(219, 114);
const QPoint Amount20(505, 240);

class VirtualDisplay
{
public:
    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    bool start()
    {
        // Xvfb picks a free display and tells its number. An X server resets
        // when its last client leaves, and refuses connections meanwhile: the
        // killed program is often the last, and the next start would fail.
        m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                                   u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
        if (!m_server.waitForStarted(5000))
            return false;
        while (!m_server.canReadLine())
            if (!m_server.waitForReadyRead(10000))
                return false;
        m_name = u':' + QString::fromLatin1(m_server.readLine().trimmed());
        return true;
    }

    QString name() const { return m_name; }

    // Runs xdotool; its output, trimmed.
    QString xdotool(const QStringList &arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_name);
        p.setProcessEnvironment(env);
        p.start(u"xdotool"_s, arguments);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // The first visible window whose name matches, waiting for it up to a
    // minute: a start on a busy machine (the tests run side by side) can
    // take far longer than on a quiet one.
    QString waitForWindow(const QString &name) const
    {
        for (int i = 0; i < 300; ++i) {
            const QString found = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, name});
            if (!found.isEmpty())
                return found.section(u'\n', 0, 0);
            QTest::qWait(200);
        }
        return {};
    }

    void click(const QString &window, QPoint at) const
    {
        xdotool({u"mousemove"_s, u"--window"_s, window, QString::number(at.x()), QString::number(at.y()),
                 u"click"_s, u"1"_s});
        QTest::qWait(300);
    }

    // Every visible window with its name, for a failure's message.
    QString visibleWindows() const
    {
        QStringList names;
        const QString ids = xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u""_s});
        for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts))
            names.append(u"'"_s + xdotool({u"getwindowname"_s, id}) + u"'"_s);
        return names.join(u", "_s);
    }

    void type(const QString &text) const { xdotool({u"type"_s, u"--delay"_s, u"30"_s, text}); }
    void key(const QString &key) const { xdotool({u"key"_s, key}); }

private:
    QProcess m_server;
    QString m_name;
};

QString copyIn(const QString &folder)
{
    const QStringList copies = QDir(folder).entryList({RecoveryCopy::Prefix + u"*.vat"_s}, QDir::Files);
    return copies.isEmpty() ? QString() : QDir(folder).filePath(copies.constFirst());
}

// What a failure needs to be understood: the program, the windows, the
// folder and the lock files in it.
QString stateOf(const QProcess &program, const VirtualDisplay &display, const QString &folder)
{
    QString state = program.state() == QProcess::NotRunning
        ? u"the program has ended (code %1, %2); "_s.arg(program.exitCode()).arg(program.errorString())
        : u"the program runs; "_s;
    state += u"windows: "_s + display.visibleWindows() + u"; files: "_s;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        state += name + u' ';
        if (name.endsWith(u".lock"_s)) {
            QFile lock(QDir(folder).filePath(name));
            if (lock.open(QIODevice::ReadOnly))
                state += u"("_s + QString::fromUtf8(lock.readAll()).replace(u'\n', u' ') + u") "_s;
        }
    }
    return state;
}

QString amountInCopy(const QString &folder, const QString &name)
{
    const QString copy = copyIn(folder);
    if (copy.isEmpty())
        return {};
    TDeklaracja d;
    try {
        WczytajDeklaracje(d, copy);
    } catch (...) {
        return {};
    }
    return d.text(name);
}

} // namespace

class RecoveryCrashTest : public QObject
{
    Q_OBJECT

    void startProgram(QProcess &program, const QTemporaryDir &home, const VirtualDisplay &display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, display.name());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"HOME"_s, home.path());
        env.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        // What the program decides about the copies shows in the test's
        // output, beside a failure.
        env.insert(u"QT_LOGGING_RULES"_s, u"lorqa.recovery.debug=true"_s);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(home.filePath(u"bin/lorqa"_s), QStringList());
        QVERIFY(program.waitForStarted(10000));
    }

private Q_SLOTS:
    void killedProgramsAmountsComeBack()
    {
        if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()
            || QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            QSKIP("Xvfb and xdotool are needed (scripts/install-deps.sh installs them)");
        VirtualDisplay display;
        QVERIFY(display.start());

        // A copy of the program of its own: a build keeps its files beside
        // the executable, so the copies land in that folder and nowhere else.
        QTemporaryDir home;
        QVERIFY(QDir().mkpath(home.filePath(u"bin"_s)));
        QVERIFY(QFile::copy(QStringLiteral(LORQA_BIN_DIR) + u"/lorqa"_s, home.filePath(u"bin/lorqa"_s)));
        const QString folder = home.filePath(u"bin"_s);

        QProcess first;
        startProgram(first, home, display);
        QString window = display.waitForWindow(u"Lorqa Deklaracja"_s);
        QVERIFY2(!window.isEmpty(), qPrintable(stateOf(first, display, folder)));
        display.click(window, NipField);
        display.type(u"5260001246"_s);
        display.click(window, SecondPageArea); // the cursor goes to position 20
        display.type(u"1500"_s);
        display.key(u"Tab"_s);
        display.type(u"700"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(amountInCopy(folder, u"p_21"_s) == u"700"_s,
                                  qPrintable(stateOf(first, display, folder)), 15000);

        first.kill(); // SIGKILL: nothing runs on the way out
        QVERIFY(first.waitForFinished(5000));
        const QString copy = copyIn(folder);
        QVERIFY(QFile::exists(copy + u".lock"_s)); // left stale by the killed program

        QProcess second;
        startProgram(second, home, display);
        const QString question = display.waitForWindow(u"^Lorqa$"_s);
        QVERIFY2(!question.isEmpty(),
                 qPrintable(u"the question was not asked: "_s + stateOf(second, display, folder)));
        display.xdotool({u"windowfocus"_s, u"--sync"_s, question});
        display.key(u"Return"_s); // "Tak"

        // Typed onto the restored amount, the window's next copy shows both.
        window = display.waitForWindow(u"Lorqa Deklaracja"_s);
        QVERIFY2(!window.isEmpty(), qPrintable(stateOf(second, display, folder)));
        display.click(window, SecondPageArea);
        display.click(window, Amount20);
        display.key(u"End"_s);
        display.type(u"9"_s);
        QTRY_VERIFY2_WITH_TIMEOUT(amountInCopy(folder, u"p_20"_s) == u"15009"_s,
                                  qPrintable(stateOf(second, display, folder)), 15000);
        QCOMPARE(amountInCopy(folder, u"p_21"_s), u"700"_s);
        QCOMPARE(amountInCopy(folder, u"p_1"_s), u"5260001246"_s);
        QCOMPARE(copyIn(folder), copy); // the same copy, now the second program's

        second.kill();
        second.waitForFinished(5000);
    }
};

QTEST_MAIN(RecoveryCrashTest)
#include "recovery_crash_test.moc"
