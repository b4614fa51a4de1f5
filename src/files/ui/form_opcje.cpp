/*
 * Edits the print settings for printing onto a pre-printed form. Each time the program shows the
 * dialog, it loads the settings file into the fields and enables or disables them by the checkbox.
 * OK checks the typed texts through checkTypedSettings and writes the stored form, while Anuluj
 * and Escape leave without writing. Each test sheet button checks the typed values in the same
 * way, prints a sheet through a modal preview and then opens the CalibrationDialog. That dialog's
 * result goes into the page 1 or page 2 fields, depending on m_calibratedPage. The shift fields
 * show their value in millimetres as it is typed and are rounded to whole points when the user
 * leaves them.
 */
#include "files/ui/form_opcje.h"

#include "windows/accessible_controls.h"
#include "windows/command.h"
#include "windows/help_topics.h"
#include "windows/mnemonics.h"
#include "windows/platform.h"
#include "declaration/declaration.h"
#include "printing/print_calibration.h"
#include "declaration/errors.h"
#include "files/print_setting_entry.h"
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
// The minimum width of each number field, in pixels.
constexpr int FieldWidth = 100;

// Created without a parent; the widget is reparented to the dialog once its layout is installed.
QLineEdit *edit(const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMinimumWidth(FieldWidth);
    return e;
}

// No button is a default or auto-default button, so Enter presses none of them; keyPressEvent
// swallows Enter as well.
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
    // The pixmap has the device's pixel count but keeps its logical size: for a 120×120 label at
    // ratio 2 it holds 240×240 pixels and is drawn sharp.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A transparent background lets the group box show around the drawing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(u":/opcje_sheet.svg"_s);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter works in logical units because of the pixel ratio, so the drawing fills the
    // logical rectangle.
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

TFormOpcje::~TFormOpcje()
{
    // A dialog closed by its destruction takes the focus from a field, which
    // then reports its editing finished: by then this is no TFormOpcje.
    for (QLineEdit *field : {EditX, EditY, EditX2, EditY2, EditWsp})
        if (field)
            field->disconnect(this);
}

