#include "wizard/ui/form_kreator.h"

#include "declaration/calculation.h"
#include "declaration/entry_rules.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "files/document_files.h"
#include "windows/document_binder.h"
#include "wizard/ui/wizard_pages.h"
#include "wizard/wizard_files.h"
#include "wizard/wizard_record.h"
#include "wizard/wizard_rules.h"
#include "declaration/accessible_names.h"
#include "windows/accessible_controls.h"
#include "windows/command.h"
#include "windows/field_exits.h"
#include "windows/justification_memo.h"
#include "windows/file_dialogs.h"
#include "windows/help_topics.h"
#include "windows/mnemonics.h"
#include "windows/nip_warning.h"
#include "windows/entry_guard.h"
#include "windows/platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList FieldsWithExitRule = {u"p_4"_s, u"p_25"_s, u"p_27"_s, u"p_29"_s, u"p_56"_s, u"p_57"_s};

QStringList extraNames()
{
    QStringList names = WizardQuestionNames;
    names.append(CashRegistersTyped);
    return names;
}

// The period on opening: the quarter before the current one, which is the
// one a declaration is usually filed for.
std::pair<int, int> previousQuarter(const QDate &today)
{
    const int quarter = (today.month() - 1) / 3 + 1;
    return quarter == 1 ? std::pair{4, today.year() - 1} : std::pair{quarter - 1, today.year()};
}

} // namespace

TFormKreator::TFormKreator(TDeklaracja &mainDocument, QWidget *parent)
    : QDialog(parent)
    , m_mainDocument(mainDocument)
{
    setObjectName(u"FormKreator"_s);
    setWindowTitle(u"Kreator"_s);
    setModal(true);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(8);
    PageControl1 = new QStackedWidget;
    PageControl1->setObjectName(u"PageControl1"_s);
    column->addWidget(PageControl1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 0, 12, 0);
    const auto button = [buttons](const QString &name, const QString &text, const QString &hint) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        b->setToolTip(hint);
        describeControl(b, withoutMnemonic(text), hint);
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
        return b;
    };
    // Alt and the underlined letter press them; Enter presses none.
    ButtonAnuluj = button(u"ButtonAnuluj"_s, u"&Anuluj"_s, u"Zamknij kreator"_s);
    buttons->addStretch(1);
    ButtonLast = button(u"ButtonLast"_s, u"< &Wstecz"_s, u"Wróc na poprzednią stronę"_s);
    ButtonNext = button(u"ButtonNext"_s, u"&Dalej >"_s, u"Przejdź na następną stronę"_s);
    column->addLayout(buttons);

    buildPages();
    connectRules();

    // FormCreate: page 1 is current; the pages have no tabs.
    applyState(WizardState{});
    setFixedSize(sizeHint());
}

TFormKreator::~TFormKreator()
{
    // The controls outlive the wizard's declaration (a member, gone before
    // the window's children): nothing they signal on the way out may reach it.
    delete m_binder;
}

void TFormKreator::buildPages()
{
    QList<QWidget *> focusChain;
    buildWizardPages(this, PageControl1, focusChain);
    // From the top of each page to its bottom, then the three buttons.
    focusChain << ButtonAnuluj << ButtonLast << ButtonNext;
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);

    LabelCaptionPath = findChild<QLabel *>(u"LabelCaptionPath"_s);
    LabelPath = findChild<QLabel *>(u"LabelPath"_s);
    RadioP_7_1 = findChild<QRadioButton *>(u"RadioP_7_1"_s);
    RadioP_7_2 = findChild<QRadioButton *>(u"RadioP_7_2"_s);

    m_binder = new DocumentBinder(this, m_document, extraNames());
    // The purpose is the radio pair: "Nowa deklaracja" is entry 0.
    m_binder->bindChoiceToButtons(u"p_7"_s, {RadioP_7_1, RadioP_7_2});
    showWhileCorrection(findChild<QWidget *>(u"PanelUzasadnienie"_s), m_document);
}

