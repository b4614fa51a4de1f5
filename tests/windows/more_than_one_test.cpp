// Behaviour described for "the newest", "each" or "any" shown with at least
// two of a kind, in an order that tells them apart: several recovery copies
// left over, two previews open, two files of one name among the files last
// used.

#include "app/recovery_keeper.h"
#include "app/start_arguments.h"
#include "core/support/fixtures.h"
#include "files/declaration_file.h"
#include "files/recent_files.h"
#include "files/recovery_copy.h"
#include "printing/ui/print_preview.h"
#include "support/pdf_reading.h"
#include "support/window_fixture.h"
#include "windows/mnemonics.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A declaration file with its own NIP, last changed at `changed`.
void writeDeclaration(const QString &path, const QString &nip, const QDateTime &changed = {})
{
    TDeklaracja d = validDeclaration();
    d.setText(u"p_1"_s, nip);
    ZapiszDeklaracje(d, path);
    if (changed.isValid()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(changed, QFileDevice::FileModificationTime));
    }
}

} // namespace

class MoreThanOneTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // Three copies left over, their names in the opposite order of their
    // times: each start offers the newest that is left. "Nie" removes it;
    // "Tak" restores it, and unsaved it is offered again at the next start.
    void recoveryCopiesNewestFirst()
    {
        const QString folder = m_dir.filePath(u"kopie"_s);
        QVERIFY(QDir().mkpath(folder));
        const QDate day(2026, 3, 2);
        writeDeclaration(folder + u'/' + RecoveryCopy::Prefix + u"1-najnowsza.vat"_s, u"333-333-33-33"_s,
                         QDateTime(day, QTime(12, 0)));
        writeDeclaration(folder + u'/' + RecoveryCopy::Prefix + u"2-srodkowa.vat"_s, u"222-222-22-22"_s,
                         QDateTime(day, QTime(11, 0)));
        writeDeclaration(folder + u'/' + RecoveryCopy::Prefix + u"3-najstarsza.vat"_s, u"111-111-11-11"_s,
                         QDateTime(day, QTime(10, 0)));

        struct Start
        {
            QString nip;  // empty: nothing is offered
            bool restore;
        };
        const QList<Start> starts{{u"333-333-33-33"_s, false},
                                  {u"222-222-22-22"_s, true},
                                  {u"222-222-22-22"_s, false},
                                  {u"111-111-11-11"_s, false},
                                  {{}, false}};
        for (const Start &start : starts) {
            WindowFixture f;
            f.recorder.yesNoAnswers = {start.restore};
            startKeepingRecoveryCopies(*f.window, StartArguments{}, folder);
            if (start.nip.isEmpty()) {
                QTest::qWait(100);
                QCOMPARE(f.recorder.callsOf(u"yesno"_s), QStringList());
                break;
            }
            QTRY_COMPARE(f.recorder.callsOf(u"yesno"_s).size(), 1);
            const QString question = f.recorder.callsOf(u"yesno"_s).first();
            QVERIFY2(question.contains(u"NIP: "_s + start.nip), qPrintable(question));
            QCOMPARE(f.window->document().text(u"p_1"_s), start.restore ? start.nip : QString());
        }
        QCOMPARE(QDir(folder).entryList({u"*.vat"_s}, QDir::Files), QStringList());
    }

    // Both previews open, or only page 2's: a change of a position of each
    // page composes each open preview again, and each prints the change.
    void eachOpenPreviewFollows_data()
    {
        QTest::addColumn<bool>("both");
        QTest::newRow("pages 1 and 2") << true;
        QTest::newRow("page 2 alone") << false;
    }
    void eachOpenPreviewFollows()
    {
        QFETCH(bool, both);
        WindowFixture f;
        PagePrinter printer(f.window->document(), f.window.get());
        printer.setSettingsPath(m_dir.filePath(u"opcje.ini"_s));
        f.window->setPagePrinter([&printer](int page) { printer.printPage(page); });
        f.fillValidDeclaration();

        QList<int> pages = both ? QList<int>{1, 2} : QList<int>{2};
        QMap<int, QString> printed;
        QMap<int, bool> recomposed;
        // Each command opens its page's preview and returns at once, so both
        // stand side by side; then the declaration changes.
        for (int page : pages) {
            f.trigger(page == 1 ? u"Strona11"_s : u"Strona21"_s);
            QVERIFY2(printer.openPreview(page), "the preview was not shown");
            QVERIFY(QTest::qWaitForWindowExposed(printer.openPreview(page)));
        }
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int page : pages)
            spies << std::make_shared<QSignalSpy>(printer.openPreview(page)->findChild<QPrintPreviewWidget *>(),
                                                  &QPrintPreviewWidget::paintRequested);
        f.window->document().setText(u"p_20"_s, u"7171"_s); // page 1
        f.window->document().setText(u"p_65"_s, u"6565"_s); // page 2
        for (qsizetype i = 0; i < spies.size(); ++i)
            recomposed[pages[i]] = QTest::qWaitFor([&] { return spies[i]->count() > 0; }, 5000);
        for (int page : pages) {
            QPrintPreviewDialog *open = printer.openPreview(page);
            const QString pdf = m_dir.filePath(u"podglad-%1.pdf"_s.arg(page));
            open->printer()->setOutputFormat(QPrinter::PdfFormat);
            open->printer()->setOutputFileName(pdf);
            open->findChild<QPrintPreviewWidget *>()->print();
            printed[page] = pdfText(pdf);
            open->close();
        }
        for (int page : pages)
            QVERIFY2(recomposed[page], qPrintable(u"the preview of page %1 was not composed again"_s.arg(page)));
        if (both) {
            QVERIFY2(printed[1].contains(u"7171"_s), qPrintable(printed[1]));
            QVERIFY(!printed[1].contains(u"6565"_s));
        }
        QVERIFY2(printed[2].contains(u"6565"_s), qPrintable(printed[2]));
        QVERIFY(!printed[2].contains(u"7171"_s));
    }

    // Two files named alike in two folders: two entries, each naming the
    // file, with its own folder in the tooltip, each loading its own file.
    void sameNamedRecentFiles()
    {
        const QString first = m_dir.filePath(u"biuro/klient.vat"_s);
        const QString second = m_dir.filePath(u"dom/klient.vat"_s);
        QVERIFY(QDir().mkpath(m_dir.filePath(u"biuro"_s)));
        QVERIFY(QDir().mkpath(m_dir.filePath(u"dom"_s)));
        writeDeclaration(first, u"111-111-11-11"_s);
        writeDeclaration(second, u"222-222-22-22"_s);

        WindowFixture f;
        setRecentFiles({});
        f.recorder.fileNames = {first, second};
        f.trigger(u"Wczytajdeklaracje1"_s);
        f.trigger(u"Wczytajdeklaracje1"_s);

        QMenu *menu = f.find<QMenu>(u"Ostatniouzywane1"_s);
        const auto entries = [menu] {
            Q_EMIT menu->aboutToShow();
            QList<QAction *> files;
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && withoutMnemonic(a->text()).contains(u"klient.vat"_s))
                    files << a;
            return files;
        };
        // Newest first: the second file, then the first.
        for (const auto &[path, nip, other] : {std::tuple{first, u"111-111-11-11"_s, second},
                                               std::tuple{second, u"222-222-22-22"_s, first}}) {
            QList<QAction *> shown = entries();
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown[0]->toolTip(), QDir::toNativeSeparators(QFileInfo(other).absolutePath()));
            QCOMPARE(shown[1]->toolTip(), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
            shown[1]->trigger();
            QCOMPARE(f.window->document().text(u"p_1"_s), nip);
            QCOMPARE(recentFiles(), (QStringList{path, other}));
        }
        QCOMPARE(f.recorder.callsOf(u"message"_s), QStringList());
        setRecentFiles({});
    }
};

QTEST_MAIN(MoreThanOneTest)
#include "more_than_one_test.moc"
