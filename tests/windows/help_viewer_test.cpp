/*
 * Tests the help viewer that launchHelp opens for an "hh" command line. HelpViewer::instance() is
 * one window, made on the first successful launch and reused by later ones, so the slots share it
 * and depend on running in their declared order. The tests check that every page and anchor the
 * program refers to opens with the anchor in view, and that every link in the shipped pages
 * resolves inside the resources. They also cover history and scroll positions, and show that
 * outside addresses go to the recording platform while help pages stay in the viewer. Finally,
 * they check that the viewer becomes the child of an open modal window so it can take input.
 */
#include "windows/help_topics.h"
#include "windows/help_launcher.h"
#include "app/help_buttons.h"
#include "windows/help_viewer.h"
#include "support/recording_platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// The anchors a page defines.
QStringList anchorsOf(const QTextDocument &document)
{
    // Collects anchor names fragment by fragment in document order, keeping duplicates, so a
    // comparison with this list also checks order.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    }
    return names;
}

// Where the anchor starts in the document, or -1.
int anchorPosition(const QTextDocument &document, const QString &name)
{
    // Returns the character offset of the first fragment whose format names the anchor;
    // QTextCursor::setPosition takes this offset directly.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name))
                return it.fragment().position();
        }
    }
    return -1;
}

