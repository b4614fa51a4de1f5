// The entry rules of the main window's fields: key filters, the rules that
// run when a field is left, the Tak/Nie pairs and the surplus-copy buttons.
#include "app/main_window.h"

#include "windows/command.h"
#include "windows/document_binder.h"
#include "windows/field_exits.h"
#include "windows/nip_warning.h"
#include "windows/entry_guard.h"
#include "windows/platform.h"
#include "declaration/calculation.h"
#include "declaration/entry_rules.h"
#include "declaration/positions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

void TForm1::connectRules()
{
    // The length limit counts against typing and pasting only; a text set by
    // the program (from a file) is kept whole, which QLineEdit's own limit
    // would cut.
    for (const Position &p : positions())
        if (const std::optional<KeyRule> rule = keyRuleOf(p))
            guardEntry(findChild<QLineEdit *>(p.name), *rule);
    const std::pair<const char16_t *, void (TForm1::*)()> exitRules[] = {
        {u"p_4", &TForm1::p_4Exit},   {u"p_17", &TForm1::p_17Exit}, {u"p_25", &TForm1::p_25Exit},
        {u"p_27", &TForm1::p_27Exit}, {u"p_29", &TForm1::p_29Exit}, {u"p_76", &TForm1::p_76Exit},
    };
    auto *exits = new FieldExits(this);
    for (const auto &exitRule : exitRules) {
        const auto handler = exitRule.second; // clang 14 cannot capture a structured binding
        exits->onExit(findChild<QWidget *>(QString::fromUtf16(exitRule.first)),
                      [this, handler] { (this->*handler)(); });
    }

    // The warning of a wrong NIP stands beside p_1 and, while it lasts, in
    // the status bar, where the hints of other fields do not hide it. A NIP
    // that the program sets (a file loaded, the wizard's declaration) is
    // checked at once.
    auto *nipWarning = findChild<NipWarning *>(u"NipWarning"_s);
    auto *nipStatus = new QLabel;
    nipStatus->setObjectName(u"NipStatusWarning"_s);
    nipStatus->setTextFormat(Qt::PlainText);
    nipStatus->setStyleSheet(u"color: rgb(160, 0, 0); padding: 0 6px;"_s);
    nipStatus->hide();
    statusBar()->addPermanentWidget(nipStatus);
    connect(nipWarning, &NipWarning::changed, nipStatus, [nipStatus](const QString &warning) {
        nipStatus->setText(warning);
        nipStatus->setVisible(!warning.isEmpty());
    });
    m_binder->onProgramChange(u"p_1"_s, [nipWarning] { nipWarning->check(); });

    const std::pair<const char16_t *, void (TForm1::*)()> boxes[] = {
        {u"p_70_1", &TForm1::p_70_1Click},
        {u"p_70_2", &TForm1::p_70_2Click},
        {u"p_71_1", &TForm1::p_71_1Click},
        {u"p_71_2", &TForm1::p_71_2Click},
    };
    // The pair rule itself is the declaration's; a click runs it again,
    // which finds nothing left to do.
    for (const auto &[name, handler] : boxes)
        connect(findChild<QCheckBox *>(QString::fromUtf16(name)), &QCheckBox::clicked, this, handler);

    const std::pair<const char16_t *, void (TForm1::*)()> copies[] = {
        {u"BitBtn9", &TForm1::BitBtn9Click},
        {u"BitBtn16", &TForm1::BitBtn16Click},
        {u"BitBtn3", &TForm1::BitBtn3Click},
        {u"BitBtn10", &TForm1::BitBtn10Click},
        {u"BitBtn11", &TForm1::BitBtn11Click},
    };
    for (const auto &[name, handler] : copies)
        connect(findChild<QPushButton *>(QString::fromUtf16(name)), &QPushButton::clicked, this, handler);
}

void TForm1::p_4Exit() { leaveQuarter(this, m_document); }

void TForm1::p_17Exit()
{
    runCommand(this, [this] { copyTownToPostOffice(m_document); });
}

void TForm1::rateRowExit(const QString &base)
{
    runCommand(this, [this, base] { fillRateRowTax(m_document, *rateRowOfBase(base)); });
}

void TForm1::p_25Exit() { rateRowExit(u"p_25"_s); }
void TForm1::p_27Exit() { rateRowExit(u"p_27"_s); }
void TForm1::p_29Exit() { rateRowExit(u"p_29"_s); }

void TForm1::p_76Exit()
{
    if (isValidDate(m_document.text(u"p_76"_s)))
        return;
    platform().showMessage(this, u"Niepawidłowa data."_s);
    QWidget *date = findChild<QWidget *>(u"p_76"_s);
    // The field may be on a page that is being hidden; it cannot take the
    // focus then.
    if (date->isVisible())
        date->setFocus(Qt::OtherFocusReason);
}

void TForm1::pairClicked(const QString &name)
{
    applyPairRule(m_document, name, m_document.isChecked(name));
}

void TForm1::p_70_1Click() { pairClicked(u"p_70_1"_s); }
void TForm1::p_70_2Click() { pairClicked(u"p_70_2"_s); }
void TForm1::p_71_1Click() { pairClicked(u"p_71_1"_s); }
void TForm1::p_71_2Click() { pairClicked(u"p_71_2"_s); }

void TForm1::copySurplusOf(const QString &button)
{
    for (const SurplusCopyButton &b : surplusCopyButtons())
        if (b.name == button)
            copySurplus(m_document, b);
}

void TForm1::BitBtn9Click() { copySurplusOf(u"BitBtn9"_s); }
void TForm1::BitBtn16Click() { copySurplusOf(u"BitBtn16"_s); }
void TForm1::BitBtn3Click() { copySurplusOf(u"BitBtn3"_s); }
void TForm1::BitBtn10Click() { copySurplusOf(u"BitBtn10"_s); }
void TForm1::BitBtn11Click() { copySurplusOf(u"BitBtn11"_s); }
