#pragma once

#include "files/print_settings.h"
#include "printing/page_composition.h"

#include <QString>

#include <memory>
#include <vector>

class FieldAccess;
class QPagedPaintDevice;

// What a printout says it is, in the PDF's properties and the print queue,
// the same whether it comes from the preview or from lorqa-cli.
inline constexpr char16_t DocumentCreator[] = u"Lorqa";
inline constexpr char16_t DocumentTitle[] = u"Deklaracja dla podatku od towarów i usług";

// One print job, the same for the preview, lorqa-cli and the tests: its pages
// (compositions that never change, shared with other jobs), the declaration
// they are filled from at every composition, and the print settings read for
// this job. Painting moves nothing: each element is placed as it is painted.
class PrintJob
{
public:
    using Page = std::shared_ptr<const PageComposition>;

    // `fields` must outlive every call of paint().
    PrintJob(std::vector<Page> pages, const FieldAccess &fields, const PrintSettings &settings);

    // These settings from the next composition on: a command given again
    // reads opcje.ini again.
    void setSettings(const PrintSettings &settings);
    const PrintSettings &settings() const { return m_settings; }

    const std::vector<Page> &pages() const { return m_pages; }

    // The document's title: the form's name, and the page when the job
    // prints one page of the declaration.
    QString title() const;

    // Composes each page from the declaration as it is now (its before-print
    // handler) and paints it on a sheet of its own; may run again and again
    // (every repaint of a preview). Throws LorqaError when the device cannot
    // be painted on (a PDF file that cannot be created) and ConversionError
    // from the composition, before anything is painted.
    void paint(QPagedPaintDevice &device);

    // The texts of the last composition, page by page: what a preview shows.
    const std::vector<PageTexts> &lastTexts() const { return m_lastTexts; }

private:
    std::vector<Page> m_pages;
    const FieldAccess &m_fields;
    PrintSettings m_settings;
    std::vector<PageTexts> m_lastTexts;
};
