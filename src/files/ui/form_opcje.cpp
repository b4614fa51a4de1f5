#include "files/ui/form_opcje.h"

#include "windows/accessible_controls.h"
#include "windows/command.h"
#include "windows/mnemonics.h"
#include "windows/platform.h"
#include "declaration/declaration.h"
#include "printing/print_calibration.h"
#include "files/print_settings.h"
#include "files/program_folder.h"
#include "files/ui/calibration_dialog.h"
#include "printing/calibration_sheet.h"
#include "printing/print_job.h"
#include "printing/ui/print_preview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog's size at the default font; a larger font makes it larger.
constexpr QSize DesignSize(428, 198);
constexpr int FieldWidth = 100;

QLineEdit *edit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMinimumWidth(FieldWidth);
    return e;
}

QPushButton *button(const QString &name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    b->setMinimumWidth(75);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Our picture of the A4 sheet with the X, Y and scaling arrows.
QPixmap sheetPicture(const QSize &size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(u":/opcje_sheet.svg"_s);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

TFormOpcje::TFormOpcje(QWidget *parent)
    : QDialog(parent)
    , m_settingsPath(printSettingsPath())
{
    setObjectName(u"FormOpcje"_s);
    setWindowTitle(u"Opcje"_s);
    setModal(true);

    // Laid out in the user's font: at the default font the dialog has its
    // design size; a larger font makes it as large as its texts need.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    GroupBox1 = new QGroupBox(u"Opcje wydruku"_s);
    GroupBox1->setObjectName(u"GroupBox1"_s);

    CheckWydrukNaOrg = new QCheckBox(u"&Wydruk na orginalnym formularzu"_s);
    CheckWydrukNaOrg->setObjectName(u"CheckWydrukNaOrg"_s);
    QFont bold = CheckWydrukNaOrg->font();
    bold.setBold(true);
    CheckWydrukNaOrg->setFont(bold);

    EditX = edit(u"EditX"_s);
    EditY = edit(u"EditY"_s);
    EditWsp = edit(u"EditWsp"_s);
    ButtonOK = button(u"ButtonOK"_s, u"&OK"_s);
    ButtonAnuluj = button(u"ButtonAnuluj"_s, u"&Anuluj"_s);
    ButtonTestSheet = button(u"ButtonTestSheet"_s, u"Wydruk &próbny ..."_s);

    const auto caption = [](const QString &text, QWidget *buddy = nullptr) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    auto *fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    fields->addWidget(CheckWydrukNaOrg, 0, 0, 1, 3);
    // The test sheet's button beside the heading of the fields it fills in.
    auto *shiftLine = new QHBoxLayout;
    shiftLine->addWidget(caption(u"Przesunięcie wydruku:"_s));
    shiftLine->addStretch(1);
    shiftLine->addWidget(ButtonTestSheet);
    fields->addLayout(shiftLine, 1, 0, 1, 3);
    fields->addWidget(caption(u"W poziomie (&X)"_s, EditX), 2, 0);
    fields->addWidget(EditX, 2, 1);
    fields->addWidget(caption(u"[pkt]"_s), 2, 2);
    fields->addWidget(caption(u"W pionie (&Y)"_s, EditY), 3, 0);
    fields->addWidget(EditY, 3, 1);
    fields->addWidget(caption(u"[pkt]"_s), 3, 2);
    fields->addWidget(caption(u"&Skalowanie (Y]"_s, EditWsp), 4, 0);
    fields->addWidget(EditWsp, 4, 1);
    fields->setRowStretch(5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonAnuluj);
    buttons->addStretch(1);
    fields->addLayout(buttons, 6, 0, 1, 3);

    auto *row = new QHBoxLayout(GroupBox1);
    row->setContentsMargins(8, 2, 2, 2);
    row->setSpacing(6);
    row->addLayout(fields);
    row->addStretch(1);

    // The picture stands inside the group's frame, as high as the fields
    // beside it, or down to three quarters of that where the dialog would
    // otherwise be wider than its design size. (Measured before the picture
    // and the group are placed: a placed widget's size is cached until the
    // dialog is shown.)
    const int fieldsHeight = fields->sizeHint().height();
    const int widthWithoutPicture = GroupBox1->sizeHint().width() + row->spacing()
        + outer->contentsMargins().left() + outer->contentsMargins().right();
    const int excess = widthWithoutPicture + fieldsHeight - DesignSize.width();
    const int side = std::max(fieldsHeight - std::max(excess, 0), fieldsHeight * 3 / 4);
    Image1 = new QLabel;
    Image1->setObjectName(u"Image1"_s);
    Image1->setFixedSize(side, side);
    Image1->setPixmap(sheetPicture(Image1->size(), devicePixelRatioF()));
    row->addWidget(Image1);
    outer->addWidget(GroupBox1);
    setFixedSize(sizeHint().expandedTo(DesignSize));

    describeControl(CheckWydrukNaOrg, withoutMnemonic(CheckWydrukNaOrg->text()),
                    u"Drukuje sam tekst, bez rysunku formularza, przesunięty i przeskalowany"_s);
    describeControl(EditX, u"Przesunięcie wydruku w poziomie (X) w punktach"_s,
                    u"Liczba dodatnia przesuwa w prawo, ujemna w lewo; 96 punktów to cal"_s);
    describeControl(EditY, u"Przesunięcie wydruku w pionie (Y) w punktach"_s,
                    u"Liczba dodatnia przesuwa w dół, ujemna w górę; 96 punktów to cal"_s);
    describeControl(EditWsp, u"Skalowanie w pionie (Y)"_s,
                    u"1 to brak skalowania; 1,01 rozciąga wydruk w pionie o jeden procent"_s);
    describeControl(ButtonOK, u"OK, zapisz opcje wydruku"_s);
    describeControl(ButtonAnuluj, u"Anuluj, zamknij bez zapisywania"_s);
    describeControl(Image1, u"Rysunek: arkusz A4 ze strzałkami przesunięcia X, Y i skalowania"_s);
    describeControl(ButtonTestSheet, u"Wydruk próbny"_s,
                    u"Drukuje arkusz z ramkami pól i dwoma krzyżykami przy wpisanych ustawieniach; "
                    "z pomiaru krzyżyków program wylicza przesunięcia i skalowanie."_s);
    ButtonTestSheet->setToolTip(ButtonTestSheet->accessibleDescription());

    m_calibration = new CalibrationDialog(this);
    connect(m_calibration, &CalibrationDialog::settingsComputed, this,
            [this](const PrintSettingsTexts &texts) {
                EditX->setText(texts.x);
                EditY->setText(texts.y);
                EditWsp->setText(texts.scale);
            });

    setTabOrder(CheckWydrukNaOrg, EditX);
    setTabOrder(EditX, EditY);
    setTabOrder(EditY, EditWsp);
    setTabOrder(EditWsp, ButtonOK);
    setTabOrder(ButtonOK, ButtonAnuluj);
    setTabOrder(ButtonAnuluj, ButtonTestSheet);

    connect(CheckWydrukNaOrg, &QCheckBox::toggled, this, &TFormOpcje::CheckWydrukNaOrgClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOpcje::ButtonOKClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &TFormOpcje::ButtonAnulujClick);
    connect(ButtonTestSheet, &QPushButton::clicked, this, &TFormOpcje::ButtonTestSheetClick);
}

void TFormOpcje::WczytajOpcje()
{
    const PrintSettingsTexts texts = readPrintSettingsTexts(m_settingsPath);
    CheckWydrukNaOrg->setChecked(texts.onForm);
    EditX->setText(texts.x);
    EditY->setText(texts.y);
    EditWsp->setText(texts.scale);
    CheckWydrukNaOrgClick();
}

void TFormOpcje::ZapiszOpcje()
{
    PrintSettingsTexts texts;
    texts.onForm = CheckWydrukNaOrg->isChecked();
    texts.x = EditX->text();
    texts.y = EditY->text();
    texts.scale = EditWsp->text();
    writePrintSettings(m_settingsPath, texts);
}

void TFormOpcje::CheckWydrukNaOrgClick()
{
    const bool onForm = CheckWydrukNaOrg->isChecked();
    EditX->setEnabled(onForm);
    EditY->setEnabled(onForm);
    EditWsp->setEnabled(onForm);
    ButtonTestSheet->setEnabled(onForm);
}

void TFormOpcje::ButtonOKClick()
{
    // A file that cannot be written shows the error and keeps the dialog open.
    if (runCommand(this, [this] { ZapiszOpcje(); }))
        accept();
}

void TFormOpcje::ButtonAnulujClick()
{
    reject();
}

QPrintPreviewDialog *TFormOpcje::testSheetPreview() const
{
    return m_testSheetPreview.data();
}

void TFormOpcje::ButtonTestSheetClick()
{
    runCommand(this, [this] {
        // The settings as typed, read as printing reads them; the file is
        // not touched until "OK".
        const PrintSettings typed = printSettingsOf(
            {true, EditX->text(), EditY->text(), EditWsp->text()});
        auto sheet = std::make_shared<const CalibrationSheet>(typed);
        const CalibrationMarks marks = sheet->calibrationMarks();
        if (const QString problem = testSheetProblem(marks, typed); !problem.isEmpty()) {
            platform().showMessage(this, problem);
            return;
        }
        {
            // Modal: the measurements are asked for once the sheet is printed.
            const TDeklaracja nothing;
            showPreviewModal(std::make_unique<PrintJob>(std::vector<PrintJob::Page>{sheet}, nothing, typed),
                             this, u"Wydruk próbny"_s, u"Lorqa - wydruk próbny"_s, m_testSheetPreview);
        }
        m_calibration->start(marks, typed);
        m_calibration->open();
    });
}

void TFormOpcje::FormShow()
{
    runCommand(this, [this] { WczytajOpcje(); });
    CheckWydrukNaOrg->setFocus();
}

void TFormOpcje::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormOpcje::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
