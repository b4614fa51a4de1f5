/*
 * Builds a fixed-size white dialog with a picture on the left and a column of small labels placed
 * at absolute positions, some of which act as links. Clickable labels get this dialog as their
 * event filter, and eventFilter turns a left-button release inside one of them into its click
 * handler; each handler opens an address through the platform. After every label has its final
 * font, fitWithinWindow narrows any label that would run past the right edge. The OK button closes
 * the dialog by accepting it.
 */
#include "app/about_form.h"

#include "windows/platform.h"
#include "app/web_links.h"
#include "lorqa_version.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog is fixed at this size, and fitWithinWindow measures every label against its width.
constexpr QSize ClientSize(511, 197);
constexpr QSize PictureSize(300, 200);

// The splash picture at the picture's size; the program's name on white when
// the drawing is missing.
QPixmap programPicture(qreal devicePixelRatio)
{
    // The pixmap is sized in device pixels but paints at the logical size. For example, a ratio of
    // 2 gives 600×400 pixels that draw as 300×200.
    QPixmap pixmap(PictureSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(QPoint(0, 0), PictureSize);
    // If the resource is missing or invalid, the program's name is drawn centred in its place.
    QSvgRenderer renderer(u":/splash.svg"_s);
    if (renderer.isValid()) {
        renderer.render(&painter, area);
    } else {
        QFont font = painter.font();
        font.setPointSize(28);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 51, 102));
        painter.drawText(area, Qt::AlignCenter, u"Lorqa"_s);
    }
    return pixmap;
}

// Narrows a text that would run past the window's right edge, so that it
// stays whole at its place whatever the font.
void fitWithinWindow(QLabel *label)
{
    // The room is from the label's left edge to 3 pixels short of the right edge. For example, a
    // label at x 432 gets 511 − 3 − 432 = 76 pixels.
    const int available = ClientSize.width() - 3 - label->x();
    QFont font = label->font();
    // Stretch steps from 96 down by 2 and stops as soon as the text fits, after at most 14 tries
    // (96, 94, … 70). A label that already fits keeps its font, and one still too wide at 70 stays
    // at 70.
    for (int stretch = 96; label->sizeHint().width() > available && stretch >= 70; stretch -= 2) {
        font.setStretch(stretch);
        label->setFont(font);
    }
    label->adjustSize();
}

// Takes the font by value and returns a 14-point bold copy, leaving the dialog's font untouched.
QFont largeType(QFont font)
{
    font.setPointSize(14);
    font.setBold(true);
    return font;
}

} // namespace

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"AboutForm"_s);
    setWindowTitle(u"O programie ..."_s);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without auto-fill the white Window colour set above would not be painted behind the
    // children.
    setAutoFillBackground(true);
    // Small type, as the window's texts are laid out to fit beside the picture.
    QFont font(u"Arial"_s);
    font.setPointSize(8);
    setFont(font);

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    // Set two pixels up and to the left, so the picture's outer edge is cut off by the window.
    Image1->setGeometry(QRect(QPoint(-2, -2), PictureSize));
    Image1->setPixmap(programPicture(devicePixelRatioF()));
    Image1->setToolTip(shownAddress(makerWebPage()));
    // The picture gets only the hand cursor and the click filter; makeClickable leaves its look
    // unchanged.
    makeClickable(Image1);

    Label6 = addLabel(u"Label6"_s, 310, 6, u"LorqaK(6)"_s);
    // After a font change the label must be resized again, or fitWithinWindow would judge it by
    // its old width.
    Label6->setFont(largeType(font));
    Label6->adjustSize();
    Label1 = addLabel(u"Label1"_s, 432, 12, u"Wersja: "_s + lorqaVersion());
    Label11 = addLabel(u"Label11"_s, 356, 30, u"zaokrąglanie wg zasad z 2006r."_s);
    Label9 = addLabel(u"Label9"_s, 310, 54, u"Pomoc techniczna:"_s);
    Label8 = addLabel(u"Label8"_s, 416, 54, shownAddress(makerSupportMail()));
    makeClickable(Label8);
    Label2 = addLabel(u"Label2"_s, 310, 80, makerName());
    Label2->setFont(largeType(font));
    Label2->adjustSize();
    Label3 = addLabel(u"Label3"_s, 310, 106, makerStreet());
    Label4 = addLabel(u"Label4"_s, 310, 124, makerPostalCodeAndTown());
    Label5 = addLabel(u"Label5"_s, 310, 142, makerTelephone());
    Label7 = addLabel(u"Label7"_s, 310, 160, shownAddress(makerMail()));
    makeClickable(Label7);
    Label10 = addLabel(u"Label10"_s, 310, 178, shownAddress(makerWebPage()));
    makeClickable(Label10);

    // This runs after the larger type and the link underlines are set, so it measures each label
    // in its final font.
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                          Label10, Label11})
        fitWithinWindow(label);

    BitBtn1 = new QPushButton(u"&OK"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    // The button's right edge (433 + 75 = 508) and bottom edge (172 + 23 = 195) stay inside the
    // 511×197 client area.
    BitBtn1->setGeometry(433, 172, 75, 23);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // As the default button, it is pressed by Enter.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutForm::BitBtn1Click);
}

// Creates the label as a child of the dialog, in the dialog's font, and sizes it to its text.
QLabel *TAboutForm::addLabel(const QString &name, int left, int top, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void TAboutForm::makeClickable(QLabel *label)
{
    label->setCursor(Qt::PointingHandCursor);
    // Text links turn blue and underlined and are resized for the changed font; the picture keeps
    // its look.
    if (label != Image1) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
        label->setPalette(palette);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->adjustSize();
    }
    // The dialog watches the label, so the label's mouse events pass through eventFilter first.
    label->installEventFilter(this);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = qobject_cast<QLabel *>(watched);
        // A release counts only if it is the left button and lands inside the label, so dragging
        // off a label before letting go opens nothing. A matched release is consumed even if the
        // label has no handler.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == Image1)
                Image1Click();
            else if (label == Label7)
                Label7Click();
            else if (label == Label8)
                Label8Click();
            else if (label == Label10)
                Label10Click();
            return true;
        }
    }
    // Every other event, including presses, goes on as usual.
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::BitBtn1Click()
{
    accept();
}

void TAboutForm::Image1Click()
{
    openAddress(makerWebPage());
}

void TAboutForm::Label7Click()
{
    openAddress(makerMail());
}

void TAboutForm::Label8Click()
{
    openAddress(makerSupportMail());
}

void TAboutForm::Label10Click()
{
    openAddress(makerWebPage());
}

void TAboutForm::openAddress(const QUrl &address)
{
    // Whether anything opened is not looked at: nothing is reported.
    platform().openUrl(address);
}
