// Windows of a fixed design size on low screens: a large desktop font makes
// a 1280 x 1024 monitor a screen of 853 x 683 for the program. A window must
// lie whole on it, menu and title bar included, lower than designed (its
// pages scroll); where the design size fits, it is kept.

#include "support/offscreen_screens.h"
#include "support/window_fixture.h"
#include "windows/screen_placement.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The screen the test runs on: 1280 x 1024 at 150 %.
constexpr QSize LowScreen(853, 683);
// The main window's design size, its menu included, and its least height.
constexpr QSize Design(777, 703);
constexpr QSize Minimum(777, 400);

} // namespace

class WindowOnScreenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placed_data()
    {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QRect>("expected"); // the frame's corner, the window's size
        QTest::newRow("150 %") << QRect(QPoint(), LowScreen) << QRect(34, 0, 777, 643);
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << QRect(290, 12, 777, 703);
        QTest::newRow("1366x768 under a panel") << QRect(0, 27, 1366, 741) << QRect(290, 27, 777, 701);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << QRect(247, 140, 777, 703);
        QTest::newRow("a second screen") << QRect(1280, 0, 1366, 768) << QRect(1570, 12, 777, 703);
        QTest::newRow("narrower than the window") << QRect(0, 0, 700, 1024) << QRect(0, 140, 777, 703);
        QTest::newRow("lower than the minimum") << QRect(0, 0, 1280, 300) << QRect(247, 0, 777, 400);
    }
    void placed()
    {
        QFETCH(QRect, free);
        QFETCH(QRect, expected);
        QCOMPARE(placedOnScreen(Design, Minimum, free), expected);
    }

    // The real main window opens on the low screen whole, frame included,
    // its menu on the screen.
    void mainWindowOnALowScreen()
    {
        WindowFixture f;
        const QRect free = f.window->screen()->availableGeometry();
        QCOMPARE(free.size(), LowScreen);
        const QRect outer(f.window->pos(), f.window->size() + WindowFrameAllowance);
        QVERIFY2(free.contains(outer),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
        QVERIFY(f.window->menuBar()->mapToGlobal(QPoint()).y() >= free.top());
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir configDir;
    if (!useOffscreenScreens(configDir.filePath(u"screens.json"_s), {{u"low"_s, QRect(QPoint(), LowScreen)}}))
        return 1;
    QApplication app(argc, argv);
    WindowOnScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_on_screen_test.moc"
