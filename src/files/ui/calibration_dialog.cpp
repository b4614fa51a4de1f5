/*
 * Asks for the measured positions of the two crosses on a printed test sheet and turns them into
 * print settings. start() has to come before the dialog is shown: it stores the marks and the
 * settings the sheet was printed with, and every later calculation uses them. Each keystroke in
 * any of the four fields runs showResult(), which recomputes result() through calibrate() and
 * shows either the new settings or the refusal. On OK the result is computed once more; a refusal
 * keeps the dialog open, otherwise settingsComputed carries the texts to the caller, and nothing
 * is saved here.
 */
#include "files/ui/calibration_dialog.h"

#include "windows/accessible_controls.h"
#include "windows/help_topics.h"
#include "windows/platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each measurement field takes at most ten characters and has a fixed width; the same hint serves
// as its spoken description and as its tooltip.
QLineEdit *measurementField(QWidget *parent, const QString &name, const QString &spoken,
                            const QString &hint)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(10);
    e->setFixedWidth(70);
    describeControl(e, spoken, hint);
    e->setToolTip(hint);
    return e;
}

QPushButton *dialogButton(QWidget *parent, const QString &name, const QString &text,
                          const QString &spoken, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    describeControl(b, spoken, hint);
    return b;
}

// Where the sheet meant the cross to be, in millimetres from the left and top edges, as given by
// intendedMillimetres for this mark.
QString intendedText(const CalibrationMarks &marks, QPoint mark)
{
    const QPointF mm = intendedMillimetres(marks, mark);
    return u"opis na arkuszu: %1 i %2 mm"_s.arg(millimetresText(mm.x()), millimetresText(mm.y()));
}

} // namespace

