#include "printing/ui/print_preview.h"

#include "windows/command.h"
#include "declaration/field_access.h"
#include "files/print_settings.h"
#include "files/program_folder.h"
#include "printing/page_renderer.h"
#include "printing/print_job.h"
#include "printing/ui/preview_tool_bar.h"
#include "printing/ui/preview_window_size.h"
#include "declaration/declaration.h"

#include <QEventLoop>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

// After the last change, before an open preview is composed again: typing
// goes on undisturbed, and the preview follows within a moment.
constexpr int RecomposeDelayMs = 300;

void recompose(QPrintPreviewDialog &preview)
{
    if (auto *view = preview.findChild<QPrintPreviewWidget *>())
        view->updatePreview();
}

} // namespace

PagePrinter::PagePrinter(TDeklaracja &declaration, QWidget *parent)
    : QObject(parent)
    , m_fields(declaration)
    , m_parent(parent)
    , m_settingsPath(printSettingsPath())
{
    m_recompose.setSingleShot(true);
    m_recompose.setInterval(RecomposeDelayMs);
    connect(&m_recompose, &QTimer::timeout, this, &PagePrinter::recomposeOpenPreviews);
    connect(&declaration, &TDeklaracja::positionChanged, this, &PagePrinter::declarationChanged);
}

PagePrinter::~PagePrinter()
{
    // A preview still open would paint pages that are going away.
    for (const QPointer<QPrintPreviewDialog> &preview : m_previews)
        delete preview.data();
}

PageComposition &PagePrinter::composition(int page)
{
    if (page == JustificationPage::Number)
        return justification;
    return page == 1 ? static_cast<PageComposition &>(lorqa_str1) : lorqa_str2;
}

QPrintPreviewDialog *PagePrinter::openPreview(int page) const
{
    if (page < 1 || page > JustificationPage::Number)
        return nullptr;
    return m_previews[page - 1].data();
}

void PagePrinter::declarationChanged()
{
    if (openPreview(1) || openPreview(2) || openPreview(JustificationPage::Number))
        m_recompose.start();
}

void PagePrinter::recomposeOpenPreviews()
{
    for (const QPointer<QPrintPreviewDialog> &preview : m_previews)
        if (preview && preview->isVisible())
            recompose(*preview);
}

void PagePrinter::printPage(int page)
{
    if (page < 1 || page > JustificationPage::Number)
        return;
    if (QPrintPreviewDialog *open = openPreview(page)) {
        // The command given again: its settings as the file holds them now,
        // and the page composed from the declaration as it is now.
        if (PrintJob *job = m_jobs[page - 1])
            job->applySettings(readPrintSettings(m_settingsPath));
        recompose(*open);
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }

    PageComposition &composed = composition(page);
    PrintJob job({&composed}, m_fields, readPrintSettings(m_settingsPath));
    m_jobs[page - 1] = &job;
    const auto forget = qScopeGuard([self = QPointer<PagePrinter>(this), page] {
        if (self)
            self->m_jobs[page - 1] = nullptr;
    });
    showPreviewUntilClosed(job, composed, m_parent, u"Podgląd wydruku - strona %1"_s.arg(page), job.title(),
                           Qt::NonModal, m_previews[page - 1]);
}

void showPreviewUntilClosed(PrintJob &job, const PageComposition &layout, QWidget *parent,
                            const QString &title, const QString &documentName,
                            Qt::WindowModality modality, QPointer<QPrintPreviewDialog> &preview)
{
    QPrinter printer(QPrinter::HighResolution);
    setPageLayoutFor(printer, layout);
    // One copy, one-sided, from the automatic bin, whatever the printer's own
    // defaults; the print dialog may still change them.
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    printer.setDocName(documentName);
    printer.setCreator(QString::fromUtf16(DocumentCreator));

    auto *dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(modality);
    dialog->setWindowTitle(title);
    keepFormTools(*dialog);
    sizePreviewForReading(*dialog);
    preview = dialog;

    // Every composition, for the preview and again for printing from it,
    // fills the page from the declaration as it is at that moment. Nothing
    // may leave the handler: it runs inside the preview's event handling. An
    // error shows the error box; the page stays as far as painted.
    QPointer<QWidget> errorParent(parent);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [&job, errorParent](QPrinter *target) {
                         runCommand(errorParent, [&] { job.paint(*target); });
                     });

    QEventLoop waiting;
    QObject::connect(dialog, &QDialog::finished, &waiting, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &waiting, &QEventLoop::quit);
    dialog->show();
    // A preview closed while a command for another page waited inside this
    // one may have been brought back before this loop could return: it is
    // done with only once it is closed for good.
    while (preview && preview->isVisible())
        waiting.exec();

    // A command for another page may have been waiting inside this one; the
    // preview is done with either way.
    delete preview.data();
}
