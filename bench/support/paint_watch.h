#pragma once

#include <QApplication>

#include <functional>

// A QApplication that tells when a widget of interest has just been painted:
// after the paint event has been handled, so the time taken includes it.
class PaintWatchingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    // Which widgets count; `painted` runs after each of their paint events.
    std::function<bool(QWidget *)> watched;
    std::function<void()> painted;

    bool notify(QObject *receiver, QEvent *event) override;
};
