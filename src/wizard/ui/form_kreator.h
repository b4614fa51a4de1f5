#pragma once

#include "wizard/wizard_navigation.h"
#include "wizard/wizard_record.h"

#include <QDialog>

class DocumentBinder;
class FieldExits;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The wizard: a modal window of nine pages that leads through one
// declaration, shows only the pages and groups the user's answers call for,
// computes at fixed steps, and hands the declaration to the main window (and
// may save it). Its controls, named like the main window's, show a
// declaration of its own (WizardDeclaration), on which the core's rules run.
class TFormKreator : public QDialog
{
    Q_OBJECT

public:
    // `mainDocument` receives the declaration when the wizard finishes; it
    // must outlive the wizard.
    TFormKreator(TDeklaracja &mainDocument, QWidget *parent = nullptr);
    ~TFormKreator() override;

    // The wizard's own declaration, which its controls show.
    WizardDeclaration &document() { return m_document; }
    int currentPage() const { return m_state.page; }

    QStackedWidget *PageControl1 = nullptr;
    QPushButton *ButtonAnuluj = nullptr;
    QPushButton *ButtonLast = nullptr;
    QPushButton *ButtonNext = nullptr;
    QLabel *LabelCaptionPath = nullptr;
    QLabel *LabelPath = nullptr;
    QRadioButton *RadioP_7_1 = nullptr;
    QRadioButton *RadioP_7_2 = nullptr;

public Q_SLOTS:
    void ButtonNextClick();
    void ButtonLastClick();
    void ButtonAnulujClick();
    void ButtonLoadClick();
    void ButtonLoadDaneClick();
    void ButtonSaveDaneClick();

    // Every opening starts afresh.
    void FormShow();
    // The finishing step: the hand-over, the save question, closing. False
    // when it could not finish (no NIP).
    bool ZakonczKreator();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildPages();
    void connectRules();
    void showPage(int page);
    void applyState(const WizardState &state);
    void TabSheet4Show();
    void TabSheet6Show();
    void TabSheet7Show();
    void runExitRule(const QString &name);
    // A button acts only after the rule of the field the user is leaving.
    void leaveField();

    TDeklaracja &m_mainDocument;
    WizardDeclaration m_document;
    DocumentBinder *m_binder = nullptr;
    WizardState m_state;
    FieldExits *m_exits = nullptr;
};
