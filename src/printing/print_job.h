#pragma once

#include "files/print_settings.h"

#include <QString>

#include <vector>

class FieldAccess;
class PageComposition;
class QPagedPaintDevice;

// What a printout says it is, in the PDF's properties and the print queue,
// the same whether it comes from the preview or from lorqa-cli.
inline constexpr char16_t DocumentCreator[] = u"Lorqa";
inline constexpr char16_t DocumentTitle[] = u"Deklaracja dla podatku od towarów i usług";

// One print job, the same for the preview, lorqa-cli and the tests: the print
// settings shift and scale the pages for a pre-printed form, every
// composition fills them from the declaration as it is then, and every page
// is put back when the job ends, also when composing or painting throws.
class PrintJob
{
public:
    PrintJob(std::vector<PageComposition *> pages, const FieldAccess &fields,
             const PrintSettings &settings);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Puts the pages back and applies these settings instead: a command
    // given again reads opcje.ini again.
    void applySettings(const PrintSettings &settings);

    // The document's title: the form's name, and the page when the job
    // prints one page of the declaration.
    QString title() const;

    // Composes each page from the declaration as it is now (its before-print
    // handler) and paints it on a sheet of its own; may run again and again
    // (every repaint of a preview). Throws LorqaError when the device cannot
    // be painted on (a PDF file that cannot be created) and ConversionError
    // from the composition.
    void paint(QPagedPaintDevice &device);

private:
    std::vector<PageComposition *> m_pages;
    const FieldAccess &m_fields;
};
