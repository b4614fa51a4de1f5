#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

// The warning that stands beside a NIP field whose check digit does not
// match. It is checked when the user leaves the field and whenever the
// window calls check() (after the program set the field, as a file loaded);
// it goes as soon as the text typed no longer fails. It blocks nothing and
// changes nothing. While it is shown, the field's accessible description
// is the warning, so that a screen reader says it too.
class NipWarning : public QWidget
{
    Q_OBJECT

public:
    // `field` is a line edit or an editable list; the warning does not own it.
    explicit NipWarning(QWidget *field, QWidget *parent = nullptr);

    // Shows or hides the warning for the field's text as it is now.
    void check();

    // The warning shown, or the empty text.
    QString warning() const { return m_warning; }

Q_SIGNALS:
    // The warning shown now, empty when it went.
    void changed(const QString &warning);

private:
    QString fieldText() const;
    void setWarning(const QString &warning);

    QWidget *m_field;
    QLabel *m_text;
    QString m_warning;
    QString m_fieldDescription; // the field's own description, put back
};

// The NIP field at its fixed width with its warning to the right, as both
// windows lay them out.
QBoxLayout *withNipWarning(QWidget *field);