CalibrationDialog::CalibrationDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"CalibrationDialog"_s);
    setWindowTitle(u"Wydruk próbny - pomiar"_s);

    auto *intro = new QLabel(u"Zmierz na wydrukowanym arkuszu, ile milimetrów od lewej i od górnej "
                             "krawędzi kartki leżą środki obu krzyżyków, i wpisz te odległości."_s,
                             this);
    intro->setWordWrap(true);

    // All four fields share one hint, because they all take the same kind of value.
    const QString measureHint = u"Zmierzona odległość w milimetrach, np. 25,4."_s;
    EditTopLeft = measurementField(this, u"EditTopLeft"_s,
                                   u"Górny krzyżyk, odległość od lewej krawędzi kartki"_s, measureHint);
    EditTopTop = measurementField(this, u"EditTopTop"_s,
                                  u"Górny krzyżyk, odległość od górnej krawędzi kartki"_s, measureHint);
    EditBottomLeft = measurementField(this, u"EditBottomLeft"_s,
                                      u"Dolny krzyżyk, odległość od lewej krawędzi kartki"_s, measureHint);
    EditBottomTop = measurementField(this, u"EditBottomTop"_s,
                                     u"Dolny krzyżyk, odległość od górnej krawędzi kartki"_s, measureHint);
    LabelTopIntended = new QLabel(this);
    LabelBottomIntended = new QLabel(this);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(u"od lewej [mm]"_s, this), 0, 1);
    grid->addWidget(new QLabel(u"od góry [mm]"_s, this), 0, 2);
    // The buddy is the row's "from the left" field, so the mnemonic lands on the first field of
    // its row.
    auto *topCaption = new QLabel(u"&Górny krzyżyk:"_s, this);
    topCaption->setBuddy(EditTopLeft);
    auto *bottomCaption = new QLabel(u"&Dolny krzyżyk:"_s, this);
    bottomCaption->setBuddy(EditBottomLeft);
    grid->addWidget(topCaption, 1, 0);
    grid->addWidget(EditTopLeft, 1, 1);
    grid->addWidget(EditTopTop, 1, 2);
    grid->addWidget(LabelTopIntended, 1, 3);
    grid->addWidget(bottomCaption, 2, 0);
    grid->addWidget(EditBottomLeft, 2, 1);
    grid->addWidget(EditBottomTop, 2, 2);
    grid->addWidget(LabelBottomIntended, 2, 3);

    LabelResult = new QLabel(this);
    LabelResult->setObjectName(u"LabelResult"_s);
    LabelResult->setWordWrap(true);
    // Room is kept for two lines, so a message that wraps does not change the dialog's height
    // while the user types.
    LabelResult->setMinimumHeight(2 * fontMetrics().lineSpacing());
    LabelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ButtonOK = dialogButton(this, u"ButtonOK"_s, u"&OK"_s, u"OK"_s,
                            u"Wpisuje wyliczone ustawienia w okno Opcje; zapisuje je dopiero "
                            "przycisk OK okna Opcje."_s);
    // As the default button, OK is pressed by Enter in any measurement field.
    ButtonOK->setDefault(true);
    ButtonAnuluj = dialogButton(this, u"ButtonAnuluj"_s, u"&Anuluj"_s, u"Anuluj"_s,
                                u"Zamyka okno bez zmiany ustawień."_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonAnuluj);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(LabelResult);
    layout->addLayout(buttons);
    setMinimumWidth(500);

    // Every keystroke in any field refreshes the result shown below.
    for (QLineEdit *e : {EditTopLeft, EditTopTop, EditBottomLeft, EditBottomTop})
        connect(e, &QLineEdit::textChanged, this, &CalibrationDialog::showResult);
    connect(ButtonOK, &QPushButton::clicked, this, &CalibrationDialog::ButtonOKClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void CalibrationDialog::start(const CalibrationMarks &marks, const PrintSettings &printedWith)
{
    m_marks = marks;
    m_printedWith = printedWith;
    setWindowTitle(marks.page == 2 ? u"Wydruk próbny strony 2 - pomiar"_s : u"Wydruk próbny - pomiar"_s);
    LabelTopIntended->setText(intendedText(marks, marks.top));
    LabelBottomIntended->setText(intendedText(marks, marks.bottom));
    // Clearing a field that is already empty emits no textChanged, so showResult() is called
    // explicitly afterwards.
    for (QLineEdit *e : {EditTopLeft, EditTopTop, EditBottomLeft, EditBottomTop})
        e->clear();
    showResult();
    EditTopLeft->setFocus();
}

CalibrationResult CalibrationDialog::result() const
{
    // Computed afresh from the field texts on every call, in the order top-left, top-top,
    // bottom-left, bottom-top, against the marks and settings stored by start().
    return calibrate(m_marks, m_printedWith,
                     {EditTopLeft->text(), EditTopTop->text(), EditBottomLeft->text(),
                      EditBottomTop->text()});
}

void CalibrationDialog::showResult()
{
    // Before anything is typed the label asks for the measurements instead of showing a refusal
    // about empty fields.
    const bool nothingTyped = EditTopLeft->text().isEmpty() && EditTopTop->text().isEmpty()
                              && EditBottomLeft->text().isEmpty() && EditBottomTop->text().isEmpty();
    if (nothingTyped) {
        LabelResult->setText(u"Wpisz zmierzone odległości obu krzyżyków."_s);
        return;
    }
    const CalibrationResult computed = result();
    if (!computed.error.isEmpty()) {
        LabelResult->setText(computed.error);
        return;
    }
    // For page 2 only the page 2 shifts are new; the scale shown is the one for both pages.
    if (m_marks.page == 2)
        LabelResult->setText(u"Nowe ustawienia strony 2: X = %1 pkt, Y = %2 pkt (skalowanie %3 jak dla obu "
                             "stron)"_s.arg(computed.texts.x2, computed.texts.y2, computed.texts.scale));
    else
        LabelResult->setText(u"Nowe ustawienia: X = %1 pkt, Y = %2 pkt, skalowanie %3"_s.arg(
            computed.texts.x, computed.texts.y, computed.texts.scale));
}

void CalibrationDialog::ButtonOKClick()
{
    // Recomputed rather than taken from the label, so the settings handed over match the fields at
    // the moment of the click.
    const CalibrationResult computed = result();
    if (!computed.error.isEmpty()) {
        platform().showMessage(this, computed.error);
        return;
    }
    // Emitted before accept(), so the receiver fills its fields while this dialog is still open;
    // nothing is written to a file.
    Q_EMIT settingsComputed(computed.texts);
    accept();
}

void CalibrationDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a plain F1 opens the help; every other key, including F1 with a modifier, goes to
    // QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showPrintingOnFormHelp(platform());
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
