#pragma once

#include <QDialog>
#include <QPointer>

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

    // opcje.ini beside the program, unless a test points elsewhere.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }
    QString settingsPath() const { return m_settingsPath; }

    void WczytajOpcje();
    // Throws WriteError when the file cannot be written.
    void ZapiszOpcje();

    QGroupBox *GroupBox1;
    QCheckBox *CheckWydrukNaOrg;
    QLineEdit *EditX;
    QLineEdit *EditY;
    QLineEdit *EditWsp;
    QPushButton *ButtonOK;
    QPushButton *ButtonAnuluj;
    QLabel *Image1;
    // Prints the test sheet with the settings as typed, then asks for the
    // measurements and puts the settings they call for into the fields.
    QPushButton *ButtonTestSheet;

    // The test sheet's preview while it is open, then the dialog asking for
    // the measurements.
    QPrintPreviewDialog *testSheetPreview() const;
    CalibrationDialog *calibrationDialog() const { return m_calibration; }

public Q_SLOTS:
    void CheckWydrukNaOrgClick();
    void ButtonOKClick();
    void ButtonAnulujClick();
    void ButtonTestSheetClick();

protected:
    void showEvent(QShowEvent *event) override;
    // Neither button is the default button: Enter presses nothing. Escape is
    // "Anuluj".
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();

    QString m_settingsPath;
    QPointer<QPrintPreviewDialog> m_testSheetPreview;
    CalibrationDialog *m_calibration;
};