// An empty string stands for a page that is missing or cannot be read; callers treat it as
// missing.
QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// All .htm files under :/help, including its subfolders, sorted so the data rows come out in the
// same order on every run.
QStringList helpPages()
{
    QStringList pages;
    QDirIterator it(u":/help"_s, {u"*.htm"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pages.append(it.next());
    pages.sort();
    return pages;
}

// Every help request the program makes: the help buttons of the main window
// and of the wizard, the menu "Pomoc", and the WinHelp contexts and topics.
struct Reference
{
    // Used as the QTest row name.
    const char *name;
    QString commandLine;
};

const QList<Reference> &allReferences()
{
    // Built once, on first use; the context and topic entries take whatever the lookup functions
    // return at that time.
    static const QList<Reference> references{
        {"BitBtn19 p_22 / wizard BitBtn16", u"hh lorqa(12).chm::/dzialx_rozdzial3.htm#podsumowujace"_s},
        {"BitBtn15 p_24 / wizard BitBtn10, BitBtn15", u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s},
        {"BitBtn17 p_35 p_36", u"hh lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku"_s},
        {"BitBtn18 p_39 p_40 / wizard BitBtn14", u"hh lorqa(12).chm::/dzialv_rozdzial3.htm#uslugi"_s},
        {"BitBtn1 p_43", u"hh lorqa(12).chm::/dzialii_rozdzial4.htm#5."_s},
        {"BitBtn7 p_44 / wizard BitBtn11", u"hh lorqa(12).chm::/dzialx_rozdzial4.htm#4."_s},
        {"BitBtn2 p_48 / wizard BitBtn1", u"hh lorqa(12).chm::/dzialxii_rozdzial1.htm#5."_s},
        {"BitBtn4 p_66 / wizard BitBtn3", u"hh lorqa(12).chm::/dzialxii_rozdzial3.htm#art.119."_s},
        {"BitBtn6 p_67 / wizard BitBtn4", u"hh lorqa(12).chm::/dzialxii_rozdzial4.htm#4."_s},
        {"BitBtn5 p_68 / wizard BitBtn5", u"hh lorqa(12).chm::/dzialxii_rozdzial5.htm#art.122"_s},
        {"BitBtn8 p_69 / wizard BitBtn6", u"hh lorqa(12).chm::/dzialxii_rozdzial8.htm#art.136"_s},
        {"Objaśnienia", u"hh lorqak(6).chm::/objasnienia_naglowek.htm"_s},
        {"Ustawa o Vat", u"hh lorqak(6).chm::/ustawaopodatkuodtowarowi.htm"_s},
        {"Pomoc", u"hh lorqak(6).chm::/oprogramie.htm"_s},
        {"FormHelp: start page", u"hh lorqa(12).chm"_s},
        {"context 1001", helpCommandForContext(1001)},
        {"context 129", helpCommandForContext(129)},
        {"context 33", helpCommandForContext(33)},
        {"context 1002", helpCommandForContext(1002)},
        {"context 1", helpCommandForContext(1)},
        {"context 1034", helpCommandForContext(1034)},
        {"context 2", helpCommandForContext(2)},
        {"context 4", helpCommandForContext(4)},
        {"context 5", helpCommandForContext(5)},
        {"context 6", helpCommandForContext(6)},
        {"context 7", helpCommandForContext(7)},
        {"context 92", helpCommandForContext(92)},
        {"context 21", helpCommandForContext(21)},
        {"topic Objasnienia", helpCommandForTopic(u"Objasnienia"_s)},
        {"topic Ustawaopodatkuodtowarowi", helpCommandForTopic(u"Ustawaopodatkuodtowarowi"_s)},
        {"topic Oprogramie", helpCommandForTopic(u"Oprogramie"_s)},
    };
    return references;
}

} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

private:
    // Stands in for the platform. urlOpens is switched off in initTestCase before any row runs,
    // and calls records what the viewer sends.
    RecordingPlatform recorder;

    HelpViewer *viewer() const { return HelpViewer::instance(); }

private Q_SLOTS:
    void initTestCase() { recorder.urlOpens = false; }

    // Runs first, while no viewer exists yet.
    void opensNothingForWhatWeDoNotHave_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("unknown file") << u"hh lorqa(11).chm::/dzialvii.htm#ustawa_o_podatku"_s;
        QTest::newRow("unknown page") << u"hh lorqa(12).chm::/dzialxx.htm"_s;
        QTest::newRow("no file") << u"hh"_s;
        QTest::newRow("not the viewer") << u"winhlp32 lorqa(12).hlp"_s;
        QTest::newRow("empty") << QString();
    }
    // A launch that cannot be served must return false, create no viewer and send nothing to the
    // platform.
    void opensNothingForWhatWeDoNotHave()
    {
        QFETCH(QString, commandLine);
        QVERIFY(!launchHelp(commandLine));
        QVERIFY(!viewer());
        QVERIFY(recorder.calls.isEmpty());
    }

    void opensEveryReferenceAtItsAnchor_data()
    {
        QTest::addColumn<QString>("commandLine");
        // Beside the fixed list, the rows also come from the main window's help buttons and the
        // help menu, so a new or changed entry is tested too.
        for (const Reference &reference : allReferences())
            QTest::newRow(reference.name) << reference.commandLine;
        // The main window's own tables, so that a reference changed there
        // cannot point nowhere.
        for (const HelpButton &button : mainWindowHelpButtons())
            QTest::addRow("main window %s", qPrintable(button.name)) << helpCommandLine(button.pageReference());
        for (const HelpMenuEntry &entry : helpMenuEntries())
            QTest::addRow("menu %s", qPrintable(entry.name)) << entry.command;
    }
    void opensEveryReferenceAtItsAnchor()
    {
        QFETCH(QString, commandLine);
        // value() throws for a line that does not parse, so every reference must at least parse.
        const HelpRequest request = parseHelpCommand(commandLine).value();

        QVERIFY2(launchHelp(commandLine), qPrintable(commandLine));
        QVERIFY(viewer());
        // A low window, so that an anchor below the first lines needs scrolling.
        viewer()->resize(640, 240);
        QVERIFY(QTest::qWaitForWindowExposed(viewer()));

        const QUrl source = viewer()->source();
        // With no page, the viewer must show the file's start page, e.g. "/help/lorqa(12).chm/"
        // followed by HelpStartPage.
        const QString page = request.page.isEmpty() ? HelpStartPage.toString() : request.page;
        QCOMPARE(source.path(), u"/help/"_s + request.file + u'/' + page);
        QTextBrowser *browser = viewer()->browser();
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
        if (request.anchor.isEmpty())
            return;

        // The anchor's offset becomes a cursor, and the centre of that cursor's rectangle must lie
        // inside the viewport, which is only true if the viewer scrolled to it.
        const int position = anchorPosition(*browser->document(), request.anchor);
        QVERIFY2(position >= 0, qPrintable(u"no anchor "_s + request.anchor));
        QTextCursor cursor(browser->document());
        cursor.setPosition(position);
        const QRect at = browser->cursorRect(cursor);
        QVERIFY2(browser->viewport()->rect().contains(at.center()),
                 qPrintable(u"anchor not in view at %1,%2"_s.arg(at.x()).arg(at.y())));
    }

    // The article pages hold the anchors the references name, and no others
    // that a reference could be mistaken for.
    void articlePagesHoldExactlyTheReferencedAnchors()
    {
        // Maps each page of lorqa(12).chm to the distinct anchors the references name, in the
        // order they are first named; references with only the file have no page and are skipped.
        QHash<QString, QStringList> expected;
        for (const Reference &reference : allReferences()) {
            const HelpRequest request = parseHelpCommand(reference.commandLine).value();
            if (request.file == u"lorqa(12).chm" && !request.page.isEmpty()) {
                QStringList &anchors = expected[request.page];
                if (!anchors.contains(request.anchor))
                    anchors.append(request.anchor);
            }
        }
        // The references name 11 pages; a reference added to a new page must change this count as
        // well.
        QCOMPARE(expected.size(), 11);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QTextDocument document;
            document.setHtml(readResource(u":/help/lorqa(12).chm/"_s + it.key()));
            // The page's anchors, in document order, must equal exactly this list, so an extra or
            // reordered anchor fails.
            QCOMPARE(anchorsOf(document), it.value());
        }
    }

    void everyLinkOfTheHelpLeadsToAPageAndAnchor_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &page : helpPages())
            QTest::newRow(qPrintable(page)) << page;
    }
    void everyLinkOfTheHelpLeadsToAPageAndAnchor()
    {
        QFETCH(QString, page);
        const QString html = readResource(page);
        // Every page must have a title. Each href is resolved against the page's qrc URL, e.g.
        // "../lorqa(12).chm/dzialvii.htm#ustawa_o_podatku" from a lorqak(6).chm page gives
        // qrc:/help/lorqa(12).chm/dzialvii.htm.
        QVERIFY(html.contains(u"<title>"_s));
        const QUrl base(u"qrc"_s + page);
        static const QRegularExpression href(u"href=\"([^\"]*)\""_s);
        for (auto match = href.globalMatch(html); match.hasNext();) {
            const QString link = match.next().captured(1);
            const QUrl target = base.resolved(QUrl(link));
            // Every link in the shipped pages must stay inside the resources; the resource is then
            // read as ":" plus the URL's path.
            QCOMPARE(target.scheme(), u"qrc"_s);
            const QString targetHtml = readResource(u':' + target.path());
            QVERIFY2(!targetHtml.isEmpty(), qPrintable(u"no page for "_s + link));
            // A link with a fragment must also find an anchor of that name on the target page.
            if (target.hasFragment()) {
                QTextDocument document;
                document.setHtml(targetHtml);
                QVERIFY2(anchorsOf(document).contains(target.fragment()),
                         qPrintable(u"no anchor for "_s + link));
            }
        }
    }

    void reusesOneWindow()
    {
        // The second launch must reuse the first window, and only one HelpViewer may exist among
        // the top-level widgets.
        QVERIFY(launchHelp(u"hh lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku"_s));
        HelpViewer *first = viewer();
        QVERIFY(launchHelp(u"hh lorqak(6).chm::/oprogramie.htm"_s));
        QCOMPARE(viewer(), first);
        int viewers = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            viewers += qobject_cast<HelpViewer *>(window) ? 1 : 0;
        QCOMPARE(viewers, 1);
    }

    void closedWindowOpensAgain()
    {
        // Closing only hides the viewer, so the instance stays; the next launch must show it again
        // on the new page.
        QVERIFY(launchHelp(u"hh lorqa(12).chm"_s));
        viewer()->close();
        QVERIFY(!viewer()->isVisible());
        QVERIFY(launchHelp(u"hh lorqa(12).chm::/dzialxii_rozdzial8.htm#art.136"_s));
        QVERIFY(viewer()->isVisible());
        QCOMPARE(viewer()->source().fileName(), u"dzialxii_rozdzial8.htm"_s);
    }

    void goesBackForwardAndToTheStartPage()
    {
        // Two launches give one step of history; Alt+Left and Alt+Right, sent to the browser, move
        // through it.
        QVERIFY(launchHelp(u"hh lorqa(12).chm::/dzialxii_rozdzial5.htm#art.122"_s));
        QVERIFY(launchHelp(u"hh lorqa(12).chm::/dzialxii_rozdzial4.htm#4."_s));
        auto *back = viewer()->findChild<QAction *>(u"HelpBack"_s);
        auto *forward = viewer()->findChild<QAction *>(u"HelpForward"_s);
        auto *home = viewer()->findChild<QAction *>(u"HelpHome"_s);
        QVERIFY(back && forward && home);

        // From the keyboard: the toolbar's buttons take no Tab.
        QApplication::setActiveWindow(viewer());
        QVERIFY(QTest::qWaitForWindowActive(viewer()));
        QVERIFY(back->isEnabled());
        QTest::keyClick(viewer()->browser(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(viewer()->source().fileName(), u"dzialxii_rozdzial5.htm"_s);
        QVERIFY(forward->isEnabled());
        QTest::keyClick(viewer()->browser(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(viewer()->source().fileName(), u"dzialxii_rozdzial4.htm"_s);

        // Alt+Home goes to the start page of the file being shown, so after a lorqak(6).chm page
        // the Home action leads to that file's index.htm.
        QTest::keyClick(viewer()->browser(), Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(viewer()->source(), QUrl(u"qrc:/help/lorqa(12).chm/index.htm"_s));
        QVERIFY(launchHelp(u"hh lorqak(6).chm::/oprogramie.htm"_s));
        home->trigger();
        QCOMPARE(viewer()->source(), QUrl(u"qrc:/help/lorqak(6).chm/index.htm"_s));
    }

    // The table of contents leads to a section, the section to another
    // page; going back lands on the section, not on the contents' link. The
    // "Spis treści" link of the program's page leads to its contents.
    void backLandsOnTheSection()
    {
        QVERIFY(launchHelp(u"hh lorqak(6).chm::/oprogramie.htm"_s));
        viewer()->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer()));
        QTextBrowser *browser = viewer()->browser();
        QScrollBar *bar = browser->verticalScrollBar();
        // The anchor click scrolls the page, so a value above 0 shows that the section is not at
        // the top.
        Q_EMIT browser->anchorClicked(QUrl(u"#formularz"_s));
        QCoreApplication::processEvents();
        const int atSection = bar->value();
        QVERIFY(atSection > 0);
        Q_EMIT browser->anchorClicked(QUrl(u"index.htm"_s));
        QCOMPARE(viewer()->source().fileName(), u"index.htm"_s);
        // Going back must restore the fragment and the same scroll position, not the position of
        // the link that was clicked.
        viewer()->findChild<QAction *>(u"HelpBack"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(viewer()->source().fragment(), u"formularz"_s);
        QCOMPARE(bar->value(), atSection);

        // Scrolled to the bottom first, so the contents line "Okno główne" can only be in view if
        // the #spis link brings it there.
        bar->setValue(bar->maximum());
        Q_EMIT browser->anchorClicked(QUrl(u"#spis"_s));
        QCoreApplication::processEvents();
        const QTextCursor contents = browser->document()->find(u"Okno główne"_s);
        QVERIFY(browser->cursorRect(contents).top() >= 0 && browser->cursorRect(contents).bottom() <= browser->viewport()->height());

        // Within the page as well: from the contents back to the section.
        Q_EMIT browser->anchorClicked(QUrl(u"#formularz"_s));
        QCoreApplication::processEvents();
        Q_EMIT browser->anchorClicked(QUrl(u"#spis"_s));
        QCoreApplication::processEvents();
        viewer()->findChild<QAction *>(u"HelpBack"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), atSection);
    }

    void followsLinksBetweenTheHelpFiles()
    {
        QVERIFY(launchHelp(u"hh lorqak(6).chm::/ustawaopodatkuodtowarowi.htm"_s));
        // A relative link into the other help file must open in the viewer and must not go to the
        // platform as an outside address.
        Q_EMIT viewer()->browser()->anchorClicked(QUrl(u"../lorqa(12).chm/dzialvii.htm#ustawa_o_podatku"_s));
        QCOMPARE(viewer()->source(), QUrl(u"qrc:/help/lorqa(12).chm/dzialvii.htm#ustawa_o_podatku"_s));
        QVERIFY(recorder.callsOf(u"url"_s).isEmpty());
    }

    void sendsOutsideAddressesToThePlatform()
    {
        QVERIFY(launchHelp(u"hh lorqak(6).chm::/oprogramie.htm"_s));
        const QUrl before = viewer()->source();
        recorder.calls.clear();
        // Each outside address is passed to the platform once, recorded as "url: " followed by the
        // address.
        Q_EMIT viewer()->browser()->anchorClicked(QUrl(u"https://lorqa.example/pomoc"_s));
        QCOMPARE(recorder.callsOf(u"url"_s), QStringList{u"https://lorqa.example/pomoc"_s});
        // A link to a page we do not have leaves the page as it was, and
        // nothing is reported.
        Q_EMIT viewer()->browser()->anchorClicked(QUrl(u"brak.htm"_s));
        QCOMPARE(viewer()->source(), before);
        QCOMPARE(recorder.calls, QStringList{u"url: https://lorqa.example/pomoc"_s});
        recorder.calls.clear();
    }

    // While a modal window (the wizard) is open, help opened from it must
    // take input: the viewer becomes that window's child.
    void takesInputWhileAModalWindowIsOpen()
    {
        // A plain modal dialog stands for the wizard, and it must be the active modal widget
        // before help is launched.
        QDialog wizard;
        wizard.setModal(true);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        QCOMPARE(QApplication::activeModalWidget(), &wizard);

        // Launched while the dialog is modal, the viewer must have the dialog as parent yet still
        // be a window of its own, so input reaches it.
        QVERIFY(launchHelp(u"hh lorqa(12).chm::/dzialxii_rozdzial6.htm#art.129."_s));
        QCOMPARE(viewer()->parentWidget(), &wizard);
        QVERIFY(viewer()->isWindow());
        QVERIFY(viewer()->isVisible());
        QVERIFY(!blockedByModal(viewer()));

        wizard.close();
        // With the dialog closed and the viewer deleted, the next launch must build a new viewer
        // with no parent.
        delete viewer(); // goes with the wizard in the program; here before the stack unwinds
        QVERIFY(launchHelp(u"hh lorqa(12).chm"_s));
        QVERIFY(!viewer()->parentWidget());
    }

private:
    // True when a modal window keeps input from `window`.
    static bool blockedByModal(QWidget *window)
    {
        // Walks up from the window through its parents; reaching the active modal widget means
        // input is allowed, e.g. a viewer whose parent is the modal dialog gives false. Otherwise
        // the window is blocked only if some modal widget is active.
        QWidget *modal = QApplication::activeModalWidget();
        for (QWidget *w = window; w; w = w->parentWidget()) {
            if (w == modal)
                return false;
        }
        return modal != nullptr;
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
