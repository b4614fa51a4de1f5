#include "printing/print_job.h"

#include "declaration/errors.h"
#include "declaration/field_access.h"
#include "files/log_categories.h"
#include "printing/lorqa_pages.h"
#include "printing/page_renderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

PrintJob::PrintJob(std::vector<PageComposition *> pages, const FieldAccess &fields,
                   const PrintSettings &settings)
    : m_pages(std::move(pages))
    , m_fields(fields)
{
    applySettings(settings);
}

PrintJob::~PrintJob()
{
    for (PageComposition *page : m_pages)
        page->PrzywrocPolozenia();
}

void PrintJob::applySettings(const PrintSettings &settings)
{
    if (settings.onForm)
        qCInfo(lorqaPrinting) << "onto a pre-printed form, text only: X" << settings.shiftX << "Y"
                              << settings.shiftY << "scale" << settings.scaleY << "page 2: X"
                              << settings.forPage(2).shiftX << "Y" << settings.forPage(2).shiftY;
    else
        qCInfo(lorqaPrinting) << "the whole form, with its drawing";
    for (PageComposition *page : m_pages)
        page->PrzywrocPolozenia();
    try {
        for (PageComposition *page : m_pages)
            page->ZastosujOpcjeWydruku(settings);
    } catch (...) {
        for (PageComposition *page : m_pages)
            page->PrzywrocPolozenia();
        throw;
    }
}

QString PrintJob::title() const
{
    QString title = QString::fromUtf16(DocumentTitle);
    if (m_pages.size() == 1)
        title += u" - strona %1"_s.arg(m_pages.front()->pageNumber());
    return title;
}

void PrintJob::paint(QPagedPaintDevice &device)
{
    if (m_pages.empty())
        return;
    setPageLayoutFor(device, *m_pages.front());
    QPainter painter;
    bool first = true;
    for (PageComposition *page : m_pages) {
        page->beforePrint(m_fields);
        if (first) {
            if (!painter.begin(&device))
                throw LorqaError(u"Nie można rozpocząć wydruku."_s);
            first = false;
        } else {
            setPageLayoutFor(device, *page);
            device.newPage();
        }
        paintPage(painter, *page);
    }
    painter.end();
}
