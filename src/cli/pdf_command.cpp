#include "cli/commands.h"

#include "cli/batch.h"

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

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PdfArgs
{
    QString input;
    QString output;
    int page = 0;                  // 0: both pages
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

    bool wantsHelp() const { return parser.isSet(help); }

    PdfParser()
    {
        parser.setApplicationDescription(u"Składa strony deklaracji tak jak wydruk i zapisuje je jako PDF."_s);
        parser.addOption(page);
        parser.addOption(options);
        parser.addOption(into);
        parser.addOption(force);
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
        result.batch = BatchArgs{files, false, false, pdf.parser.isSet(pdf.force), pdf.parser.value(pdf.into)};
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
bool writePdfFile(const QString &path, PrintJob &job)
{
    return writeWholeFile(path, [&job](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setCreator(QString::fromUtf16(DocumentCreator));
        writer.setTitle(job.title());
        job.paint(writer);
        return true;
    });
}

// Throws LorqaError when the declaration cannot be read or the PDF written.
void makePdf(const QString &input, const QString &output, int page, const PrintSettings &settings)
{
    TDeklaracja declaration;
    WczytajDeklaracje(declaration, input);

    Tlorqa_str1 str1;
    Tlorqa_str2 str2;
    std::vector<PageComposition *> pages;
    if (page != 2)
        pages.push_back(&str1);
    if (page != 1)
        pages.push_back(&str2);
    // A correction's justification follows the whole declaration as page 3.
    JustificationPage justification;
    if (page == 0 && isCorrection(declaration))
        pages.push_back(&justification);

    PrintJob job(pages, declaration, settings);

    if (!writePdfFile(output, job))
        throw LorqaError(u"nie można zapisać pliku „%1”."_s.arg(output));
}

int writePdf(const PdfArgs &args)
{
    if (args.options && !checkInput(*args.options))
        return ExitFailure;
    const PrintSettings settings = args.options ? readPrintSettings(*args.options) : PrintSettings{};
    if (!args.batch.into.isEmpty())
        return forEachInto(args.batch, u"pdf"_s, [&](const QString &input, const QString &output) {
            makePdf(input, output, args.page, settings);
        });
    if (!checkInput(args.input))
        return ExitFailure;
    makePdf(args.input, args.output, args.page, settings);
    return ExitOk;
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
        printError(u"użycie: lorqa-cli pdf WEJŚCIE.vat WYJŚCIE.pdf [--page 1|2] [--options PLIK]\n"
                   "       lorqa-cli pdf --into FOLDER [--force] WEJŚCIE.vat... [--page 1|2] [--options PLIK]"_s);
        return ExitFailure;
    }
    try {
        return writePdf(*args);
    } catch (const LorqaError &e) {
        printError(e.message());
    }
    return ExitFailure;
}
