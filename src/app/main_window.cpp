/*
 * Builds the main window of the declaration editor and routes every menu entry, banner area and
 * form button to the command it runs. The constructor puts the banner above a four-page stack,
 * builds the menu and the pages, then binds the fields to m_document through a DocumentBinder
 * before the rules and the title are connected. Navigation goes through showPage, which moves the
 * banner's marker and the stack together. Commands that replace unsaved work ask maybeSave first
 * and run their work inside runCommand. Printing checks the declaration before each job, and the
 * printer, wizard and About dialog are built on first use.
 */
#include "app/main_window.h"

#include "app/banner.h"
#include "windows/justification_memo.h"
#include "windows/command.h"
#include "windows/document_binder.h"
#include "app/form_pages.h"
#include "app/help_buttons.h"
#include "app/status_hint.h"
#include "windows/file_dialogs.h"
#include "windows/platform.h"
#include "windows/screen_placement.h"
#include "app/web_links.h"
#include "declaration/justification.h"
#include "declaration/calculation.h"
#include "declaration/checks.h"
#include "declaration/entry_rules.h"
#include "declaration/positions.h"
#include "declaration/ui/form_error.h"
#include "printing/justification_page.h"
#include "printing/ui/print_preview.h"
#include "files/data_file.h"
#include "files/declaration_file.h"
#include "files/document_files.h"
#include "files/next_quarter.h"
#include "files/program_folder.h"
#include "files/recent_files.h"
#include "lorqa_version.h"
#include "wizard/ui/form_kreator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fixed part of the window title, ending in the program version from lorqaVersion();
// updateTitle puts the file name and Qt's "[*]" mark in front of it.
const QString Caption =
    u"Lorqa Deklaracja dla  podatku od towarów i usług - wersja "_s + lorqaVersion()
    + u" zaokrąglanie wg zasad z 2006r."_s;

// The width is fixed (minimum and maximum set at the end of the constructor); the height covers
// the client area only, and the menu bar's height is added when the window is sized.
constexpr int ClientWidth = 777;
constexpr int ClientHeight = 684;

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"Form1"_s);

    QPalette pal = palette();
    // Set on the window's palette, so children that paint the Window role inherit the grey.
    pal.setColor(QPalette::Window, QColor(223, 223, 223));
    setPalette(pal);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    // No margins or spacing, so the banner and the page stack touch edge to edge.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel1 = new Banner;
    column->addWidget(Panel1);
    PageControl1 = new QStackedWidget;
    PageControl1->setObjectName(u"PageControl1"_s);
    // Stretch factor 1: any extra height goes to the pages, while the banner keeps its own size.
    column->addWidget(PageControl1, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(u"StatusBar1"_s);
    statusBar()->setFixedHeight(19);
    // No size grip, since the window's width cannot be changed.
    statusBar()->setSizeGripEnabled(false);
    new StatusHint(this); // a long hint ends at a word with "…", not inside one

    createMenu();
    createPages();
    // The binder comes after createPages because it works with the fields the pages created;
    // connectRules below relies on it through m_binder->onProgramChange, and control() relies on
    // it for every lookup.
    m_binder = new DocumentBinder(this, m_document);
    // PanelUzasadnienie is built by createPages, so this lookup must come after it.
    showWhileCorrection(findChild<QWidget *>(u"PanelUzasadnienie"_s), m_document);
    connectBanner();
    connectRules();
    // Both signals re-run updateTitle, so the title follows a rename and a change of the modified
    // flag; the direct call below covers the state before either signal fires.
    connect(&m_document, &TDeklaracja::fileNameChanged, this, &TForm1::updateTitle);
    connect(&m_document, &TDeklaracja::modifiedChanged, this, &TForm1::updateTitle);
    updateTitle();

    // Page 1 is current at start, whatever else was shown before.
    showPage(1);

    setMinimumWidth(ClientWidth);
    setMaximumWidth(ClientWidth);
    // For example, with a menu bar whose size hint is 22 pixels high, the window starts 684 + 22 =
    // 706 pixels high.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    placeOnScreen(*this);
}

