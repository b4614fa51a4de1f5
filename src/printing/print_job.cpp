/*
 * Holds the pages, the declaration's fields and the settings of one print job, and paints them
 * onto a paged device. paint composes every page first. It then lays out each page, places it
 * through ZastosujOpcjeWydruku and paints it with paintPage, each on a sheet of its own. The texts
 * of a run that completes are kept for lastTexts.
 */
#include "printing/print_job.h"

#include "declaration/errors.h"
#include "declaration/field_access.h"
#include "files/log_categories.h"
#include "printing/form_placement.h"
#include "printing/page_renderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

PrintJob::PrintJob(std::vector<Page> pages, const FieldAccess &fields, const PrintSettings &settings)
    : m_pages(std::move(pages))
    , m_fields(fields)
{
    // Goes through setSettings so that the first settings are logged like any later ones.
    setSettings(settings);
}

void PrintJob::setSettings(const PrintSettings &settings)
{
    if (settings.onForm)
        qCInfo(lorqaPrinting) << "onto a pre-printed form, text only: X" << settings.shiftX << "Y"
                              << settings.shiftY << "scale" << settings.scaleY << "page 2: X"
                              << settings.forPage(2).shiftX << "Y" << settings.forPage(2).shiftY;
    else
        qCInfo(lorqaPrinting) << "the whole form, with its drawing";
    m_settings = settings;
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
    // With no pages the device is never begun, and lastTexts stays as it was.
    if (m_pages.empty())
        return;
    std::vector<PageTexts> texts;
    std::vector<std::shared_ptr<const FormDrawing>> drawings;
    texts.reserve(m_pages.size());
    // Every page is composed before the painter begins, so an exception from beforePrint or
    // drawingFor leaves the device unpainted.
    for (const Page &page : m_pages) {
        texts.push_back(page->beforePrint(m_fields));
        drawings.push_back(page->drawingFor(m_fields));
    }

    setPageLayoutFor(device, *m_pages.front());
    QPainter painter;
    if (!painter.begin(&device))
        throw LorqaError(u"Nie można rozpocząć wydruku."_s);
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const PageComposition &page = *m_pages[i];
        if (i > 0) {
            // The layout is set before newPage, so that the new sheet takes this page's margins.
            setPageLayoutFor(device, page);
            device.newPage();
        }
        // A page of our own (the justification) has no form to print onto.
        const PrintSettings &used = page.printedWhole() ? PrintSettings{} : m_settings;
        // A page printed whole gets default-constructed settings instead of the job's settings.
        paintPage(painter, page, texts[i], ZastosujOpcjeWydruku(page.pageNumber(), used), drawings[i].get());
    }
    painter.end();
    // Reached only when every page has been painted. A run that throws keeps the previous texts.
    m_lastTexts = std::move(texts);
}