// The settings path is fixed at construction; setSettingsPath can replace it before the dialog is
// shown.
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
    // A copy of the checkbox's own font, made bold, so that only this control stands out.
    QFont bold = CheckWydrukNaOrg->font();
    bold.setBold(true);
    CheckWydrukNaOrg->setFont(bold);

    EditX = edit(u"EditX"_s);
    EditY = edit(u"EditY"_s);
    EditWsp = edit(u"EditWsp"_s);
    EditX2 = edit(u"EditX2"_s);
    EditY2 = edit(u"EditY2"_s);
    // An empty page 2 field means page 1's value; the placeholder says so.
    for (QLineEdit *e : {EditX2, EditY2})
        e->setPlaceholderText(u"jak strona 1"_s);
    ButtonOK = button(u"ButtonOK"_s, u"&OK"_s);
    ButtonAnuluj = button(u"ButtonAnuluj"_s, u"&Anuluj"_s);
    ButtonTestSheet = button(u"ButtonTestSheet"_s, u"Wydruk &próbny ..."_s);
    ButtonTestSheet2 = button(u"ButtonTestSheet2"_s, u"Wydruk próbny strony &2 ..."_s);

    const auto caption = [](const QString &text, QWidget *buddy = nullptr) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    // Room for the widest value, so that the fields do not move as one types.
    const auto millimetres = [this](const QString &name) {
        auto *l = new QLabel;
        l->setObjectName(name);
        // The four extra pixels add a small margin around the widest text the label can show.
        l->setMinimumWidth(fontMetrics().horizontalAdvance(u"≈ −53,0 mm"_s) + 4);
        return l;
    };
    LabelXmm = millimetres(u"LabelXmm"_s);
    LabelYmm = millimetres(u"LabelYmm"_s);
    LabelX2mm = millimetres(u"LabelX2mm"_s);
    LabelY2mm = millimetres(u"LabelY2mm"_s);

    auto *fields = new QGridLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setHorizontalSpacing(6);
    fields->setVerticalSpacing(4);
    // The checkbox spans all four columns of the grid.
    fields->addWidget(CheckWydrukNaOrg, 0, 0, 1, 4);
    // Each test sheet's button beside the heading of the fields it fills in.
    const auto heading = [&](int row, const QString &text, QPushButton *sheetButton) {
        auto *line = new QHBoxLayout;
        line->addWidget(caption(text));
        line->addStretch(1);
        line->addWidget(sheetButton);
        fields->addLayout(line, row, 0, 1, 4);
    };
    const auto shiftRow = [&](int row, const QString &text, QLineEdit *field, QLabel *mm) {
        fields->addWidget(caption(text, field), row, 0);
        fields->addWidget(field, row, 1);
        fields->addWidget(caption(u"[pkt]"_s), row, 2);
        fields->addWidget(mm, row, 3);
    };
    heading(1, u"Przesunięcie wydruku:"_s, ButtonTestSheet);
    shiftRow(2, u"W poziomie (&X)"_s, EditX, LabelXmm);
    shiftRow(3, u"W pionie (&Y)"_s, EditY, LabelYmm);
    // The scale row has no unit caption and no millimetre label, since it is a factor and not a
    // shift.
    fields->addWidget(caption(u"&Skalowanie (Y]"_s, EditWsp), 4, 0);
    fields->addWidget(EditWsp, 4, 1);
    heading(5, u"Strona 2"_s, ButtonTestSheet2);
    shiftRow(6, u"W po&ziomie (X)"_s, EditX2, LabelX2mm);
    shiftRow(7, u"W pio&nie (Y)"_s, EditY2, LabelY2mm);
    auto *unit = caption(u"1 pkt = 1/96 cala, czyli około 0,26 mm"_s);
    unit->setObjectName(u"LabelUnit"_s);
    fields->addWidget(unit, 8, 0, 1, 4);
    // The empty stretching row 9 pushes the buttons to the bottom of the group.
    fields->setRowStretch(9, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonAnuluj);
    // The stretch after the buttons keeps them at the left.
    buttons->addStretch(1);
    fields->addLayout(buttons, 10, 0, 1, 4);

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
    // The dialog's width without the picture: the group, the gap before the picture and the outer
    // margins.
    const int widthWithoutPicture = GroupBox1->sizeHint().width() + row->spacing()
        + outer->contentsMargins().left() + outer->contentsMargins().right();
    // The excess is how much wider than DesignSize the dialog would be with a square picture as
    // high as the fields. For fields 180 high and 300 of other width it is 300 + 180 − 428 = 52,
    // so side = max(128, 135) = 135, which is the three-quarter floor.
    const int excess = widthWithoutPicture + fieldsHeight - DesignSize.width();
    const int side = std::max(fieldsHeight - std::max(excess, 0), fieldsHeight * 3 / 4);
    Image1 = new QLabel;
    Image1->setObjectName(u"Image1"_s);
    Image1->setFixedSize(side, side);
    // The picture is rendered once, at the pixel ratio the dialog has when it is constructed.
    Image1->setPixmap(sheetPicture(Image1->size(), devicePixelRatioF()));
    row->addWidget(Image1);
    outer->addWidget(GroupBox1);
    // Each dimension is the larger of the layout's need and the design size, and the dialog cannot
    // be resized.
    setFixedSize(sizeHint().expandedTo(DesignSize));

    // The spoken name is the checkbox text with its mnemonic marker removed.
    describeControl(CheckWydrukNaOrg, withoutMnemonic(CheckWydrukNaOrg->text()),
                    u"Drukuje sam tekst, bez rysunku formularza, przesunięty i przeskalowany"_s);
    // How a shift is typed, for the tooltip and a screen reader alike.
    const QString typing = u"; np. -11 albo 3,5, zaokrąglane do całych punktów, od -200 do 200; "
                           "96 punktów to cal"_s;
    describeControl(EditX, u"Przesunięcie wydruku w poziomie (X) w punktach"_s,
                    u"Liczba dodatnia przesuwa w prawo, ujemna w lewo"_s + typing);
    describeControl(EditY, u"Przesunięcie wydruku w pionie (Y) w punktach"_s,
                    u"Liczba dodatnia przesuwa w dół, ujemna w górę"_s + typing);
    describeControl(EditWsp, u"Skalowanie w pionie (Y)"_s,
                    u"1 to brak skalowania; 1,01 rozciąga wydruk w pionie o jeden procent; od 0,5 do 1,5"_s);
    describeControl(EditX2, u"Strona 2: przesunięcie wydruku w poziomie (X) w punktach"_s,
                    u"Puste pole: jak strona 1"_s + typing);
    describeControl(EditY2, u"Strona 2: przesunięcie wydruku w pionie (Y) w punktach"_s,
                    u"Puste pole: jak strona 1"_s + typing);
    describeControl(ButtonOK, u"OK, zapisz opcje wydruku"_s);
    describeControl(ButtonAnuluj, u"Anuluj, zamknij bez zapisywania"_s);
    describeControl(Image1, u"Rysunek: arkusz A4 ze strzałkami przesunięcia X, Y i skalowania"_s);
    describeControl(ButtonTestSheet, u"Wydruk próbny"_s,
                    u"Drukuje arkusz z ramkami pól i dwoma krzyżykami przy wpisanych ustawieniach; "
                    "z pomiaru krzyżyków program wylicza przesunięcia i skalowanie."_s);
    // The test sheet buttons show their long description as a tooltip too.
    ButtonTestSheet->setToolTip(ButtonTestSheet->accessibleDescription());
    describeControl(ButtonTestSheet2, u"Wydruk próbny strony 2"_s,
                    u"Drukuje arkusz z ramkami pól strony 2 i dwoma krzyżykami; z pomiaru krzyżyków "
                    "program wylicza przesunięcia strony 2."_s);
    ButtonTestSheet2->setToolTip(ButtonTestSheet2->accessibleDescription());
    // Each shift field's tooltip is its accessible description, typing rules included.
    for (QLineEdit *e : {EditX, EditY, EditX2, EditY2})
        e->setToolTip(e->accessibleDescription());

    // A single calibration dialog serves both test sheets for the whole life of this dialog.
    m_calibration = new CalibrationDialog(this);
    connect(m_calibration, &CalibrationDialog::settingsComputed, this,
            [this](const PrintSettingsTexts &texts) {
                // A page 2 measurement fills only the page 2 shifts and leaves the shared scale as
                // it is; page 1 fills X, Y and the scale.
                if (m_calibratedPage == 2) {
                    EditX2->setText(texts.x2);
                    EditY2->setText(texts.y2);
                    return;
                }
                EditX->setText(texts.x);
                EditY->setText(texts.y);
                EditWsp->setText(texts.scale);
            });
    const std::pair<QLineEdit *, QLabel *> shown[] = {
        {EditX, LabelXmm}, {EditY, LabelYmm}, {EditX2, LabelX2mm}, {EditY2, LabelY2mm}};
    for (const auto &[field, mm] : shown) {
        // Captured by copy under its own name: clang 14 cannot capture a
        // structured binding.
        connect(field, &QLineEdit::textChanged, mm,
                [label = mm](const QString &text) { label->setText(shiftMillimetresText(text)); });
        // Leaving a shift field shows the value rounded as it will be stored.
        connect(field, &QLineEdit::editingFinished, this, [this, f = field] { showRounded(f); });
    }

    // Tab goes through the checkbox, the fields, OK and Anuluj before reaching the test sheet
    // buttons, even though those buttons sit above the fields.
    setTabOrder(CheckWydrukNaOrg, EditX);
    setTabOrder(EditX, EditY);
    setTabOrder(EditY, EditWsp);
    setTabOrder(EditWsp, EditX2);
    setTabOrder(EditX2, EditY2);
    setTabOrder(EditY2, ButtonOK);
    setTabOrder(ButtonOK, ButtonAnuluj);
    setTabOrder(ButtonAnuluj, ButtonTestSheet);
    setTabOrder(ButtonTestSheet, ButtonTestSheet2);

    // Toggling the checkbox enables or disables the fields and test sheet buttons at once.
    connect(CheckWydrukNaOrg, &QCheckBox::toggled, this, &TFormOpcje::CheckWydrukNaOrgClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormOpcje::ButtonOKClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &TFormOpcje::ButtonAnulujClick);
    connect(ButtonTestSheet, &QPushButton::clicked, this, &TFormOpcje::ButtonTestSheetClick);
    connect(ButtonTestSheet2, &QPushButton::clicked, this, &TFormOpcje::ButtonTestSheet2Click);
}

