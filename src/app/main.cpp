#include "app/main_window.h"
#include "app/recovery_keeper.h"
#include "app/start_arguments.h"
#include "app/start_up.h"
#include "files/command_line.h"
#include "files/program_folder.h"
#include "lorqa_version.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList argumentsAfterName(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Answers --version and --help, or refuses a wrong command line; -1 when the
// program is to start. Needs a QCoreApplication.
int answerCommandLine(const StartArguments &start)
{
    if (start.kind == StartArguments::Kind::Help || start.kind == StartArguments::Kind::Wrong)
        installPolishQtTexts(); // the help's headings are Qt's
    switch (start.kind) {
    case StartArguments::Kind::Version:
        std::fputs((u"lorqa "_s + lorqaVersion() + u'\n').toUtf8().constData(), stdout);
        return 0;
    case StartArguments::Kind::Help:
        std::fputs(startUsage().toUtf8().constData(), stdout);
        return 0;
    case StartArguments::Kind::Wrong:
        std::fputs((u"lorqa: "_s + start.error + u"\n\n"_s + startUsage()).toUtf8().constData(), stderr);
        return 2;
    default:
        return -1;
    }
}

// Whether the windows have somewhere to go. On X11 without DISPLAY, and no
// other platform named (QT_QPA_PLATFORM, -platform, a Wayland display), the
// toolkit would abort with an English message.
bool hasDisplay(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0
            || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // --version and --help answer without a display.
    const StartArguments early = parseStartArguments(argumentsAfterName(argc, argv));
    if (early.kind == StartArguments::Kind::Version || early.kind == StartArguments::Kind::Help) {
        QCoreApplication app(argc, argv);
        return answerCommandLine(early);
    }

    if (!hasDisplay(argc, argv)) {
        std::fputs("lorqa: brak ekranu: program Lorqa potrzebuje środowiska graficznego (zmienna DISPLAY "
                   "nie jest ustawiona). Do pracy bez ekranu służy lorqa-cli.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // QApplication has taken its own options (-platform, ...) out of argv.
    const StartArguments start = parseStartArguments(argumentsAfterName(argc, argv));
    if (const int answered = answerCommandLine(start); answered >= 0)
        return answered;

    const std::unique_ptr<TForm1> Form1 = startWindows(1000);
    if (!Form1)
        return 1;
    startKeepingRecoveryCopies(*Form1, start, programFolder());
    return app.exec();
}
