// lorqa-cli: the declaration core without windows, for batch work.

#include "cli/commands.h"

#include "declaration/errors.h"
#include "files/command_line.h"
#include "lorqa_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

// The newline is appended before the UTF-8 conversion, so each call writes exactly one whole line
// to standard output, whatever characters the text holds.
void printOut(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
}

// Every error line carries the program's name as a prefix and goes to standard error. Argument
// errors, unreadable inputs and the text of a caught LorqaError all pass through here, so the
// prefix is added in this one place.
void printError(const QString &line)
{
    std::fputs((u"lorqa-cli: "_s + line + u'\n').toUtf8().constData(), stderr);
}

// The checks run in a fixed order and the first one that fails gives the reason. For example, a
// folder path exists but is not a file, so it gets the second message and readability is never
// tested. An empty string means the file can be read, and callers test for that with isEmpty.
QString inputProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return u"plik „%1” nie istnieje."_s.arg(path);
    if (!info.isFile())
        return u"„%1” nie jest plikiem."_s.arg(path);
    if (!info.isReadable())
        return u"nie można odczytać pliku „%1”."_s.arg(path);
    return {};
}

// The reason is printed at most once, and the result is true only when inputProblem found nothing.
bool checkInput(const QString &path)
{
    const QString problem = inputProblem(path);
    if (!problem.isEmpty())
        printError(problem);
    return problem.isEmpty();
}

namespace {

// The tool's command line as Qt parses it: -h/--help and -v/--version, then
// the command and what belongs to it. Also gives --help its text.
struct CliParser
{
    // Members are initialised in the order they are declared. The parser must therefore come
    // first, because the help and version options below are added to it as they are initialised.
    QCommandLineParser parser;
    QCommandLineOption help = addHelpOption(parser);
    QCommandLineOption version = parser.addVersionOption();

    // The description and the positional argument are set in the constructor, so every CliParser,
    // including the throwaway one in printUsage, gives the same help text.
    CliParser()
    {
        // Whatever follows the command is the command's.
        parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
        // This text repeats what calcUsage, checkUsage and nextUsage say about their commands. A
        // change to a command's forms or exit codes has to be made in both places.
        parser.setApplicationDescription(
            u"Wykonuje na plikach deklaracji to, co program Lorqa robi w oknie, bez ekranu.\n"
            "\n"
            "Polecenia:\n"
            "  calc WEJŚCIE.vat WYJŚCIE.vat\n"
            "      Wczytuje deklarację, wylicza pola (jak polecenie „Policz”) i zapisuje\n"
            "      wynik. WYJŚCIE może być tym samym plikiem; pozostałe klucze istniejącego\n"
            "      pliku wyjściowego zostają zachowane.\n"
            "      Kod wyjścia: 0 gdy wyliczono, 1 przy błędzie konwersji liczby (plik\n"
            "      wyjściowy nie jest zmieniany), 2 przy innym błędzie.\n"
            "  calc --in-place [--json] PLIK.vat...\n"
            "      Wylicza każdy plik i zapisuje go w miejscu, w całości albo wcale; plik\n"
            "      z błędem konwersji lub bez sekcji [liczby] (plik danych podatnika)\n"
            "      zostaje bez zmian. Kod wyjścia: najgorszy z plików.\n"
            "  check WEJŚCIE.vat\n"
            "      Sprawdza deklarację jak przed wydrukiem i wypisuje znalezione błędy\n"
            "      i ostrzeżenia, po jednym w wierszu.\n"
            "      Kod wyjścia: 0 gdy nie ma błędów (ostrzeżenia mogą być wypisane),\n"
            "      1 gdy znaleziono błąd, 2 przy błędzie konwersji lub pliku.\n"
            "  check [--json] WEJŚCIE.vat...\n"
            "      Przy wielu plikach: wiersz o każdym pliku, pod nim jego błędy\n"
            "      i ostrzeżenia, na końcu podsumowanie. Kod wyjścia: najgorszy z plików.\n"
            "      --json: jedna tablica JSON (file, exitCode, findings, warnings).\n"
            "  next [--force] POPRZEDNIA.vat NOWA.vat\n"
            "      Tworzy deklarację za następny kwartał: dane podatnika i osoby\n"
            "      podpisującej z poprzedniej, okres o kwartał dalej, cel „złożenie\n"
            "      deklaracji”, w poz. 47 kwota z poz. 65 poprzedniej, pozostałe kwoty\n"
            "      puste, data wypełnienia dzisiejsza. NOWA musi być innym plikiem;\n"
            "      istniejący plik NOWA zostaje zastąpiony tylko z --force.\n"
            "      Kod wyjścia: 0 gdy zapisano, 2 przy błędzie argumentów lub pliku.\n"
            "  next --into FOLDER [--force] POPRZEDNIA.vat...\n"
            "      Nową deklarację każdego pliku zapisuje w FOLDERZE pod jego nazwą;\n"
            "      nigdy na pliku wejściowym, istniejący plik tylko z --force.\n"
            "  pdf WEJŚCIE.vat WYJŚCIE.pdf [--page 1|2] [--options PLIK] [--quiet]\n"
            "      Składa strony deklaracji tak jak wydruk i zapisuje je jako PDF\n"
            "      (domyślnie obie strony). --options wskazuje plik ustawień wydruku\n"
            "      (jak opcje.ini): wydruk na oryginalnym formularzu, przesunięcia, skala.\n"
            "      Błędy i ostrzeżenia deklaracji na standardowym wyjściu błędów (--quiet:\n"
            "      bez nich); kod wyjścia 1, gdy deklaracja ma błędy.\n"
            "  pdf --into FOLDER [--force] WEJŚCIE.vat... [--page 1|2] [--options PLIK]\n"
            "      PDF każdego pliku w FOLDERZE pod jego nazwą z rozszerzeniem .pdf.\n"
            "  summary [--json | --csv] PLIK.vat...\n"
            "      Jeden wiersz o każdej deklaracji, wyliczonej w pamięci jak „Policz”\n"
            "      (nic nie jest zapisywane): plik, NIP, nazwa, kwartał i rok, cel,\n"
            "      kwoty z poz. 58, 61 (z terminami 62–64) i 65, liczba błędów\n"
            "      i ostrzeżeń; na końcu sumy poz. 58 i 61. Plik, którego nie można\n"
            "      odczytać, to wiersz z przyczyną. --csv: średniki, UTF-8 z BOM;\n"
            "      --json: tablica. Kody wyjścia jak w check.\n"
            "Każde polecenie opisuje się samo: lorqa-cli POLECENIE --help.\n"
            "Wynik nigdy nie zastępuje pliku wejściowego. Plik, którego nie można\n"
            "zapisać, jest wymieniony z przyczyną.\n"
            "Ponad 20 plików: licznik („12/48”) na standardowym wyjściu błędów, gdy\n"
            "jest nim terminal."_s);
        // Because of the mode set above, this single positional argument receives the command word
        // and everything after it, options included.
        parser.addPositionalArgument(u"polecenie"_s, u"calc, check, next, pdf albo summary, z jego argumentami"_s,
                                     u"POLECENIE ARGUMENTY"_s);
    }
};

// Help text does not depend on any parse, so a fresh parser is built just to produce it.
void printUsage(FILE *to)
{
    std::fputs(CliParser().parser.helpText().toUtf8().constData(), to);
}

} // namespace

