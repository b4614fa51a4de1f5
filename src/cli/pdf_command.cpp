#include "cli/commands.h"

#include "cli/batch.h"

#include "declaration/checks.h"
#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/command_line.h"
#include "files/declaration_file.h"
#include "files/print_settings.h"
#include "files/whole_write.h"
#include "declaration/justification.h"
#include "printing/justification_page.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPdfWriter>

#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PdfArgs
{
    QString input;
    QString output;
    int page = 0;                  // 0: both pages
    bool quiet = false;            // the findings of the checks not printed
    std::optional<QString> options;
    BatchArgs batch;               // with --into: the inputs and the folder
};

// The pdf command's own command line: the two files, --page and --options.
struct PdfParser
{
    QCommandLineParser parser;
    QCommandLineOption help = addHelpOption(parser);
    QCommandLineOption page{u"page"_s, u"tylko ta strona deklaracji, 1 albo 2 (domyślnie obie)"_s, u"1|2"_s};
    QCommandLineOption options{u"options"_s,
                               u"plik ustawień wydruku (jak opcje.ini): wydruk na oryginalnym formularzu, "
                               "przesunięcia, skala; bez niego drukowany jest cały formularz z rysunkiem"_s,
                               u"PLIK"_s};
    QCommandLineOption into{u"into"_s,
                            u"zapisuje PDF każdego z podanych plików deklaracji w tym folderze, pod nazwą "
                            "pliku z rozszerzeniem .pdf"_s,
                            u"FOLDER"_s};
    QCommandLineOption force{u"force"_s, u"z --into: zastępuje istniejące pliki PDF"_s};
    QCommandLineOption quiet{u"quiet"_s,
                             u"nie wypisuje błędów i ostrzeżeń sprawdzenia deklaracji (kod wyjścia "
                             "nadal mówi o błędach)"_s};

    bool wantsHelp() const { return parser.isSet(help); }

    PdfParser()
    {
        parser.setApplicationDescription(
            u"Składa strony deklaracji tak jak wydruk i zapisuje je jako PDF. Sprawdza deklarację\n"
            "jak przed wydrukiem: PDF powstaje także mimo błędów (jak w oknie), a błędy\n"
            "i ostrzeżenia idą na standardowe wyjście błędów (z --into: pod wierszem pliku).\n"
            "Wynik nigdy nie zastępuje pliku wejściowego ani pliku --options (także przez\n"
            "„./”, ścieżkę bezwzględną albo dowiązanie).\n"
            "Kod wyjścia: 0 gdy zapisano bez błędów, 1 gdy zapisano, ale deklaracja ma\n"
            "błędy, 2 przy błędzie argumentów lub pliku (przy wielu plikach najgorszy)."_s);
        parser.addOption(page);
        parser.addOption(options);
        parser.addOption(into);
        parser.addOption(force);
        parser.addOption(quiet);
        // The usage line names the program, not the command: the command goes
        // with the first file.
        parser.addPositionalArgument(u"WEJŚCIE.vat"_s, u"deklaracja"_s, u"pdf WEJŚCIE.vat"_s);
        parser.addPositionalArgument(u"WYJŚCIE.pdf"_s, u"plik PDF do zapisania"_s);
    }
};

// The arguments after "pdf"; says what is wrong and gives nothing when they
// do not fit. Nothing is said when they ask for help.
std::optional<PdfArgs> parseArgs(PdfParser &pdf, const QStringList &args)
{
    const bool parsed = pdf.parser.parse(QStringList{u"lorqa-cli"_s} + args);
    if (pdf.wantsHelp())
        return std::nullopt;
    if (!parsed) {
        printError(commandLineError(pdf.parser));
        return std::nullopt;
    }
    PdfArgs result;
    result.quiet = pdf.parser.isSet(pdf.quiet);
    if (pdf.parser.isSet(pdf.options))
        result.options = pdf.parser.value(pdf.options);
    if (pdf.parser.isSet(pdf.page)) {
        const QString value = pdf.parser.value(pdf.page);
        if (value != u"1"_s && value != u"2"_s) {
            printError(u"strona musi być 1 albo 2, podano „%1”."_s.arg(value));
            return std::nullopt;
        }
        result.page = value.toInt();
    }
    const QStringList files = pdf.parser.positionalArguments();
    if (pdf.parser.isSet(pdf.into)) {
        result.batch.files = files;
        result.batch.force = pdf.parser.isSet(pdf.force);
        result.batch.into = pdf.parser.value(pdf.into);
        if (result.options)
            result.batch.otherInputs = {*result.options};
        if (result.batch.into.isEmpty()) {
            printError(u"--into potrzebuje folderu."_s);
            return std::nullopt;
        }
        return result;
    }
    if (pdf.parser.isSet(pdf.force)) {
        printError(u"--force działa z --into."_s);
        return std::nullopt;
    }
    if (files.size() != 2) {
        printError(u"polecenie pdf potrzebuje pliku deklaracji i pliku PDF."_s);
        return std::nullopt;
    }
    result.input = files.at(0);
    result.output = files.at(1);
    return result;
}

