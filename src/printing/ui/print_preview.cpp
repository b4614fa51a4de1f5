#include "printing/ui/print_preview.h"

#include "declaration/declaration.h"
#include "declaration/justification.h"
#include "files/print_settings.h"
#include "files/program_folder.h"
#include "printing/page_renderer.h"
#include "printing/ui/preview_tool_bar.h"
#include "printing/ui/preview_window_size.h"
#include "windows/command.h"

#include <QEvent>
#include <QPrintPreviewWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// After the last change, before an open preview is composed again: typing
// goes on undisturbed, and the preview follows within a moment.
constexpr int RecomposeDelayMs = 300;

// The preview's title, which says when opcje.ini held values that could not
// be read and were taken as 0 or 1: the sheet may not be what the user set.
QString previewTitle(int page, const PrintSettings &settings)
{
    QString title = page == PagePrinter::AllPages ? u"Podgląd wydruku - deklaracja"_s
                                                  : u"Podgląd wydruku - strona %1"_s.arg(page);
    if (settings.unreadable.isEmpty())
        return title;
    QStringList taken;
    for (const QString &key : settings.unreadable) {
        if (key == u"EditWsp")
            taken.append(key + u" = 1"_s);
        else if (key.startsWith(u"Edit"))
            taken.append(key + u" = 0"_s);
        else if (key == u"CheckWydrukNaOrg")
            taken.append(u"cały formularz"_s);
        else
            taken.append(u"cały formularz, bez przesunięć"_s);
    }
    return title + u" - nie można odczytać ustawień wydruku z opcje.ini (przyjęto: %1)"_s.arg(taken.join(u", "_s));
}

} // namespace

PagePreview::PagePreview(std::unique_ptr<PrintJob> job, QWidget *parent, const QString &title,
                         const QString &documentName)
    : PreviewParts(std::move(job))
    , QPrintPreviewDialog(&previewPrinter, parent)
{
    if (!PreviewParts::job->pages().empty())
        setPageLayoutFor(previewPrinter, *PreviewParts::job->pages().front());
    previewPrinter.setCopyCount(1);
    previewPrinter.setDuplex(QPrinter::DuplexNone);
    previewPrinter.setPaperSource(QPrinter::Auto);
    previewPrinter.setDocName(documentName);
    previewPrinter.setCreator(QString::fromUtf16(DocumentCreator));

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    keepFormTools(*this);
    sizePreviewForReading(*this);

    m_recompose.setSingleShot(true);
    m_recompose.setInterval(RecomposeDelayMs);
    connect(&m_recompose, &QTimer::timeout, this, &PagePreview::recompose);

    // Every composition, for the preview and again for printing from it,
    // fills the pages from the declaration as it is at that moment. Nothing
    // may leave the handler: it runs inside the preview's event handling. An
    // error shows the error box; the sheet stays as far as painted.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        if (m_following && !m_followed)
            return;
        runCommand(parentWidget(), [&] { this->job().paint(*target); });
    });
}

void PagePreview::recompose()
{
    if (auto *view = findChild<QPrintPreviewWidget *>(); view && isVisible())
        view->updatePreview();
}

void PagePreview::follow(const TDeklaracja &document)
{
    m_followed = &document;
    m_following = true;
    connect(&document, &TDeklaracja::positionChanged, &m_recompose, qOverload<>(&QTimer::start));
}

void showPreviewModal(std::unique_ptr<PrintJob> job, QWidget *parent, const QString &title,
                      const QString &documentName, QPointer<QPrintPreviewDialog> &preview)
{
    auto *dialog = new PagePreview(std::move(job), parent, title, documentName);
    dialog->setWindowModality(Qt::WindowModal);
    preview = dialog;
    // Deleted on closing, once exec() has returned.
    dialog->exec();
}

PagePrinter::PagePrinter(TDeklaracja &declaration, QWidget *parent)
    : QObject(parent)
    , m_document(declaration)
    , m_parent(parent)
    , m_settingsPath(printSettingsPath())
    , m_pages{std::make_shared<const Tlorqa_str1>(), std::make_shared<const Tlorqa_str2>(),
              std::make_shared<const JustificationPage>()}
{
    // Closing the main window closes the previews of its pages.
    if (parent)
        parent->installEventFilter(this);
}

PagePrinter::~PagePrinter()
{
    for (const QPointer<PagePreview> &preview : m_previews)
        delete preview.data();
}

PagePreview *PagePrinter::openPreview(int page) const
{
    if (page < AllPages || page > JustificationPage::Number)
        return nullptr;
    PagePreview *preview = m_previews[page].data();
    // Closed and waiting to be deleted: gone for the commands.
    return preview && preview->isVisible() ? preview : nullptr;
}

void PagePrinter::closePreviews()
{
    for (const QPointer<PagePreview> &preview : m_previews)
        if (preview)
            preview->close();
}

bool PagePrinter::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden by the program, not minimised: the window was closed.
    if (watched == m_parent && event->type() == QEvent::Hide && !event->spontaneous())
        closePreviews();
    return QObject::eventFilter(watched, event);
}

std::vector<PrintJob::Page> PagePrinter::pagesOf(int page) const
{
    if (page != AllPages)
        return {m_pages[page - 1]};
    // The whole declaration; a correction's justification after it.
    std::vector<PrintJob::Page> pages{m_pages[0], m_pages[1]};
    if (isCorrection(m_document))
        pages.push_back(m_pages[JustificationPage::Number - 1]);
    return pages;
}

void PagePrinter::printPage(int page)
{
    if (page < AllPages || page > JustificationPage::Number)
        return;
    const PrintSettings settings = readPrintSettings(m_settingsPath);
    const std::vector<PrintJob::Page> pages = pagesOf(page);
    PagePreview *open = openPreview(page);
    if (open && open->job().pages() != pages) {
        // The declaration became a correction, or stopped being one.
        open->close();
        open = nullptr;
    }
    if (open) {
        // The command given again: its settings as the file holds them now,
        // and the page composed from the declaration as it is now.
        open->job().setSettings(settings);
        open->setWindowTitle(previewTitle(page, settings));
        open->recompose();
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }

    auto job = std::make_unique<PrintJob>(pages, m_document, settings);
    QString documentName = job->title();
    if (page == AllPages) {
        // The print dialog proposes the PDF's name from it: each client's
        // declaration under a name of its own.
        documentName += u" - NIP %1 - %2 kw. %3"_s.arg(m_document.text(u"p_1"_s), m_document.text(u"p_4"_s),
                                                         m_document.text(u"p_5"_s));
    }
    auto *preview = new PagePreview(std::move(job), m_parent, previewTitle(page, settings), documentName);
    preview->follow(m_document);
    m_previews[page] = preview;
    preview->show();
}