void TFormOpcje::WczytajOpcje()
{
    // The file is reread every time, so values typed but not saved during an earlier opening are
    // gone.
    const PrintSettingsTexts texts = readPrintSettingsTexts(m_settingsPath);
    CheckWydrukNaOrg->setChecked(texts.onForm);
    EditX->setText(texts.x);
    EditY->setText(texts.y);
    EditWsp->setText(texts.scale);
    EditX2->setText(texts.x2);
    EditY2->setText(texts.y2);
    // Called explicitly because setChecked emits toggled only when the state changes.
    CheckWydrukNaOrgClick();
}

PrintSettingsTexts TFormOpcje::typedTexts() const
{
    // The braces follow the order of PrintSettingsTexts' members: onForm, x, y, scale, x2, y2.
    return {CheckWydrukNaOrg->isChecked(), EditX->text(), EditY->text(), EditWsp->text(),
            EditX2->text(), EditY2->text()};
}

void TFormOpcje::ZapiszOpcje()
{
    // The typed texts are checked here too, because ZapiszOpcje can be called without
    // ButtonOKClick; what is written is the checked entry, not the raw texts.
    const SettingsEntry entry = checkTypedSettings(typedTexts());
    if (!entry.error.isEmpty())
        throw LorqaError(entry.error);
    writePrintSettings(m_settingsPath, entry.stored);
}