void TFormKreator::connectRules()
{
    connect(ButtonNext, &QPushButton::clicked, this, &TFormKreator::ButtonNextClick);
    connect(ButtonLast, &QPushButton::clicked, this, &TFormKreator::ButtonLastClick);
    connect(ButtonAnuluj, &QPushButton::clicked, this, &TFormKreator::ButtonAnulujClick);
    const std::pair<const char16_t *, void (TFormKreator::*)()> fileButtons[] = {
        {u"ButtonLoad", &TFormKreator::ButtonLoadClick},
        {u"ButtonLoadDane", &TFormKreator::ButtonLoadDaneClick},
        {u"ButtonSaveDane", &TFormKreator::ButtonSaveDaneClick},
    };
    for (const auto &[name, handler] : fileButtons)
        connect(findChild<QPushButton *>(QString::fromUtf16(name)), &QPushButton::clicked, this, handler);

    for (const HelpButton &h : wizardHelpButtons()) {
        connect(findChild<QPushButton *>(h.name), &QPushButton::clicked, this,
                [this, context = h.context, page = h.pageReference()] {
                    leaveField();
                    showHelpTopic(platform(), context, page);
                });
    }
    for (const WizardCopyButton &c : wizardCopyButtons()) {
        connect(findChild<QPushButton *>(c.copy.name), &QPushButton::clicked, this, [this, &c] {
            leaveField();
            runCommand(this, [&] { copyWizardSurplus(m_document, c); });
        });
    }
    // The click rules of the Tak/Nie boxes are the wizard declaration's own:
    // they run whenever a mark changes, also when another rule changed it.

    for (const Position &p : positions())
        if (const std::optional<KeyRule> rule = wizardKeyRule(p.name))
            guardEntry(qobject_cast<QLineEdit *>(m_binder->control(p.name)), *rule);
    m_exits = new FieldExits(this);
    for (const QString &name : FieldsWithExitRule)
        m_exits->onExit(m_binder->control(name), [this, name] { runExitRule(name); });

    // A NIP read from a file is checked at once; emptied on opening, its
    // warning goes.
    auto *nipWarning = findChild<NipWarning *>(u"NipWarning"_s);
    m_binder->onProgramChange(u"p_1"_s, [nipWarning] { nipWarning->check(); });
}

// ---- opening -------------------------------------------------------------

