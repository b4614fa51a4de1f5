#include "app/start_up.h"

#include "app/about_form.h"
#include "app/splash_form.h"
#include "declaration/errors.h"
#include "declaration/ui/form_error.h"
#include "files/command_line.h"
#include "files/ui/form_opcje.h"
#include "printing/ui/print_preview.h"
#include "windows/platform.h"
#include "wizard/ui/form_kreator.h"

#include <QApplication>
#include <exception>

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<TForm1> startWindows(int splashPause)
{
    // The program speaks Polish; so should Qt's own dialogs (file dialogs,
    // print preview, buttons of the message boxes).
    installPolishQtTexts();

    // Shown and painted before the slow work, since nothing else is
    // processed until the windows exist.
    auto splash = std::make_unique<TSplashForm>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    QApplication::setApplicationName(u"Lorqa"_s);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(u"example.lorqa.Lorqa"_s);

    // Every window is created once and lives for the whole run; dialogs are
    // shown on the same instance each time. The main window owns the others.
    // The wizard and About are made when first opened: their pages and
    // pictures would cost start-up a third of its time.
    std::unique_ptr<TForm1> Form1;
    try {
        Form1 = std::make_unique<TForm1>();
        // The printed pages 1 and 2 live in the printer of the print commands.
        auto *pagePrinter = new PagePrinter(Form1->document(), Form1.get());
        auto *FormError = new TFormError(Form1.get());
        auto *FormOpcje = new TFormOpcje(Form1.get());
        Form1->setPagePrinter([pagePrinter](int page) { pagePrinter->printPage(page); });
        TForm1 *main = Form1.get();
        Form1->setAboutDialog([main]() -> QDialog * { return new TAboutForm(main); });
        Form1->setErrorForm(FormError);
        Form1->setWizard([main]() -> QDialog * { return new TFormKreator(main->document(), main); });
        Form1->setOptionsDialog(FormOpcje);
    } catch (const LorqaError &e) {
        platform().showError(nullptr, e.message());
        return nullptr;
    } catch (const std::exception &e) {
        platform().showError(nullptr, QString::fromLocal8Bit(e.what()));
        return nullptr;
    }

    platform().pause(splashPause);
    splash.reset();

    Form1->show();
    return Form1;
}
