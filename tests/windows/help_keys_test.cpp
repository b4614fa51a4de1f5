// The table of keys in the help ("Praca z klawiatury"): each key stands
// beside the menu entry it really runs, as the main window's menu says.

#include "support/window_fixture.h"
#include "windows/mnemonics.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows "<tr><td>keys</td><td>Menu → Entry ...</td></tr>" of the page.
QList<std::pair<QString, QString>> keyRows()
{
    QFile page(u":/help/lorqak(6).chm/oprogramie.htm"_s);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(page.readAll());
    static const QRegularExpression row(u"<tr><td>([^<]*)</td><td>([^<]*→[^<]*)</td></tr>"_s);
    QList<std::pair<QString, QString>> rows;
    for (const QRegularExpressionMatch &m : row.globalMatch(html))
        rows.append({m.captured(1).trimmed(), m.captured(2).simplified()});
    return rows;
}

} // namespace

class HelpKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysBesideTheirEntries_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("entry");
        const auto rows = keyRows();
        QVERIFY(rows.size() >= 8);
        for (const auto &[keys, entry] : rows)
            if (!keys.contains(u','))
                QTest::newRow(qPrintable(keys)) << keys << entry;
    }
    void keysBesideTheirEntries()
    {
        QFETCH(QString, keys);
        QFETCH(QString, entry);
        WindowFixture f;
        // "Plik → Otwórz deklaracje ..." and perhaps a note in brackets.
        const QString menuName = entry.section(u" → "_s, 0, 0);
        const QString entryName = entry.section(u" → "_s, 1).section(u" ("_s, 0, 0).trimmed();
        QMenu *menu = nullptr;
        for (QAction *a : f.window->menuBar()->actions())
            if (withoutMnemonic(a->text()) == menuName)
                menu = a->menu();
        QVERIFY2(menu, qPrintable(menuName));
        QAction *found = nullptr;
        for (QAction *a : menu->actions())
            if (withoutMnemonic(a->text()) == entryName)
                found = a;
        QVERIFY2(found, qPrintable(entryName));
        QVERIFY2(found->shortcuts().contains(QKeySequence(keys)),
                 qPrintable(u"%1 runs %2"_s.arg(keys, found->shortcut().toString())));
    }
};

QTEST_MAIN(HelpKeysTest)
#include "help_keys_test.moc"