void TFormKreator::showEvent(QShowEvent *event)
{
    // Shown by the program, not brought back from a minimised window.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TFormKreator::FormShow()
{
    m_exits->forgetField();
    for (const Position &p : positions())
        if (p.holdsText())
            m_document.setText(p.name, QString());
    m_document.setText(CashRegistersTyped, QString());
    for (const Position &p : positions())
        if (p.kind == PositionKind::CheckMark || p.kind == PositionKind::YesNoBox)
            m_document.setChecked(p.name, false);
    for (const QString &q : WizardQuestionNames)
        m_document.setChecked(q, false);
    m_document.setIndex(u"p_8"_s, 0);
    m_document.setChecked(u"p_70_1"_s, false);
    m_document.setChecked(u"p_70_2"_s, true);
    m_document.setChecked(u"p_71_1"_s, false);
    m_document.setChecked(u"p_71_2"_s, true);
    m_document.setChecked(u"CB1"_s, true);
    m_document.setChecked(u"CB8"_s, true);
    m_document.setIndex(u"p_7"_s, 0);
    LabelCaptionPath->hide();
    LabelPath->hide();
    LabelPath->clear();
    applyState(WizardState{});

    const QDate today = platform().today();
    m_document.setText(u"p_76"_s, today.toString(u"dd-MM-yyyy"_s));
    const auto [quarter, year] = previousQuarter(today);
    m_document.setText(u"p_4"_s, QString::number(quarter));
    m_document.setText(u"p_5"_s, QString::number(year));
}

// ---- navigation ----------------------------------------------------------

void TFormKreator::applyState(const WizardState &state)
{
    const bool pageChanged = state.page != m_state.page || PageControl1->currentIndex() != state.page - 1;
    m_state = state;
    // "&Dalej >" or "&Zakończ".
    ButtonNext->setText(u'&' + nextCaption(state));
    ButtonNext->setAccessibleName(spokenText(nextCaption(state)));
    ButtonLast->setEnabled(state.backEnabled);
    if (pageChanged)
        showPage(state.page);
}

void TFormKreator::showPage(int page)
{
    switch (page) {
    case 4: TabSheet4Show(); break;
    case 6: TabSheet6Show(); break;
    case 7: TabSheet7Show(); break;
    case 9: runCommand(this, [this] { TabSheet9Show(m_document); }); break;
    }
    PageControl1->setCurrentIndex(page - 1);
}

void TFormKreator::ButtonNextClick()
{
    leaveField();
    runCommand(this, [this] {
        WizardState state = m_state;
        const NextOutcome outcome = wizardNext(state, m_document);
        applyState(state);
        if (outcome == NextOutcome::Finish)
            ZakonczKreator();
    });
}

void TFormKreator::ButtonLastClick()
{
    leaveField();
    WizardState state = m_state;
    wizardBack(state, questionsOf(m_document));
    applyState(state);
}

void TFormKreator::ButtonAnulujClick()
{
    reject();
}

namespace {

// At the page's tops; a group that its texts made taller than the room its
// top leaves it (a larger font) pushes the shown groups below it down.
void placeGroups(QWidget *page, const std::vector<GroupPlace> &groups)
{
    int free = 0;
    for (const GroupPlace &g : groups) {
        QWidget *w = page->findChild<QWidget *>(g.name);
        w->setVisible(g.visible);
        if (!g.visible)
            continue;
        const int top = std::max(g.top, free);
        w->move(w->x(), top);
        free = top + w->height();
    }
}

QLabel *headerOf(QWidget *page, int n)
{
    return page->findChild<QLabel *>(QString::fromLatin1(HeaderNamePrefix) + QString::number(n));
}

} // namespace

void TFormKreator::TabSheet4Show()
{
    const WizardQuestions q = questionsOf(m_document);
    QWidget *page = PageControl1->widget(3);
    headerOf(page, 4)->setText(page4Caption(q));
    // Stacked directly below the header, each shown group below the last.
    int top = WizardHeaderHeight;
    for (GroupPlace g : page4Groups(q)) {
        QWidget *w = page->findChild<QWidget *>(g.name);
        w->setVisible(g.visible);
        if (g.visible) {
            w->move(w->x(), top);
            top += w->height();
        }
    }
}

void TFormKreator::TabSheet6Show()
{
    const WizardQuestions q = questionsOf(m_document);
    QWidget *page = PageControl1->widget(5);
    headerOf(page, 6)->setText(page6Caption(q));
    placeGroups(page, page6Groups(q));
}

void TFormKreator::TabSheet7Show()
{
    placeGroups(PageControl1->widget(6), page7Groups(questionsOf(m_document)));
}

// ---- finishing -----------------------------------------------------------

bool TFormKreator::ZakonczKreator()
{
    if (!hasNipOrSay(this, m_document))
        return false;
    // Every position, empty ones too, so that the main window holds exactly
    // the wizard's declaration; p_7 comes from the radio pair.
    m_mainDocument.takePositions(m_document);
    if (platform().askOkCancel(this, u"Zapis deklaracji"_s, u"Czy chcesz zapisać tą deklarację?"_s)) {
        // A failed save leaves the wizard open, the declaration handed over.
        saveWithDialog(this, DeclarationFilter, u"vat"_s,
                       [this](const QString &path) { saveDocument(m_mainDocument, path); },
                       u"Deklaracja została zapisana"_s, RecentFile::Leave);
    }
    accept();
    return true;
}

// ---- files ---------------------------------------------------------------

void TFormKreator::ButtonLoadClick()
{
    leaveField();
    runCommand(this, [this] {
        openWithDialog(this, DeclarationFilter, [this](const QString &path) {
            // Read first: a file that is refused leaves the path of the
            // declaration read before on show.
            WczytajDeklaracjeKreator(m_document, path);
            LabelPath->setText(QDir::toNativeSeparators(path));
            LabelCaptionPath->show();
            LabelPath->show();
        });
    });
}

void TFormKreator::ButtonLoadDaneClick()
{
    leaveField();
    runCommand(this, [this] {
        openWithDialog(this, DataFilter, [this](const QString &path) { WczytajDaneKreator(m_document, path); });
    });
}

void TFormKreator::ButtonSaveDaneClick()
{
    leaveField();
    runCommand(this, [this] {
        if (hasNipOrSay(this, m_document))
            saveWithDialog(this, DataFilter, u"dane"_s,
                           [this](const QString &path) { ZapiszDaneKreator(m_document, path); },
                           u"Dane zostały zapisane"_s);
    });
}

// ---- field rules ---------------------------------------------------------

void TFormKreator::runExitRule(const QString &name)
{
    if (name == u"p_4"_s) {
        leaveQuarter(this, m_document);
        return;
    }
    runCommand(this, [&] {
        if (name == u"p_56"_s) {
            p_56Exit(m_document);
        } else if (name == u"p_57"_s) {
            p_57Exit(m_document);
        } else if (const RateRow *row = rateRowOfBase(name)) {
            fillRateRowTax(m_document, *row);
        }
    });
}

void TFormKreator::leaveField()
{
    m_exits->leaveField();
}

void TFormKreator::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showFocusedControlHelp(platform(), this);
        return;
    }
    // Enter does not press a button: Next only by its own click or key. The
    // wizard closes only by "Anuluj", its title-bar button or a finished
    // declaration: Escape would throw away everything typed into it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
