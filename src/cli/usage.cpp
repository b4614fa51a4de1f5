// The usage of each command of lorqa-cli, for its -h and --help.
#include "cli/commands.h"

#include "declaration/errors.h"

using namespace Qt::Literals::StringLiterals;

// The dynamic_cast picks out a WriteError so that its Polish message, naming the file and the
// reason, is used. Any other LorqaError is reported with its own message().
QString errorText(const LorqaError &error)
{
    if (const auto *write = dynamic_cast<const WriteError *>(&error))
        return write->polishMessage();
    return error.message();
}

// The text ends with a newline. runNext shows how such usage texts are used: trimmed when
// answering --help on standard output, and whole when written to standard error after a reason.
QString calcUsage()
{
    // The command-line description in main.cpp repeats this calc text, so both have to change
    // together.
    return u"Użycie: lorqa-cli calc WEJŚCIE.vat WYJŚCIE.vat\n"
           "        lorqa-cli calc --in-place [--json] PLIK.vat...\n"
           "\n"
           "Wczytuje deklarację, wylicza pola (jak polecenie „Policz”) i zapisuje wynik.\n"
           "WYJŚCIE może być tym samym plikiem; pozostałe klucze istniejącego pliku\n"
           "wyjściowego zostają zachowane.\n"
           "\n"
           "Opcje:\n"
           "  --in-place   wylicza każdy plik i zapisuje go w miejscu, w całości albo\n"
           "               wcale; plik z błędem konwersji lub bez sekcji [liczby] (plik\n"
           "               danych podatnika) zostaje bez zmian\n"
           "  --json       z --in-place: wynik jako jedna tablica JSON\n"
           "  -h, --help   Wyświetla ten opis.\n"
           "\n"
           "Kod wyjścia: 0 gdy wyliczono, 1 przy błędzie konwersji liczby (plik wyjściowy\n"
           "nie jest zmieniany), 2 przy innym błędzie; przy wielu plikach najgorszy z nich.\n"_s;
}

// Single-file and multi-file checking share one usage line, because check takes one or more files
// in the same form.
QString checkUsage()
{
    return u"Użycie: lorqa-cli check [--json] WEJŚCIE.vat...\n"
           "\n"
           "Sprawdza deklarację jak przed wydrukiem i wypisuje znalezione błędy\n"
           "i ostrzeżenia, po jednym w wierszu. Przy wielu plikach: wiersz o każdym\n"
           "pliku, pod nim jego błędy i ostrzeżenia, na końcu podsumowanie.\n"
           "\n"
           "Opcje:\n"
           "  --json       jedna tablica JSON (file, exitCode, findings, warnings)\n"
           "  -h, --help   Wyświetla ten opis.\n"
           "\n"
           "Kod wyjścia: 0 gdy nie ma błędów (ostrzeżenia mogą być wypisane), 1 gdy\n"
           "znaleziono błąd, 2 przy błędzie konwersji lub pliku; przy wielu plikach\n"
           "najgorszy z nich.\n"_s;
}

// No exit code 1 is listed, because runNext returns only ExitOk or ExitFailure, and a LorqaError
// thrown while writing ends in code 2 in main.
QString nextUsage()
{
    return u"Użycie: lorqa-cli next [--force] POPRZEDNIA.vat NOWA.vat\n"
           "        lorqa-cli next --into FOLDER [--force] POPRZEDNIA.vat...\n"
           "\n"
           "Tworzy deklarację za następny kwartał: dane podatnika i osoby podpisującej\n"
           "z poprzedniej, okres o kwartał dalej, cel „złożenie deklaracji”, w poz. 47\n"
           "kwota z poz. 65 poprzedniej, pozostałe kwoty puste, data wypełnienia\n"
           "dzisiejsza. Nowa deklaracja nigdy nie zastępuje pliku wejściowego (także\n"
           "przez „./”, ścieżkę bezwzględną albo dowiązanie).\n"
           "\n"
           "Opcje:\n"
           "  --into FOLDER  nową deklarację każdego pliku zapisuje w FOLDERZE pod jego\n"
           "                 nazwą\n"
           "  --force        zastępuje istniejący plik NOWA.vat albo istniejące pliki\n"
           "                 w FOLDERZE; bez niego istniejący plik zostaje nietknięty\n"
           "  -h, --help     Wyświetla ten opis.\n"
           "\n"
           "Kod wyjścia: 0 gdy zapisano, 2 przy błędzie argumentów lub pliku.\n"_s;
}
