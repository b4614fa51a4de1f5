// lorqa-cli summary: one row per declaration, computed in memory, the totals
// of 58 and 61 last, as a table, CSV or JSON.

#include "core/support/test_files.h"
#include "support/cli_run.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A folder of a bookkeeper's files: two good declarations, one that is not
// computed yet, a faulty one, one that is no declaration and one missing.
struct Folder
{
    // Declared first, so it is constructed before the path fields are filled. The folder, with
    // every file in it, is removed when the Folder goes away.
    QTemporaryDir dir;
    // missing is named but never written, so it stays absent.
    QString refund, toPay, uncomputed, faulty, notDeclaration, missing;

    Folder()
    {
        refund = dir.filePath(u"zwrot.vat"_s);
        toPay = dir.filePath(u"zaplata.vat"_s);
        uncomputed = dir.filePath(u"niepoliczona.vat"_s);
        faulty = dir.filePath(u"bledna.vat"_s);
        notDeclaration = dir.filePath(u"obrazek.vat"_s);
        missing = dir.filePath(u"brak.vat"_s);
        // refund and toPay are byte-for-byte copies of the two example declarations.
        writeAll(refund, readAll(example(u"deklaracja-zwrot.vat"_s)));
        writeAll(toPay, readAll(example(u"deklaracja-do-zaplaty.vat"_s)));
        // The example to pay, its tax row doubled and not computed again.
        QByteArray doubled = readAll(example(u"deklaracja-do-zaplaty.vat"_s));
        // Every "58=" at a line start becomes a row 58 of 999999, followed by the old value under
        // the key x58. The summary is expected to recompute row 58 rather than read 999999.
        doubled.replace("\r\n58=", "\r\n58=999999\r\nx58=");
        writeAll(uncomputed, doubled);
        // The two adjacent literals keep the hex escape from absorbing the following "d", which is
        // itself a hex digit. This declaration has only a [dane] section, and its 7_CelZlozenia of
        // 1 is reported as "korekta".
        writeAll(faulty, "[dane]\r\n1_NIP=1\r\n7_CelZlozenia=1\r\n9_Nazwa=B\xB3\xEA" "dna\r\n");
        // A few bytes that do not form a declaration.
        writeAll(notDeclaration, "\x89PNG\r\n");
    }
    // The JSON test relies on this order: its row indexes 0 to 5 follow this list.
    QStringList all() const { return {refund, toPay, uncomputed, faulty, notDeclaration, missing}; }
};

QByteArray digest(const QString &path)
{
    // The SHA-256 of a file's content, compared before and after a run to prove the summary writes
    // nothing.
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha256);
}

} // namespace

class SummaryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All six files at once: one JSON object per file in argument order, then one totals object.
    void jsonRowsAndTotals()
    {
        Folder f;
        QHash<QString, QByteArray> before;
        for (const QString &file : f.all())
            before.insert(file, digest(file));

        const Run run = cli(QStringList{u"summary"_s, u"--json"_s} + f.all());
        QCOMPARE(run.exitCode, 2); // as check: a file that cannot be read is the worst
        const QJsonArray rows = QJsonDocument::fromJson(run.out.toUtf8()).array();
        // Six file rows plus the totals row; the unreadable files get rows too.
        QCOMPARE(rows.size(), f.all().size() + 1);

        const QJsonObject refund = rows[0].toObject();
        QCOMPARE(refund[u"file"_s].toString(), f.refund);
        QCOMPARE(refund[u"nip"_s].toString(), u"1234563218"_s);
        QCOMPARE(refund[u"name"_s].toString(), u"Pracownia Ceramiki Żuraw Sp. z o.o."_s);
        QCOMPARE(refund[u"quarter"_s].toString(), u"3"_s);
        QCOMPARE(refund[u"year"_s].toString(), u"2011"_s);
        QCOMPARE(refund[u"purpose"_s].toString(), u"złożenie"_s);
        QCOMPARE(refund[u"p_61"_s].toInteger(), 5000);
        QCOMPARE(refund[u"p_63"_s].toInteger(), 5000);
        // The refund declaration has no row 58, and that shows as JSON null rather than 0.
        QVERIFY(refund[u"p_58"_s].isNull());
        QCOMPARE(refund[u"p_65"_s].toInteger(), 2590);
        QCOMPARE(refund[u"errors"_s].toInt(), 0);
        QCOMPARE(refund[u"exitCode"_s].toInt(), 0);

        const QJsonObject toPay = rows[1].toObject();
        QCOMPARE(toPay[u"p_58"_s].toInteger(), 5340);
        // Computed as "Policz" would: the stale 58 of the file does not count.
        QCOMPARE(rows[2].toObject()[u"p_58"_s].toInteger(), 5340);

        const QJsonObject faulty = rows[3].toObject();
        QCOMPARE(faulty[u"exitCode"_s].toInt(), 1);
        QCOMPARE(faulty[u"purpose"_s].toString(), u"korekta"_s);
        QCOMPARE(faulty[u"name"_s].toString(), u"Błędna"_s);
        QVERIFY(faulty[u"errors"_s].toInt() > 0);
        QVERIFY(faulty[u"warnings"_s].toInt() >= 1); // a correction without its justification

        // Rows 4 and 5 are the non-declaration and the missing file. Each gets exit code 2 and a
        // non-empty reason.
        for (int i : {4, 5}) {
            const QJsonObject unread = rows[i].toObject();
            QCOMPARE(unread[u"exitCode"_s].toInt(), 2);
            QVERIFY(!unread[u"reason"_s].toString().isEmpty());
        }
        QVERIFY(rows[5].toObject()[u"reason"_s].toString().contains(u"nie istnieje"_s));

        const QJsonObject totals = rows.last().toObject();
        QVERIFY(totals[u"total"_s].toBool());
        // Row 58 totals 10680: toPay's 5340 plus the recomputed 5340 of uncomputed, with nothing
        // from the refund or the unread files.
        QCOMPARE(totals[u"p_58"_s].toInteger(), 5340 * 2);
        // Only the refund has row 61, so its 5000 is the whole total.
        QCOMPARE(totals[u"p_61"_s].toInteger(), 5000);

        // It computes in memory: no file is written.
        for (const QString &file : f.all())
            QCOMPARE(digest(file), before.value(file));
    }

    // The summary's exit code is the worst of its files, whatever order they come in: an
    // unreadable file listed first still gives 2.
    void exitCodesFollowCheck_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("good") << QStringList{u"refund"_s, u"toPay"_s} << 0;
        QTest::newRow("an error found") << QStringList{u"refund"_s, u"faulty"_s} << 1;
        QTest::newRow("unreadable") << QStringList{u"notDeclaration"_s, u"refund"_s} << 2;
    }
    void exitCodesFollowCheck()
    {
        QFETCH(QStringList, names);
        QFETCH(int, exitCode);
        Folder f;
        // Only the four files that these rows name are mapped.
        const QHash<QString, QString> files{{u"refund"_s, f.refund}, {u"toPay"_s, f.toPay},
                                            {u"faulty"_s, f.faulty}, {u"notDeclaration"_s, f.notDeclaration}};
        QStringList args{u"summary"_s};
        for (const QString &n : names)
            args.append(files.value(n));
        QCOMPARE(cli(args).exitCode, exitCode);
    }

    void csvForASpreadsheet()
    {
        Folder f;
        // The three files are good, faulty and missing, so the exit code is 2.
        const Run run = cli({u"summary"_s, u"--csv"_s, f.refund, f.faulty, f.missing});
        QCOMPARE(run.exitCode, 2);
        // Started directly rather than through cli(), so the raw bytes of standard output can be
        // inspected.
        QProcess raw;
        raw.start(QStringLiteral(LORQA_BIN_DIR) + u"/lorqa-cli"_s, {u"summary"_s, u"--csv"_s, f.refund});
        QVERIFY(raw.waitForFinished(60000));
        // The output opens with the UTF-8 byte order mark, followed at once by the Plik title.
        QVERIFY(raw.readAllStandardOutput().startsWith("\xEF\xBB\xBFPlik;"));
        // Any U+FEFF is removed before splitting on CRLF, the line end of the CSV form.
        const QStringList lines = QString(run.out).remove(QChar(0xFEFF)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5); // the titles, three files, the totals
        const QStringList titles = lines[0].split(u';');
        QCOMPARE(titles.first(), u"Plik"_s);
        QVERIFY(titles.contains(u"Do zapłaty (58)"_s));
        const QStringList refund = lines[1].split(u';');
        // Every data row has as many fields as there are titles, so a column is found by its
        // title's index.
        QCOMPARE(refund.size(), titles.size());
        QCOMPARE(refund[0], f.refund);
        QCOMPARE(refund[titles.indexOf(u"Do zwrotu (61)"_s)], u"5000"_s);
        QCOMPARE(refund[titles.indexOf(u"Cel"_s)], u"złożenie"_s);
        // The missing file still gets its own row, starting with its path.
        QVERIFY(lines[3].startsWith(f.missing + u';'));
        const QStringList totals = lines[4].split(u';');
        QCOMPARE(totals[0], u"Razem"_s);
        QCOMPARE(totals[titles.indexOf(u"Do zwrotu (61)"_s)], u"5000"_s);
        // None of the three files contributes a row 58, so its total is 0 rather than empty.
        QCOMPARE(totals[titles.indexOf(u"Do zapłaty (58)"_s)], u"0"_s);
    }

    void csvQuotesASemicolon()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.vat"_s);
        // The name holds a semicolon and quotes, the two characters that force quoting in a
        // semicolon-separated file.
        writeAll(path, "[dane]\r\n9_Nazwa=Kowalski; \"Kowal\"\r\n");
        const Run run = cli({u"summary"_s, u"--csv"_s, path});
        // The field is wrapped in quotes with each inner quote doubled. It sits between separators
        // because other columns surround it.
        QVERIFY2(run.out.contains(u";\"Kowalski; \"\"Kowal\"\"\";"_s), qPrintable(run.out));
    }

    void tableAlignedForATerminal()
    {
        Folder f;
        // The files are refund, toPay and missing; the missing file's line carries its reason
        // instead of figures.
        const Run run = cli({u"summary"_s, f.refund, f.toPay, f.missing});
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 7); // titles, rule, three files, rule, totals
        // The amounts stand right-aligned under their title.
        const qsizetype end58 = lines[0].indexOf(u"Do zapłaty (58)"_s) + QString(u"Do zapłaty (58)"_s).size();
        // lines[3] is toPay's row, after the titles, the rule and the refund. Its 5340 ends
        // exactly where the title ends.
        QCOMPARE(lines[3].mid(end58 - 4, 4), u"5340"_s);
        // The totals row shows the same 5340, since toPay is the only file with a row 58.
        QCOMPARE(lines[6].mid(end58 - 4, 4), u"5340"_s);
        QVERIFY(lines[6].startsWith(u"Razem"_s));
        QVERIFY(lines[4].contains(u"nie odczytano: "_s));
        QVERIFY(lines[4].contains(u"nie istnieje"_s));
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no file") << QStringList{u"summary"_s};
        QTest::newRow("both forms") << QStringList{u"summary"_s, u"--csv"_s, u"--json"_s, u"a.vat"_s};
        QTest::newRow("unknown option") << QStringList{u"summary"_s, u"--xml"_s, u"a.vat"_s};
    }
    // Every one of these argument lists gives exit code 2, nothing on standard output and a
    // message on standard error.
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const Run run = cli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SummaryTest)
#include "summary_test.moc"
