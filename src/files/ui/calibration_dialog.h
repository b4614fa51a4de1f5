#pragma once

#include "printing/print_calibration.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks where the two crosses of the test sheet came out on the paper and
// works out the settings that put them where they belong. It shows them as
// they are typed and hands them over on "OK"; nothing is written here.
class CalibrationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalibrationDialog(QWidget *parent = nullptr);

    // Empties the fields and shows where the marks of a sheet printed with
    // `printedWith` belong; the caller shows the dialog.
    void start(const CalibrationMarks &marks, const PrintSettings &printedWith);

    // The settings for the measurements as typed, or why there are none.
    CalibrationResult result() const;

    QLabel *LabelTopIntended;
    QLabel *LabelBottomIntended;
    QLineEdit *EditTopLeft;
    QLineEdit *EditTopTop;
    QLineEdit *EditBottomLeft;
    QLineEdit *EditBottomTop;
    QLabel *LabelResult;
    QPushButton *ButtonOK;
    QPushButton *ButtonAnuluj;

Q_SIGNALS:
    void settingsComputed(const PrintSettingsTexts &texts);

public Q_SLOTS:
    void ButtonOKClick();

protected:
    // F1 opens the help on printing onto the form.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showResult();

    CalibrationMarks m_marks;
    PrintSettings m_printedWith;
};
