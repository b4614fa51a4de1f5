#pragma once

#include <QList>
#include <QRect>
#include <QString>

// Screens of chosen sizes for a test's offscreen platform, instead of its one
// screen of 800 x 600: writes Qt's screen description into `configPath` and
// asks for it in QT_QPA_PLATFORM. Call before the QApplication is made.
struct OffscreenScreen
{
    QString name;
    QRect geometry;
};
bool useOffscreenScreens(const QString &configPath, const QList<OffscreenScreen> &screens);
