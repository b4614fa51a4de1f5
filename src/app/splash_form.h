#pragma once

#include <QPixmap>
#include <QWidget>

// The picture shown while the windows are created: no border, always on top,
// centred on the screen.
class TSplashForm : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashForm(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture drawn once: it is painted before the windows are created
    // and again when the window system shows it.
    QPixmap m_picture;
};
