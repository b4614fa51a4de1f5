/*
 * Implements FieldAccess over a widget tree. Each name is checked against the position table or
 * the extra names, looked up once below the root and cached. Each accessor then casts the control
 * to the one kind it accepts and throws std::logic_error for any other. Choices registered with
 * mapChoice bypass the control lookup entirely. Text-set rules run only after setText, so typing
 * never triggers them.
 */
#include "windows/widget_fields.h"

#include "windows/position_changes.h"

#include "declaration/positions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

namespace {

[[noreturn]] void noSuchControl(const QString &name)
{
    // A name outside the table, or a kind asked the wrong way, is a fault of
    // the program, not of the user's input.
    throw std::logic_error("no such control of that kind: " + name.toStdString());
}

QComboBox *fixedList(QWidget *w)
{
    auto *box = qobject_cast<QComboBox *>(w);
    // An editable combo box holds a text, so it is no fixed list and yields nullptr.
    return box && !box->isEditable() ? box : nullptr;
}

} // namespace

WidgetFields::WidgetFields(QWidget *root, QStringList extraNames)
    : m_root(root)
    , m_extraNames(extraNames.begin(), extraNames.end())
{
}

QWidget *WidgetFields::control(const QString &name) const
{
    // Only found controls are cached, so a missing name is checked again, and throws again, on
    // each call.
    if (QWidget *cached = m_controls.value(name))
        return cached;
    if (!findPosition(name) && !m_extraNames.contains(name))
        noSuchControl(name);
    // Once the root is destroyed, the QPointer is null and every uncached name throws.
    QWidget *w = m_root ? m_root->findChild<QWidget *>(name) : nullptr;
    if (!w)
        noSuchControl(name);
    m_controls.insert(name, w);
    return w;
}

QString WidgetFields::text(const QString &name) const
{
    QWidget *w = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *box = qobject_cast<QComboBox *>(w); box && box->isEditable())
        return box->currentText();
    noSuchControl(name);
}

void WidgetFields::setText(const QString &name, const QString &value)
{
    QWidget *w = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(value);
    else if (auto *box = qobject_cast<QComboBox *>(w); box && box->isEditable())
        box->setEditText(value);
    else
        noSuchControl(name);
    // Runs after the control is set, so the control's own textChanged slots have already run.
    if (const auto rule = m_textSetRules.constFind(name); rule != m_textSetRules.cend())
        (*rule)();
}

int WidgetFields::index(const QString &name) const
{
    // A mapped choice takes precedence over any control of the same name.
    if (const auto c = m_choices.constFind(name); c != m_choices.cend())
        return c->get();
    QComboBox *box = fixedList(control(name));
    if (!box)
        noSuchControl(name);
    return box->currentIndex();
}

void WidgetFields::setIndex(const QString &name, int index)
{
    if (const auto c = m_choices.constFind(name); c != m_choices.cend()) {
        c->set(index);
        return;
    }
    QComboBox *box = fixedList(control(name));
    if (!box)
        noSuchControl(name);
    // Outside the list nothing is chosen.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

bool WidgetFields::isChecked(const QString &name) const
{
    auto *box = qobject_cast<QCheckBox *>(control(name));
    if (!box)
        noSuchControl(name);
    return box->isChecked();
}

void WidgetFields::setChecked(const QString &name, bool checked)
{
    auto *box = qobject_cast<QCheckBox *>(control(name));
    if (!box)
        noSuchControl(name);
    // Setting the mark the box already holds emits nothing, so no rule runs.
    box->setChecked(checked); // the box's rule runs through toggled
}

void WidgetFields::onMarkChanged(const QString &name, std::function<void(bool)> rule)
{
    auto *box = qobject_cast<QCheckBox *>(control(name));
    if (!box)
        noSuchControl(name);
    // The box is the context, so the rule ends with it; several rules for one name all run.
    QObject::connect(box, &QCheckBox::toggled, box, std::move(rule));
}

void WidgetFields::onTextSet(const QString &name, std::function<void()> rule)
{
    control(name); // a name without a field is a fault of the program
    // One rule per name: a second call replaces the first.
    m_textSetRules.insert(name, std::move(rule));
}

void WidgetFields::onAnyPositionChange(const std::function<void()> &rule)
{
    // The root is also the context; with no root, watchPositions returns and nothing is watched.
    watchPositions(m_root, m_root, rule);
}

void WidgetFields::mapChoice(const QString &name, std::function<int()> get, std::function<void(int)> set)
{
    // The name is not checked against the table or the controls.
    m_choices.insert(name, Choice{std::move(get), std::move(set)});
}