TForm1::~TForm1()
{
    // The controls outlive the document (a member, gone before the window's
    // children): nothing they signal on the way out may reach it.
    delete m_binder;
}

// ---- menu ----------------------------------------------------------------

namespace {

// The desktop's own key for a command where it has one; the usual Linux key
// where the platform names none (as the bare platform of the tests).
QKeySequence standardKey(QKeySequence::StandardKey key, QKeyCombination usual)
{
    // keyBindings can list several sequences for one command; the first is the platform's primary
    // one, and the list is empty where the platform defines none.
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QKeySequence(usual) : keys.constFirst();
}

} // namespace

void TForm1::createMenu()
{
    // Every menu and entry gets an object name, so it can be found by name with findChild.
    QMenuBar *bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);
    // "&" marks the letter that opens the menu or entry with Alt (Alt+P
    // opens "Plik"); the keys are shown beside the entries.
    const auto entry = [this](QMenu *menu, const QString &name, const QString &text,
                              void (TForm1::*handler)(), const QKeySequence &keys = {}) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        // The default empty sequence leaves an entry without a shortcut.
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu *file = bar->addMenu(u"&Plik"_s);
    file->setObjectName(u"Plik1"_s);
    entry(file, u"Nowadeklaracja1"_s, u"Nowa dekla&racja"_s, &TForm1::Nowadeklaracja1Click,
          standardKey(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    entry(file, u"Nowadeklaracjazpoprzedniej1"_s, u"&Nowa deklaracja z poprzedniej ..."_s,
          &TForm1::Nowadeklaracjazpoprzedniej1Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    entry(file, u"Wczytajdeklaracje1"_s, u"&Otwórz deklaracje ..."_s, &TForm1::Wczytajdeklaracje1Click,
          standardKey(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    entry(file, u"Wczytajdane1"_s, u"Otwórz &dane ..."_s, &TForm1::Wczytajdane1Click,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    entry(file, u"Zapisz1"_s, u"Zapi&sz"_s, &TForm1::Zapisz1Click,
          standardKey(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    // "Save as" takes the desktop's Ctrl+Shift+S, so the data file's save
    // has Ctrl+Shift+D ("dane").
    entry(file, u"Zapiszdeklaracje1"_s, u"&Zapisz deklaracje ..."_s, &TForm1::Zapiszdeklaracje1Click,
          standardKey(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    entry(file, u"Zapiszdane1"_s, u"Zapisz d&ane ..."_s, &TForm1::Zapiszdane1Click,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    file->addSeparator();
    entry(file, u"Drukujdeklaracje1"_s, u"Drukuj deklara&cję ..."_s, &TForm1::Drukujdeklaracje1Click,
          standardKey(QKeySequence::Print, Qt::CTRL | Qt::Key_P));
    // The recent-files submenu is filled here once, then rebuilt each time before it opens.
    m_recentMenu = file->addMenu(u"Ostatnio &używane"_s);
    m_recentMenu->setObjectName(u"Ostatniouzywane1"_s);
    m_recentMenu->setToolTipsVisible(true);
    // Another window of the program may have changed the list meanwhile.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TForm1::refreshRecentMenu);
    refreshRecentMenu();
    file->addSeparator();
    entry(file, u"Zakocz1"_s, u"Za&kończ"_s, &TForm1::Zakocz1Click,
          standardKey(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));

    // The pages as the tabs of a browser: Ctrl+1 ... Ctrl+4.
    QMenu *view = bar->addMenu(u"&Widok"_s);
    view->setObjectName(u"Widok1"_s);
    entry(view, u"NagwekDane1"_s, u"&Nagłówek + Dane"_s, &TForm1::ImageButton1Click,
          QKeySequence(Qt::CTRL | Qt::Key_1));
    entry(view, u"Podateknaleny1"_s, u"Podatek n&ależny"_s, &TForm1::ImageButton2Click,
          QKeySequence(Qt::CTRL | Qt::Key_2));
    entry(view, u"Podateknaliczony1"_s, u"Podatek na&liczony"_s, &TForm1::ImageButton3Click,
          QKeySequence(Qt::CTRL | Qt::Key_3));
    entry(view, u"PodsumowaniePozostae1"_s, u"&Podsumowanie + Pozostałe"_s, &TForm1::ImageButton4Click,
          QKeySequence(Qt::CTRL | Qt::Key_4));
    // Ctrl+P prints the whole declaration; a page alone is Ctrl+Alt and
    // its number.
    entry(view, u"Strona11"_s, u"Strona &1"_s, &TForm1::ImageButtonStr1Click,
          QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
    entry(view, u"Strona21"_s, u"Strona &2"_s, &TForm1::ImageButtonStr2Click,
          QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2));
    entry(view, u"Uzasadnienie1"_s, u"&Uzasadnienie korekty"_s, &TForm1::printJustification,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));

    QMenu *tools = bar->addMenu(u"&Narzędzia"_s);
    tools->setObjectName(u"Narzdzia1"_s);
    // F9 computes, as it recalculates a spreadsheet.
    entry(tools, u"Policz2"_s, u"&Policz"_s, &TForm1::Policz2Click, QKeySequence(Qt::Key_F9));
    entry(tools, u"Kreator1"_s, u"&Kreator ..."_s, &TForm1::Kreator1Click,
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    tools->addSeparator();
    m_optionsAction = entry(tools, u"Opcje1"_s, u"&Opcje..."_s, &TForm1::Opcje1Click);
    // Stays disabled until setOptionsDialog hands in a dialog.
    m_optionsAction->setEnabled(false);

    QMenu *help = bar->addMenu(u"P&omoc"_s);
    help->setObjectName(u"Pomoc1"_s);
    entry(help, u"Objanienia1"_s, u"O&bjaśnienia"_s, &TForm1::Objanienia1Click);
    entry(help, u"UstawaoVat1"_s, u"&Ustawa o Vat "_s, &TForm1::UstawaoVat1Click);
    entry(help, u"Pomoc2"_s, u"&Pomoc"_s, &TForm1::Pomoc2Click);
    help->addSeparator();
    m_aboutAction = entry(help, u"Oprogramie1"_s, u"&O programie"_s, &TForm1::Oprogramie1Click);
    // Stays disabled until setAboutDialog hands in a factory.
    m_aboutAction->setEnabled(false);

    // The next and the previous page, as between the tabs of a browser; they
    // go round from the last page to the first.
    const std::pair<const char16_t *, int> steps[] = {{u"NextPage", 1}, {u"PreviousPage", -1}};
    for (const auto &[name, step] : steps) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromUtf16(name));
        a->setShortcut(step > 0 ? QKeySequence(Qt::CTRL | Qt::Key_PageDown) : QKeySequence(Qt::CTRL | Qt::Key_PageUp));
        // The +4 keeps the left operand of % non-negative, because C++ keeps the sign. For
        // example, on page 4 with step +1: (4 - 1 + 1 + 4) % 4 + 1 = 1; on page 1 with step -1: (1
        // - 1 - 1 + 4) % 4 + 1 = 4.
        connect(a, &QAction::triggered, this, [this, step = step] { showPage((currentPage() - 1 + step + 4) % 4 + 1); });
        // These actions belong to no menu; adding them to the window lets their shortcuts work
        // anywhere in it.
        addAction(a);
    }
}

// ---- pages ---------------------------------------------------------------

void TForm1::createPages()
{
    // One chain across all four pages, so Tab moves through the fields in page order.
    QList<QWidget *> focusChain;
    for (int page = 1; page <= 4; ++page)
        PageControl1->addWidget(buildFormPage(page, focusChain));
    // Starting at 1 links each control to the one before it; a list with one entry or none sets no
    // order.
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);

    for (const HelpButton &h : mainWindowHelpButtons()) {
        auto *b = findChild<QPushButton *>(h.name);
        // The context and page reference are copied into the lambda when it is connected, so each
        // button opens its own topic.
        connect(b, &QPushButton::clicked, this,
                [this, context = h.context, page = h.pageReference()] { PokazPomoc(context, page); });
    }
    // These three buttons jump to a later page and put the focus in a field there.
    connect(findChild<QPushButton *>(u"BitBtn12"_s), &QPushButton::clicked, this, &TForm1::BitBtn12Click);
    connect(findChild<QPushButton *>(u"BitBtn13"_s), &QPushButton::clicked, this, &TForm1::BitBtn13Click);
    connect(findChild<QPushButton *>(u"BitBtn14"_s), &QPushButton::clicked, this, &TForm1::BitBtn14Click);
}

void TForm1::connectBanner()
{
    const std::pair<const char16_t *, void (TForm1::*)()> areas[] = {
        {u"ImageButton1", &TForm1::ImageButton1Click},
        {u"ImageButton2", &TForm1::ImageButton2Click},
        {u"ImageButton3", &TForm1::ImageButton3Click},
        {u"ImageButton4", &TForm1::ImageButton4Click},
        {u"ImageButtonPolicz", &TForm1::ImageButtonPoliczClick},
        {u"ImageButtonKreator", &TForm1::ImageButtonKreatorClick},
        {u"ImageButtonStr1", &TForm1::ImageButtonStr1Click},
        {u"ImageButtonStr2", &TForm1::ImageButtonStr2Click},
        {u"Image2", &TForm1::Image2Click},
        {u"Image3", &TForm1::Image3Click},
    };
    for (const auto &[name, handler] : areas)
        connect(Panel1->area(QString::fromUtf16(name)), &ClickArea::clicked, this, handler);
}

int TForm1::currentPage() const
{
    // The stack counts from 0 and the pages from 1: stack index 2 is page 3.
    return PageControl1->currentIndex() + 1;
}

void TForm1::showPage(int page)
{
    // The marker and the stack are always moved together; the page number is not range-checked, so
    // callers pass 1 to 4.
    Panel1->showMarker(page);
    PageControl1->setCurrentIndex(page - 1);
}

void TForm1::ImageButton1Click() { showPage(1); }
void TForm1::ImageButton2Click() { showPage(2); }
void TForm1::ImageButton3Click() { showPage(3); }
void TForm1::ImageButton4Click() { showPage(4); }

void TForm1::BitBtn12Click()
{
    showPage(2);
    // The page is switched first, because a field on a hidden page cannot take the focus.
    control(u"p_20"_s)->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn13Click()
{
    showPage(3);
    control(u"p_47"_s)->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn14Click()
{
    showPage(4);
    control(u"p_56"_s)->setFocus(Qt::OtherFocusReason);
}

// ---- commands ------------------------------------------------------------

void TForm1::calculate()
{
    runCommand(this, [this] {
        PoliczPola(m_document);
        // The message is in the same lambda as PoliczPola, after it, so it appears only once the
        // calculation has returned.
        platform().showMessage(this, u"Pola zostały wyliczone"_s);
    });
}

void TForm1::ImageButtonPoliczClick() { calculate(); }
void TForm1::Policz2Click() { calculate(); }

void TForm1::ImageButtonKreatorClick() { Kreator1Click(); }

QDialog *TForm1::wizard()
{
    // Built on the first call when a factory was handed in, then reused; without a factory this
    // returns nullptr and Kreator1Click does nothing.
    if (!m_wizard && m_makeWizard) {
        m_wizard = m_makeWizard();
    }
    return m_wizard;
}

void TForm1::Kreator1Click()
{
    // Its "Zakończ" replaces the declaration on screen.
    if (!maybeSave(u"otwarciem kreatora"_s))
        return;
    // Modal: the main window is inert until the wizard closes.
    if (QDialog *made = wizard())
        made->exec();
}

bool TForm1::checkBeforePrint()
{
    // Made here only when none was handed in through setErrorForm.
    if (!m_errorForm)
        m_errorForm = new TFormError(this);
    // Reset on every check, so a stop chosen in an earlier run does not carry over. When
    // SprawdzDeklaracje reports no error the dialog is not shown and this true is returned.
    m_errorForm->Kontynuuj = true;
    if (SprawdzDeklaracje(m_document, ListaBledow)) {
        // The findings are shown one per line.
        m_errorForm->Memo1->setPlainText(ListaBledow.join(u'\n'));
        m_errorForm->exec();
    }
    return m_errorForm->Kontynuuj;
}

void TForm1::printPage(int page)
{
    runCommand(this, [this, page] {
        // The checks, then the NIP, then the printer: a stop at either check ends the command
        // without printing.
        if (!checkBeforePrint())
            return;
        if (!hasNipOrSay(this, m_document))
            return;
        // The default printer is built once and wrapped in m_pagePrinter, so later calls, and any
        // printer handed in through setPagePrinter, are reached the same way.
        if (!m_pagePrinter) {
            auto *printer = new PagePrinter(m_document, this);
            m_pagePrinter = [printer](int page) { printer->printPage(page); };
        }
        m_pagePrinter(page);
    });
}

void TForm1::ImageButtonStr1Click() { printPage(1); }
// AllPages (0) asks the page printer for the whole declaration in one job.
void TForm1::Drukujdeklaracje1Click() { printPage(AllPages); }
void TForm1::ImageButtonStr2Click() { printPage(2); }

void TForm1::printJustification()
{
    if (isCorrection(m_document))
        printPage(JustificationPage::Number);
    else
        platform().showMessage(this, u"Uzasadnienie przyczyn korekty drukuje się tylko do korekty "
                                     "deklaracji (poz. 7: „2. korekta deklaracji”)."_s);
}

void TForm1::Opcje1Click()
{
    // Without a dialog nothing happens; the menu entry is disabled then anyway.
    if (m_optionsDialog)
        m_optionsDialog->exec();
}

void TForm1::Oprogramie1Click()
{
    // The same lazy pattern as wizard(): built by the factory on the first open, then reused.
    if (!m_aboutDialog && m_makeAboutDialog)
        m_aboutDialog = m_makeAboutDialog();
    if (m_aboutDialog)
        m_aboutDialog->exec();
}

void TForm1::Zakocz1Click()
{
    close();
}

void TForm1::Image2Click() { platform().openUrl(makerWebPage()); }
void TForm1::Image3Click() { platform().openUrl(partnerWebPage()); }

void TForm1::setErrorForm(TFormError *form) { m_errorForm = form; }
// An empty function makes the next print build the default printer.
void TForm1::setPagePrinter(std::function<void(int)> printer) { m_pagePrinter = std::move(printer); }

void TForm1::setOptionsDialog(QDialog *dialog)
{
    m_optionsDialog = dialog;
    // Passing nullptr disables the menu entry again.
    m_optionsAction->setEnabled(dialog != nullptr);
}

void TForm1::setAboutDialog(std::function<QDialog *()> make)
{
    // The earlier dialog's pointer is dropped, so the next open calls the new factory; an empty
    // factory disables About.
    m_aboutDialog = nullptr;
    m_makeAboutDialog = std::move(make);
    m_aboutAction->setEnabled(m_makeAboutDialog != nullptr);
}

void TForm1::setWizard(std::function<QDialog *()> make)
{
    // As with setAboutDialog, the next wizard() call builds from the new factory.
    m_wizard = nullptr;
    m_makeWizard = std::move(make);
}

// ---- files ---------------------------------------------------------------

void TForm1::Zapiszdane1Click()
{
    runCommand(this, [this] {
        // Saving taxpayer data needs a NIP; without one, hasNipOrSay stops the command before the
        // dialog appears.
        if (hasNipOrSay(this, m_document))
            saveWithDialog(this, DataFilter, u"dane"_s,
                           [this](const QString &path) { ZapiszDane(m_document, path); },
                           u"Dane zostały zapisane"_s);
    });
}

void TForm1::Wczytajdane1Click()
{
    runCommand(this, [this] {
        openWithDialog(
            this, DataFilter,
            [this](const QString &path) { openDocument(m_document, path, DocumentFileKind::TaxpayerData); },
            RecentFile::Leave);
    });
}

void TForm1::Zapiszdeklaracje1Click()
{
    runCommand(this, [this] { saveDeclarationAs(); });
}

void TForm1::Zapisz1Click()
{
    runCommand(this, [this] { saveDeclaration(); });
}

bool TForm1::saveDeclaration()
{
    const QString file = m_document.fileName();
    // A declaration that was never saved goes through the save-as dialog instead.
    if (file.isEmpty())
        return saveDeclarationAs();
    if (!hasNipOrSay(this, m_document))
        return false;
    bool saved = false;
    runCommand(this, [&] {
        saveDocument(m_document, file);
        // Set only after saveDocument has returned, so a save that does not complete reports
        // false, and maybeSave then stops its caller.
        saved = true;
        platform().showMessage(this, u"Deklaracja została zapisana"_s);
    });
    return saved;
}

bool TForm1::saveDeclarationAs()
{
    bool saved = false;
    runCommand(this, [&] {
        // The && means the save dialog is not shown at all when hasNipOrSay fails.
        saved = hasNipOrSay(this, m_document)
                && saveWithDialog(this, DeclarationFilter, u"vat"_s,
                                  [this](const QString &path) { saveDocument(m_document, path); },
                                  u"Deklaracja została zapisana"_s, RecentFile::Leave,
                                  declarationDialogStart(true));
    });
    return saved;
}

QString TForm1::declarationDialogStart(bool withName) const
{
    const QString file = m_document.fileName();
    if (file.isEmpty()) {
        // Never among the program's own files and recovery copies.
        QDir().mkpath(dataFolder());
        return dataFolder();
    }
    // For example, with the file /home/u/q1.vat: true gives /home/u/q1.vat, to suggest the same
    // name when saving; false gives /home/u, for the open dialogs.
    return withName ? file : QFileInfo(file).absolutePath();
}

bool TForm1::maybeSave(const QString &before)
{
    // An unmodified declaration is replaced without asking.
    if (!m_document.isModified())
        return true;
    switch (platform().askSaveChanges(
        this, u"Deklaracja ma niezapisane zmiany. Czy zapisać je przed %1?"_s.arg(before))) {
    case Platform::SaveAnswer::Save:
        // The answer is the save's own result, so cancelling the save-as dialog also stops the
        // caller.
        return saveDeclaration();
    case Platform::SaveAnswer::Discard:
        return true;
    case Platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::Wczytajdeklaracje1Click()
{
    // Asked before the open dialog, so "Anuluj" leaves the current declaration as it is.
    if (!maybeSave(u"otwarciem innej deklaracji"_s))
        return;
    runCommand(this, [this] {
        openWithDialog(
            this, DeclarationFilter,
            [this](const QString &path) { openDocument(m_document, path, DocumentFileKind::Declaration); },
            RecentFile::Leave, declarationDialogStart(false));
    });
}

void TForm1::Nowadeklaracjazpoprzedniej1Click()
{
    if (!maybeSave(u"utworzeniem nowej deklaracji z poprzedniej"_s))
        return;
    runCommand(this, [this] {
        openWithDialog(
            this, DeclarationFilter,
            [this](const QString &path) {
                // The date comes from platform(), like the other platform calls here, rather than
                // from the clock directly.
                loadNextQuarter(m_document, path, platform().today());
                // A new declaration: its file is yet to be chosen.
                m_document.setFileName(QString());
            },
            RecentFile::Leave, declarationDialogStart(false));
    });
}

void TForm1::Nowadeklaracja1Click()
{
    if (!maybeSave(u"rozpoczęciem nowej deklaracji"_s))
        return;
    // The positions are reset, the file name is cleared, and the modified flag is cleared last, so
    // an empty new declaration asks nothing when it is replaced.
    m_document.resetPositions();
    m_document.setFileName(QString());
    m_document.setModified(false);
    showPage(1);
}

void TForm1::updateTitle()
{
    const QString file = m_document.fileName();
    // For example, the file /d/a.vat gives "a.vat[*] - " followed by the caption; Qt shows the
    // "[*]" only while setWindowModified is true.
    setWindowTitle(file.isEmpty() ? Caption + u"[*]"_s : QFileInfo(file).fileName() + u"[*] - "_s + Caption);
    setWindowModified(m_document.isModified());
}

bool TForm1::openFile(const QString &path)
{
    // Capturing by reference is fine because runCommand runs the lambda before returning.
    return runCommand(this, [&] { openDocument(m_document, path); });
}

void TForm1::refreshRecentMenu()
{
    // The entry that was chosen may be running this: its action goes later.
    for (QAction *old : m_recentMenu->actions()) {
        m_recentMenu->removeAction(old);
        old->setParent(nullptr); // no longer found among the window's entries
        old->deleteLater();
    }
    const QStringList files = recentFiles();
    // One label per path, used with the same index i below.
    const QStringList labels = recentFileLabels(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files[i];
        // The digits 1 to 8 choose the entries; an "&" in a name is shown as one.
        const QString name = QString(labels[i]).replace(u"&"_s, u"&&"_s);
        // For example, a third file labelled "R&D.vat" becomes "&3 R&&D.vat", shown as "3 R&D.vat"
        // with 3 as its Alt key.
        QAction *a = m_recentMenu->addAction(u"&%1 %2"_s.arg(i + 1).arg(name));
        a->setObjectName(u"Ostatni%1"_s.arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
        // The path is captured by value, since the list it comes from is local.
        connect(a, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recentMenu->addSeparator();
    QAction *clear = m_recentMenu->addAction(u"&Wyczyść listę"_s);
    clear->setObjectName(u"Wyczysclist1"_s);
    // "Wyczyść listę" is disabled when there is nothing to clear.
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        // The stored list is emptied first, then the menu is rebuilt from it at once.
        setRecentFiles({});
        refreshRecentMenu();
    });
}

void TForm1::openRecentFile(const QString &path)
{
    // A missing file is dropped from the list and the menu rebuilt before the message, and no save
    // question is asked.
    if (!QFileInfo(path).isFile()) {
        forgetRecentFile(path);
        refreshRecentMenu();
        platform().showMessage(this, u"Nie ma pliku %1"_s.arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Taxpayer data only fill the header: nothing is replaced.
    const bool data = kindBySuffix(path) == DocumentFileKind::TaxpayerData;
    if (!data && !maybeSave(u"otwarciem innej deklaracji"_s))
        return;
    openFile(path);
}

// ---- help ----------------------------------------------------------------

void TForm1::PokazPomoc(int context, const QString &pageReference)
{
    showHelpTopic(platform(), context, pageReference);
}

void TForm1::showHelpMenu(const QString &entry)
{
    // A linear search by name; every matching entry is shown, and a name with no match does
    // nothing.
    for (const HelpMenuEntry &e : helpMenuEntries())
        if (e.name == entry)
            showHelpMenuEntry(platform(), e);
}

void TForm1::Objanienia1Click() { showHelpMenu(u"Objanienia1"_s); }
void TForm1::UstawaoVat1Click() { showHelpMenu(u"UstawaoVat1"_s); }
void TForm1::Pomoc2Click() { showHelpMenu(u"Pomoc2"_s); }

void TForm1::FormHelp()
{
    showFocusedControlHelp(platform(), this);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Only F1 without modifiers opens the help; every other key, Shift+F1 included, goes on to
    // QMainWindow.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        FormHelp();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- fields --------------------------------------------------------------

QWidget *TForm1::control(const QString &name) const { return m_binder->control(name); }