// Only one application object may exist at a time, so the pdf test happens before the
// QCoreApplication is built. It looks only at the first argument: "lorqa-cli -h pdf" does not
// reach runPdf.
int main(int argc, char **argv)
{
    // The pdf command needs a GUI application for the fonts; it makes its own.
    if (argc > 1 && std::strcmp(argv[1], "pdf") == 0)
        return runPdf(argc, argv);

    // The name and version are set before parsing, so the version option and the help text report
    // them.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"lorqa-cli"_s);
    QCoreApplication::setApplicationVersion(lorqaVersion());
    installPolishQtTexts();
    // The parser is built after installPolishQtTexts, so whatever that call installs is already in
    // place when the parser makes its texts.
    CliParser cli;
    // The parse result is kept but tested only after help and version, so those two answer before
    // any argument error is reported.
    const bool parsed = cli.parser.parse(app.arguments());
    const QStringList positional = cli.parser.positionalArguments();
    // value(0) gives an empty string when no positional argument was given; that case ends at the
    // "no command" message below.
    const QString command = positional.value(0);
    if (cli.parser.isSet(cli.help) || command == u"help"_s) {
        printUsage(stdout);
        return ExitOk;
    }
    if (cli.parser.isSet(cli.version)) {
        printOut(u"lorqa-cli "_s + lorqaVersion());
        return ExitOk;
    }
    // A malformed command line gets one reason, then the full usage on standard error, and exit
    // code 2.
    if (!parsed) {
        printError(commandLineError(cli.parser));
        printUsage(stderr);
        return ExitFailure;
    }
    // Here args are the words after the command name. For example, "calc --in-place a.vat" gives
    // ["--in-place", "a.vat"], which the command parses itself.
    const QStringList args = positional.mid(1);
    // A LorqaError thrown by any command becomes a single message and exit code 2. A command that
    // returns normally chooses its own code.
    try {
        if (command == u"calc"_s)
            return runCalc(args);
        if (command == u"check"_s)
            return runCheck(args);
        if (command == u"next"_s)
            return runNext(args);
        if (command == u"summary"_s)
            return runSummary(args);
    } catch (const LorqaError &e) {
        printError(errorText(e));
        return ExitFailure;
    }
    // This is reached only when no command matched: either nothing was given, or an unknown word
    // was.
    printError(command.isEmpty() ? u"nie podano polecenia."_s
                                 : u"nieznane polecenie „%1”."_s.arg(command));
    printUsage(stderr);
    return ExitFailure;
}
