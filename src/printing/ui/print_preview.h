#pragma once

#include "printing/justification_page.h"
#include "printing/lorqa_pages.h"
#include "printing/print_job.h"

#include <QObject>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class TDeklaracja;
class QWidget;

// What a preview owns that Qt's dialog, its preview widget and its print
// dialog point at: a base of the preview, so that it goes only after them.
struct PreviewParts
{
    explicit PreviewParts(std::unique_ptr<PrintJob> job) : job(std::move(job)) {}

    QPrinter previewPrinter{QPrinter::HighResolution};
    std::unique_ptr<PrintJob> job;
};

// Qt's print preview of a job that it owns: it composes the job's pages
// whenever it paints, from the declaration as it is then, the user prints
// from it, and it is deleted when closed. The printer is A4 portrait with
// the first page's margins, one copy, one-sided, from the automatic bin,
// whatever the printer's own defaults; the print dialog may still change them.
class PagePreview : private PreviewParts, public QPrintPreviewDialog
{
public:
    PagePreview(std::unique_ptr<PrintJob> job, QWidget *parent, const QString &title,
                const QString &documentName);

    PrintJob &job() { return *PreviewParts::job; }
    const PrintJob &job() const { return *PreviewParts::job; }

    // Composes the pages again at once.
    void recompose();

    // Composes again shortly after `document` changes, once the changes have
    // come to rest, not at every key; paints nothing once it is gone.
    void follow(const TDeklaracja &document);

private:
    QTimer m_recompose;
    QPointer<const TDeklaracja> m_followed;
    bool m_following = false;
};

// Shows the job's preview modally to `parent`'s window and returns once it
// has been closed: the test sheet, whose measurements are asked for next.
// `preview` holds the window meanwhile.
void showPreviewModal(std::unique_ptr<PrintJob> job, QWidget *parent, const QString &title,
                      const QString &documentName, QPointer<QPrintPreviewDialog> &preview);

// The print commands of the two printed pages. printPage() opens the page's
// preview, which owns its job, and returns at once: the main window stays
// usable, and the two pages' previews may be open side by side. An open
// preview follows the declaration: every composition fills the page from the
// declaration as it is then, the NIP included, and the preview is composed
// again shortly after the declaration changes. The command given again while
// its page's preview is open reads the print settings again, composes at
// once and brings the preview to the front. So the sheet printed is always
// the sheet shown. When the parent window closes, the previews close too.
class PagePrinter : public QObject
{
    Q_OBJECT

public:
    // `declaration` is what the pages are filled from (the main window's).
    PagePrinter(TDeklaracja &declaration, QWidget *parent);
    ~PagePrinter() override;

    // opcje.ini beside the program, unless a test points elsewhere.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

    // The print command after its checks: the page's preview with the print
    // settings as opcje.ini holds them now. Pages 1 and 2 of the form, 3 the
    // justification of a correction; AllPages the whole declaration in one
    // job (and so one PDF), the justification last for a correction.
    static constexpr int AllPages = 0;
    void printPage(int page);

    // The preview of the page while it is open, otherwise nullptr.
    PagePreview *openPreview(int page) const;

    // The page's composition, built once and shared by its jobs.
    const PageComposition &composition(int page) const { return *m_pages.at(page - 1); }

    void closePreviews();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDeklaracja &m_document;
    QPointer<QWidget> m_parent;
    QString m_settingsPath;
    std::vector<PrintJob::Page> pagesOf(int page) const;

    std::array<PrintJob::Page, 3> m_pages;
    std::array<QPointer<PagePreview>, 4> m_previews; // by page, AllPages first
};
