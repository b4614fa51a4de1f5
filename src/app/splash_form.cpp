/*
 * Renders the splash SVG once into a pixmap at the window's pixel ratio, and each paint then only
 * copies that pixmap.
 */
#include "app/splash_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

using namespace Qt::Literals::StringLiterals;

TSplashForm::TSplashForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"SplashForm"_s);
    setFixedSize(300, 200);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TSplashForm::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.devicePixelRatio() != ratio) {
        // At ratio 2 the fixed 300 by 200 window gets a 600 by 400 pixmap, so the picture stays
        // sharp on a scaled screen.
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter onPicture(&m_picture);
        QSvgRenderer(u":/splash.svg"_s).render(&onPicture, QRectF(rect()));
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}