// The PDF is written all or nothing: a failure leaves an existing file whole.
void writePdfFile(const QString &path, PrintJob &job)
{
    QString reason;
    const bool written = writeWholeFile(
        path,
        [&job](QIODevice &file) {
            QPdfWriter writer(&file);
            writer.setCreator(QString::fromUtf16(DocumentCreator));
            writer.setTitle(job.title());
            job.paint(writer);
            return true;
        },
        &reason);
    if (!written)
        throw WriteError(path, reason);
}

// The checks made before printing, as lorqa-cli check makes them. A text
// that stops the checks is said as an error of the declaration: the PDF is
// written all the same, as the pages print such a text as it stands.
CheckFindings checksOf(const TDeklaracja &declaration)
{
    try {
        return checkFindings(declaration);
    } catch (const ConversionError &e) {
        return CheckFindings{true, {e.message()}, {}};
    }
}

// Writes the PDF, then says what the checks found (the window, too, lets
// the user print despite errors). Throws LorqaError when the declaration
// cannot be read or the PDF written.
CheckFindings makePdf(const QString &input, const QString &output, int page, const PrintSettings &settings)
{
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, input);

    std::vector<PrintJob::Page> pages;
    if (page != 2)
        pages.push_back(std::make_shared<Tlorqa_str1>());
    if (page != 1)
        pages.push_back(std::make_shared<Tlorqa_str2>());
    // A correction's justification follows the whole declaration as page 3.
    if (page == 0 && isCorrection(declaration))
        pages.push_back(std::make_shared<JustificationPage>());

    PrintJob job(pages, declaration, settings);
    writePdfFile(output, job);
    return checksOf(declaration);
}

int writePdf(const PdfArgs &args)
{
    if (args.options && !checkInput(*args.options))
        return ExitFailure;
    const PrintSettings settings = args.options ? readPrintSettings(*args.options) : PrintSettings{};
    if (!args.batch.into.isEmpty())
        return forEachInto(args.batch, u"pdf"_s, [&](FileReport &report) {
            const CheckFindings found = makePdf(report.file, report.output, args.page, settings);
            report.exitCode = found.errorFound ? ExitFindings : ExitOk;
            if (!args.quiet) {
                report.findings = found.errors;
                report.warnings = found.warnings;
            }
        });
    if (!checkInput(args.input))
        return ExitFailure;
    QStringList inputs{args.input};
    if (args.options)
        inputs.append(*args.options);
    if (!inputAt(args.output, inputs).isEmpty()) {
        printError(isAnInput(args.output));
        return ExitFailure;
    }
    const CheckFindings found = makePdf(args.input, args.output, args.page, settings);
    if (!args.quiet)
        for (const QString &line : found.errors + found.warnings)
            std::fputs((line + u'\n').toUtf8().constData(), stderr);
    return found.errorFound ? ExitFindings : ExitOk;
}

} // namespace

int runPdf(int argc, char **argv)
{
    // Fonts need a GUI application, but no display: without a chosen
    // platform, the offscreen one serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installPolishQtTexts();
    PdfParser pdf;
    const std::optional<PdfArgs> args = parseArgs(pdf, app.arguments().mid(2));
    if (pdf.wantsHelp()) {
        printOut(pdf.parser.helpText().trimmed());
        return ExitOk;
    }
    if (!args) {
        printError(u"użycie: lorqa-cli pdf WEJŚCIE.vat WYJŚCIE.pdf [--page 1|2] [--options PLIK] [--quiet]\n"
                   "       lorqa-cli pdf --into FOLDER [--force] WEJŚCIE.vat... [--page 1|2] [--options PLIK] [--quiet]"_s);
        return ExitFailure;
    }
    try {
        return writePdf(*args);
    } catch (const LorqaError &e) {
        printError(errorText(e));
    }
    return ExitFailure;
}
