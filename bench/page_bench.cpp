// The printed pages beside their floor: both pages composed and painted into
// a PDF, against a bare painter drawing the same shapes and texts; and the
// PDF's size. Prints rows of the table of bench/run.
#include "files/print_settings.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"
#include "support/floor_page.h"
#include "support/full_declaration.h"
#include "support/measure.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pages live for the whole run, as in the program; every print composes
// them afresh.
QByteArray oursPdf(const std::vector<PrintJob::Page> &pages, const FieldAccess &declaration)
{
    PrintJob job(pages, declaration, PrintSettings{});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        job.paint(writer);
    }
    return buffer.data();
}

QByteArray floorPdf(const std::vector<FloorPage> &pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setFloorLayout(writer, pages.front());
        QPainter painter(&writer);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                setFloorLayout(writer, pages[i]);
                writer.newPage();
            }
            paintFloorPage(painter, pages[i]);
        }
    }
    return buffer.data();
}

// Both pages composed from the declaration as the print job composes them,
// laid out for a PDF writer.
std::vector<FloorPage> floorPages(const FieldAccess &declaration)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const Tlorqa_str1 str1;
    const Tlorqa_str2 str2;
    return {floorPageOf(str1, str1.beforePrint(declaration), &writer),
            floorPageOf(str2, str2.beforePrint(declaration), &writer)};
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    const TDeklaracja declaration = fullDeclaration();
    const std::vector<FloorPage> pages = floorPages(declaration);

    const std::vector<PrintJob::Page> composed{std::make_shared<const Tlorqa_str1>(),
                                               std::make_shared<const Tlorqa_str2>()};
    QByteArray ours, floor;
    SideBySide times = timeSideBySide([&] { ours = oursPdf(composed, declaration); },
                                      [&] { floor = floorPdf(pages); }, 7, 0.2);
    // The target is per page.
    for (Timing *t : {&times.ours, &times.floor})
        t->median /= 2;
    printTimeRow("page (each of 2)", times, "≤ 1.5, < 50 ms");
    printRow("PDF size (2 pages)", ours.size() / 1024.0, floor.size() / 1024.0, "KiB", 0, 0, "≤ 2");

    // page_bench FOLDER: both PDFs written there, to compare them by eye.
    if (argc > 1) {
        for (const auto &[name, bytes] : {std::pair{u"ours.pdf"_s, ours}, {u"floor.pdf"_s, floor}}) {
            QFile out(QDir(QString::fromLocal8Bit(argv[1])).filePath(name));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return 1;
        }
    }
    return 0;
}