void TFormOpcje::showRounded(QLineEdit *field)
{
    // A blank field is left empty, since for page 2 emptiness means page 1's value.
    if (field->text().trimmed().isEmpty())
        return;
    // Text that typedShift cannot read stays as typed, so OK can refuse it and name the field.
    if (const std::optional<qint64> points = typedShift(field->text()))
        field->setText(shiftText(*points));
}

void TFormOpcje::CheckWydrukNaOrgClick()
{
    // Unchecking disables the five fields and both test sheet buttons; OK and Anuluj stay usable.
    const bool onForm = CheckWydrukNaOrg->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{EditX, EditY, EditWsp, EditX2, EditY2, ButtonTestSheet,
                                                       ButtonTestSheet2})
        w->setEnabled(onForm);
}

void TFormOpcje::ButtonOKClick()
{
    // A value the printer could not mean is refused in the program's own
    // box, naming the field; the dialog stays open and nothing is written.
    const SettingsEntry entry = checkTypedSettings(typedTexts());
    if (!entry.error.isEmpty()) {
        platform().showMessage(this, entry.error);
        // entry.field is an object name; when a field with that name exists, it gets the focus
        // with its text selected for retyping.
        if (auto *field = findChild<QLineEdit *>(entry.field)) {
            field->setFocus();
            field->selectAll();
        }
        return;
    }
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
    // Null once the preview has been destroyed, because m_testSheetPreview is a QPointer.
    return m_testSheetPreview.data();
}

void TFormOpcje::ButtonTestSheetClick()
{
    printTestSheet(1);
}

void TFormOpcje::ButtonTestSheet2Click()
{
    printTestSheet(2);
}

void TFormOpcje::printTestSheet(int page)
{
    runCommand(this, [this, page] {
        // The settings as typed, refused as "OK" refuses them and read as
        // printing reads them; the file is not touched until "OK".
        PrintSettingsTexts texts = typedTexts();
        // Forced on, so the values are checked and read as for printing onto the form, whatever
        // the checkbox says.
        texts.onForm = true;
        const SettingsEntry entry = checkTypedSettings(texts);
        if (!entry.error.isEmpty()) {
            platform().showMessage(this, entry.error);
            return;
        }
        // The settings the sheet is printed with are the ones the measurements are later judged
        // against.
        const PrintSettings typed = printSettingsOf(entry.stored);
        auto sheet = std::make_shared<const CalibrationSheet>(typed, page);
        const CalibrationMarks marks = sheet->calibrationMarks();
        // A refusal from testSheetProblem is shown and no sheet is printed.
        if (const QString problem = testSheetProblem(marks, typed); !problem.isEmpty()) {
            platform().showMessage(this, problem);
            return;
        }
        {
            // Modal: the measurements are asked for once the sheet is printed.
            const TDeklaracja nothing;
            const QString title = page == 2 ? u"Wydruk próbny strony 2"_s : u"Wydruk próbny"_s;
            showPreviewModal(std::make_unique<PrintJob>(std::vector<PrintJob::Page>{sheet}, nothing, typed),
                             this, title, u"Lorqa - "_s + title.toLower(), m_testSheetPreview);
        }
        // The page is recorded before the calibration dialog opens, so the settingsComputed
        // handler fills the right fields.
        m_calibratedPage = page;
        m_calibration->start(marks, typed);
        // open() returns at once; the computed settings arrive later through settingsComputed.
        m_calibration->open();
    });
}

void TFormOpcje::FormShow()
{
    // A loading failure is reported by runCommand, and the dialog still opens with the focus on
    // the checkbox.
    runCommand(this, [this] { WczytajOpcje(); });
    CheckWydrukNaOrg->setFocus();
}

void TFormOpcje::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program reloads the settings; a spontaneous show from the
    // window system, such as a restored window, keeps what has been typed.
    if (!event->spontaneous())
        FormShow();
}

void TFormOpcje::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        // F1 with a modifier is passed on to QDialog.
        if (event->modifiers() != Qt::NoModifier) {
            QDialog::keyPressEvent(event);
            return;
        }
        showPrintingOnFormHelp(platform());
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape leaves as "Anuluj" does, nothing saved.
        event->accept();
        ButtonAnulujClick();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter is swallowed because there is no default button to press.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
