#pragma once

#include "printing/justification_page.h"
#include "printing/lorqa_pages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>

class TDeklaracja;
class PrintJob;
class QPrintPreviewDialog;
class QWidget;

// Shows the job's pages in Qt's print preview, from which the user prints,
// and waits in an event loop of its own until the preview has been closed for
// good; `preview` holds the window meanwhile. `layout` gives the paper and
// margins the preview starts with. A failure while composing shows the error
// box over `parent`.
void showPreviewUntilClosed(PrintJob &job, const PageComposition &layout, QWidget *parent,
                            const QString &title, const QString &documentName,
                            Qt::WindowModality modality, QPointer<QPrintPreviewDialog> &preview);

// The two printed pages and the justification page (3), alive for the whole
// run, and the command that shows one of them in Qt's print preview, from which the user prints.
//
// printPage() waits until the preview has been closed, in an event loop of
// its own, so the main window stays usable meanwhile. An open preview follows
// the declaration: every composition fills the page from the declaration as
// it is then, the NIP included; the preview is composed again shortly after
// the declaration changes, and at once when its page's command is given
// again, which also reads the print settings again and brings it to the
// front. So the sheet printed is always the sheet shown.
class PagePrinter : public QObject
{
    Q_OBJECT

public:
    // `declaration` is what the pages are filled from (the main window's);
    // it and `parent` must outlive every preview. Its changes recompose an
    // open preview.
    PagePrinter(TDeklaracja &declaration, QWidget *parent);
    ~PagePrinter() override;

    // opcje.ini beside the program, unless a test points elsewhere.
    void setSettingsPath(const QString &path) { m_settingsPath = path; }

    // The print command after its checks: the print settings applied, the
    // preview shown until closed, and the page put back whatever happens on
    // the way.
    void printPage(int page);

    // The preview of the page while it is open, otherwise nullptr.
    QPrintPreviewDialog *openPreview(int page) const;

    Tlorqa_str1 lorqa_str1;
    Tlorqa_str2 lorqa_str2;
    JustificationPage justification;

public Q_SLOTS:
    // The declaration changed: the open previews are composed again once
    // the changes have come to rest, not at every key.
    void declarationChanged();

private:
    PageComposition &composition(int page);
    void recomposeOpenPreviews();

    TDeklaracja &m_fields;
    QPointer<QWidget> m_parent;
    QString m_settingsPath;
    std::array<QPointer<QPrintPreviewDialog>, 3> m_previews;
    std::array<PrintJob *, 3> m_jobs{};
    QTimer m_recompose;
};
