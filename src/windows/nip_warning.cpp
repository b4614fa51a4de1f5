/*
 * Shows a red warning beside a NIP field when its check digit fails, and takes it away again. The
 * check runs when FieldExits reports that the field was left; while typing, the warning is only
 * ever cleared, so it never appears in the middle of an edit. setWarning is the single place that
 * changes state: it keeps the text, the visibility, the field's accessible description and the
 * changed signal in step. withNipWarning lays out a fixed-width field followed by its warning.
 */
#include "windows/nip_warning.h"

#include "declaration/nip_check.h"
#include "windows/accessible_controls.h"
#include "windows/field_exits.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

NipWarning::NipWarning(QWidget *field, QWidget *parent)
    : QWidget(parent), m_field(field), m_fieldDescription(field->accessibleDescription())
{
    setObjectName(u"NipWarning"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 0, 0);
    row->setSpacing(4);
    auto *icon = new QLabel;
    const int side = fontMetrics().height();
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    icon->setAccessibleName(u"Ostrzeżenie"_s);
    m_text = new QLabel;
    m_text->setObjectName(u"NipWarningText"_s);
    m_text->setTextFormat(Qt::PlainText);
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_text->setPalette(pal);
    row->addWidget(icon);
    row->addWidget(m_text);
    // Hidden until the first failed check.
    hide();

    (new FieldExits(this))->onExit(field, [this] { check(); });
    // Typing that mends the NIP takes the warning away at once; a new
    // warning waits until the field is left.
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    // A non-editable combo box has no line edit, so it gets no clearing while typing.
    if (auto *box = qobject_cast<QComboBox *>(field))
        edit = box->lineEdit();
    if (edit)
        connect(edit, &QLineEdit::textEdited, this, [this] {
            // Clears only; it never sets a warning.
            if (!m_warning.isEmpty() && !nipCheckDigitFails(fieldText()))
                setWarning(QString());
        });
}

QString NipWarning::fieldText() const
{
    if (auto *edit = qobject_cast<QLineEdit *>(m_field))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(m_field))
        return box->currentText();
    return {};
}

void NipWarning::check()
{
    setWarning(nipCheckDigitFails(fieldText()) ? NipCheckDigitWarning : QString());
}

void NipWarning::setWarning(const QString &warning)
{
    // An unchanged warning changes nothing, so leaving the field repeatedly does not emit again.
    if (warning == m_warning)
        return;
    m_warning = warning;
    m_text->setText(warning);
    setVisible(!warning.isEmpty());
    // The warning replaces the field's description, so screen readers announce it with the field.
    setAccessibleDescriptionOf(m_field, warning.isEmpty() ? m_fieldDescription : warning);
    Q_EMIT changed(warning);
}

QBoxLayout *withNipWarning(QWidget *field)
{
    // The NIP keeps its width, so that the warning has room beside it.
    constexpr int NipWidth = 170;
    auto *line = new QHBoxLayout;
    field->setFixedWidth(NipWidth);
    line->addWidget(field);
    line->addWidget(new NipWarning(field));
    line->addStretch(1);
    return line;
}
