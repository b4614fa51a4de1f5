/*
 * Drives the main window as a user would. Each fixture builds a fresh window with no recent files,
 * shows it and waits for activation. Children are then found by object name to trigger actions,
 * click buttons or areas, and type into fields. answerModal reaches a dialog that an action runs
 * in a nested event loop.
 */
#include "support/window_fixture.h"

#include "app/banner.h"
#include "core/support/fixtures.h"
#include "files/recent_files.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The user's own configuration (the files last used) is kept in a folder of
// the test run, never in the tester's, and each window starts with none.
TForm1 *makeWindow()
{
    // Static, so the settings folder and test mode are set once per process. The recent-file list
    // is still cleared for every window.
    static QTemporaryDir settings;
    static const bool once = [] {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        return true;
    }();
    Q_UNUSED(once);
    setRecentFiles({});
    return new TForm1;
}

} // namespace

// recorder is declared before window, so the platform is installed before the window exists and
// removed only after it is destroyed.
WindowFixture::WindowFixture() : window(makeWindow())
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
}

WindowFixture::~WindowFixture() = default;

QAction *WindowFixture::action(const QString &name) const
{
    return window->findChild<QAction *>(name);
}

void WindowFixture::trigger(const QString &actionName) const
{
    QAction *a = action(actionName);
    // A missing name ends the whole run with qFatal rather than failing one test.
    if (!a)
        qFatal("no menu entry %s", qPrintable(actionName));
    a->trigger();
}

void WindowFixture::clickArea(const QString &name) const
{
    QWidget *area = window->Panel1->area(name);
    if (!area)
        qFatal("no click area %s", qPrintable(name));
    QTest::mouseClick(area, Qt::LeftButton);
}

void WindowFixture::click(const QString &buttonName) const
{
    auto *b = find<QPushButton>(buttonName);
    if (!b)
        qFatal("no button %s", qPrintable(buttonName));
    QTest::mouseClick(b, Qt::LeftButton);
}

void WindowFixture::leave(const QString &name) const
{
    QWidget *w = find(name);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w, Qt::Key_Tab);
}

void WindowFixture::type(const QString &name, const QString &keys) const
{
    QWidget *w = find(name);
    w->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(w, keys);
}

void WindowFixture::fillValidDeclaration() const
{
    copyPositions(validDeclaration(), window->document());
    // As a declaration just read: nothing unsaved that a command would ask
    // about.
    window->document().setModified(false);
}

int WindowFixture::shownMarker() const
{
    int shown = 0;
    // shown takes the first visible page and becomes -1 on a second: pages 2 and 3 visible give 2,
    // then -1. qMax maps both -1 and none to 0.
    for (int page = 1; page <= 4; ++page)
        if (find<QFrame>(u"Shape_str"_s + QString::number(page))->isVisible())
            shown = shown ? -1 : page;
    return qMax(shown, 0);
}

bool answerModal(const std::function<void(QWidget *)> &answer, const std::function<void()> &action)
{
    auto answered = std::make_shared<bool>(false);
    // The zero-delay timer runs only inside an event loop: a dialog's exec() during action(), or
    // the processEvents() after it. The shared flag lets the lambda report back.
    QTimer::singleShot(0, qApp, [answer, answered] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            *answered = true;
            answer(modal);
        }
    });
    action();
    QCoreApplication::processEvents(); // a dialog that never came: the timer finds none
    return *answered;
}
