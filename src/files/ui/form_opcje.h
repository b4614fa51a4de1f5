#pragma once

#include <QDialog>
#include <QPointer>

#include "files/print_settings.h"

class CalibrationDialog;
class QCheckBox;
class QPrintPreviewDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The print options dialog "Opcje": whether the declaration is printed onto
// a pre-printed form, and the shifts and vertical scale for that. It shows
// opcje.ini afresh each time it opens and writes it only on "OK".
class TFormOpcje : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOpcje(QWidget *parent = nullptr);
    ~TFormOpcje() override;

    // opcje.ini beside the program, unless a test points elsewhere.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    QString settingsPath() const { return m_settingsPath; }

    void WczytajOpcje();
    // Writes the fields, shifts rounded to whole points. Throws LorqaError
    // with the refusal when a field cannot be stored (nothing is written
    // then), WriteError when the file cannot be written.
    void ZapiszOpcje();

    QGroupBox *GroupBox1;
    QCheckBox *CheckWydrukNaOrg;
    QLineEdit *EditX;
    QLineEdit *EditY;
    QLineEdit *EditWsp;
    // Page 2's own shift; empty: page 1's.
    QLineEdit *EditX2;
    QLineEdit *EditY2;
    // Each shift in millimetres beside its field, as typed.
    QLabel *LabelXmm;
    QLabel *LabelYmm;
    QLabel *LabelX2mm;
    QLabel *LabelY2mm;
    QPushButton *ButtonOK;
    QPushButton *ButtonAnuluj;
    QLabel *Image1;
    // Prints the test sheet with the settings as typed, then asks for the
    // measurements and puts the settings they call for into the fields.
    QPushButton *ButtonTestSheet;
    // The same for page 2: the measurement fills page 2's fields.
    QPushButton *ButtonTestSheet2;

    // The test sheet's preview while it is open, then the dialog asking for
    // the measurements.
    QPrintPreviewDialog *testSheetPreview() const;
    CalibrationDialog *calibrationDialog() const { return m_calibration; }

public Q_SLOTS:
    void CheckWydrukNaOrgClick();
    void ButtonOKClick();
    void ButtonAnulujClick();
    void ButtonTestSheetClick();
    void ButtonTestSheet2Click();

protected:
    void showEvent(QShowEvent *event) override;
    // Neither button is the default button: Enter presses nothing. Escape is
    // "Anuluj". F1 opens the help on printing onto the form.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    PrintSettingsTexts typedTexts() const;
    void printTestSheet(int page);
    // A shift field left: its value rounded to whole points, as it will be stored.
    void showRounded(QLineEdit *field);

    QString m_settingsPath;
    QPointer<QPrintPreviewDialog> m_testSheetPreview;
    CalibrationDialog *m_calibration;
    int m_calibratedPage = 1;
};
