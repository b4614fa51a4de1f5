#pragma once

#include "declaration/declaration.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

class Banner;
class DocumentBinder;
class QDialog;
class QMenu;
class QStackedWidget;
class QScrollArea;
class TFormError;

// The main window: it shows the current declaration, document(), on four
// pages laid out like the parts of the paper form, with a banner and a menu
// to move between them and to run every command. Its fields p_1 ... p_76 are
// views of the document, kept in step by a DocumentBinder.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The declaration on screen.
    TDeklaracja &document() { return m_document; }

    // The one way in, whoever picked the path (a dialog, the files last
    // used, the command line): the file read into the document by its kind
    // (openDocument), an error shown in the error box. True when read.
    bool openFile(const QString &path);

    // The findings of the last check, as the error dialog shows them.
    QStringList ListaBledow;

    // The checks before a page is printed: runs SprawdzDeklaracje and, when
    // it found an error, shows the findings in the error dialog. True when
    // printing shall go on. Throws ConversionError like the checks.
    bool checkBeforePrint();

    // Windows made by others, handed over at start-up. Without a printer
    // handed over, the window makes its own when a page is first printed.
    void setErrorForm(TFormError *form);
    void setPagePrinter(std::function<void(int page)> printer);
    void setOptionsDialog(QDialog *dialog);
    // Dialogs made when first opened, so that start-up does not pay for them.
    void setAboutDialog(std::function<QDialog *()> make);
    void setWizard(std::function<QDialog *()> make);
    // The wizard, made when first asked for and tied to this window.
    QDialog *wizard();

    int currentPage() const; // 1 to 4

    // The page printer's number for the whole declaration in one job.
    static constexpr int AllPages = 0;

    // Opens a help topic: a context of the WinHelp file on older systems, a
    // page of the HTML help otherwise.
    void PokazPomoc(int context, const QString &pageReference);

    Banner *Panel1;
    QStackedWidget *PageControl1;

private Q_SLOTS:
    // Navigation.
    void ImageButton1Click();
    void ImageButton2Click();
    void ImageButton3Click();
    void ImageButton4Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();

    // Commands.
    void ImageButtonPoliczClick();
    void Policz2Click();
    void ImageButtonKreatorClick();
    void Kreator1Click();
    void ImageButtonStr1Click();
    void ImageButtonStr2Click();
    // "Drukuj deklarację ...": both pages in one job.
    void Drukujdeklaracje1Click();
    // The justification page alone, for a correction.
    void printJustification();
    void Opcje1Click();
    void Oprogramie1Click();
    void Zakocz1Click();
    void Image2Click();
    void Image3Click();

    // Files.
    void Wczytajdane1Click();
    void Wczytajdeklaracje1Click();
    void Zapiszdane1Click();
    void Zapiszdeklaracje1Click();
    // The next quarter's declaration from a saved one.
    void Nowadeklaracjazpoprzedniej1Click();
    // "Nowa deklaracja": every position emptied, as at start.
    void Nowadeklaracja1Click();
    // "Zapisz": the declaration into its own file, or as "Zapisz deklaracje
    // ..." when it has none.
    void Zapisz1Click();

    // Help.
    void Objanienia1Click();
    void UstawaoVat1Click();
    void Pomoc2Click();

    // Entry rules.
    void p_4Exit();
    void p_17Exit();
    void p_25Exit();
    void p_27Exit();
    void p_29Exit();
    void p_76Exit();
    void p_70_1Click();
    void p_70_2Click();
    void p_71_1Click();
    void p_71_2Click();
    void BitBtn9Click();
    void BitBtn16Click();
    void BitBtn3Click();
    void BitBtn10Click();
    void BitBtn11Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createMenu();
    void createPages();
    void connectBanner();
    void connectRules();
    void showPage(int page);
    void printPage(int page);
    void calculate();
    void copySurplusOf(const QString &button);
    void pairClicked(const QString &name);
    void rateRowExit(const QString &base);
    void showHelpMenu(const QString &entry);
    // "Ostatnio używane": the entries made anew from the stored list; a
    // chosen file is loaded as the open commands do.
    void refreshRecentMenu();
    void openRecentFile(const QString &path);
    // F1: the help context of the focused control or its nearest parent.
    void FormHelp();

    QWidget *control(const QString &name) const;
    // Before unsaved work is replaced: "Tak" saves (false when that was
    // cancelled or failed), "Nie" goes on, "Anuluj" stops. True to go on.
    // `before` ends the question: "... Czy zapisać je przed <before>?".
    bool maybeSave(const QString &before);
    // Saves in place, or through the dialog without a file; true when saved.
    bool saveDeclaration();
    bool saveDeclarationAs();
    // Where the declaration dialogs start: the file's folder (with its name,
    // to save), or the folder "dane", made when missing.
    QString declarationDialogStart(bool withName) const;
    // The file's name, Qt's modified mark and the caption.
    void updateTitle();

    TDeklaracja m_document;
    DocumentBinder *m_binder = nullptr;
    TFormError *m_errorForm = nullptr;
    std::function<void(int)> m_pagePrinter;
    QDialog *m_optionsDialog = nullptr;
    QDialog *m_aboutDialog = nullptr;
    QDialog *m_wizard = nullptr;
    std::function<QDialog *()> m_makeAboutDialog;
    std::function<QDialog *()> m_makeWizard;
    QAction *m_optionsAction = nullptr;
    QAction *m_aboutAction = nullptr;
    QMenu *m_recentMenu = nullptr;
};
