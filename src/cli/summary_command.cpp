#include "cli/commands.h"

#include "cli/batch.h"
#include "declaration/calculation.h"
#include "declaration/checks.h"
#include "declaration/declaration.h"
#include "declaration/justification.h"
#include "files/declaration_file.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

// lorqa-cli summary: one row per declaration, computed in memory as "Policz"
// would leave it, and a last row with the totals of 58 and 61.

namespace {

enum class SummaryForm { Table, Csv, Json };

// The amounts of a row, by their numbers on the form.
constexpr int AmountNumbers[] = {58, 61, 62, 63, 64, 65};

struct Row
{
    QString nip, name, quarter, year, purpose;
    QHash<int, QString> amounts;  // as the computation leaves them; empty when not filled
};

Row rowOf(const TDeklaracja &declaration)
{
    Row row{textOf(declaration, 1), textOf(declaration, 9), textOf(declaration, 4), textOf(declaration, 5),
            isCorrection(declaration) ? u"korekta"_s : u"złożenie"_s, {}};
    for (int n : AmountNumbers)
        row.amounts.insert(n, textOf(declaration, n));
    return row;
}

struct Column
{
    QString title;
    bool number;  // aligned right in the table
};

const QList<Column> &columns()
{
    static const QList<Column> all = {
        {u"Plik"_s, false},         {u"NIP"_s, false},           {u"Nazwa (9)"_s, false},
        {u"Kwartał"_s, true},       {u"Rok"_s, true},            {u"Cel"_s, false},
        {u"Do zapłaty (58)"_s, true}, {u"Do zwrotu (61)"_s, true}, {u"25 dni (62)"_s, true},
        {u"60 dni (63)"_s, true},   {u"180 dni (64)"_s, true},   {u"Do przeniesienia (65)"_s, true},
        {u"Błędy"_s, true},         {u"Ostrzeżenia"_s, true},
    };
    return all;
}

// The cells of a report's row, in the columns' order; a file that was not
// read has its reason after its name.
QStringList cellsOf(const FileReport &report, const Row *row)
{
    if (!row)
        return {report.file, u"nie odczytano: "_s + report.findings.value(0)};
    QStringList cells{report.file, row->nip, row->name, row->quarter, row->year, row->purpose};
    for (int n : AmountNumbers)
        cells.append(row->amounts.value(n));
    cells << QString::number(report.findings.size()) << QString::number(report.warnings.size());
    return cells;
}

QString padded(const QString &text, qsizetype width, bool right)
{
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

void printTable(const QList<QStringList> &rows, const QStringList &totals)
{
    QList<qsizetype> widths;
    for (const Column &c : columns())
        widths.append(c.title.size());
    // A row of a file not read is its name and its reason: the reason takes
    // the line's rest and gives no column its width.
    for (const QStringList &row : rows + QList<QStringList>{totals})
        if (row.size() == columns().size())
            for (qsizetype i = 0; i < row.size(); ++i)
                widths[i] = qMax(widths[i], row[i].size());
    widths[0] = qMax(widths[0], totals[0].size());
    for (const QStringList &row : rows)
        widths[0] = qMax(widths[0], row[0].size());

    const auto line = [&](const QStringList &cells) {
        QStringList out;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const bool last = i == cells.size() - 1;
            out.append(last && !columns()[i].number ? cells[i] : padded(cells[i], widths[i], columns()[i].number));
        }
        QString text = out.join(u"  "_s);
        while (text.endsWith(u' '))
            text.chop(1);
        printOut(text);
    };
    QStringList titles;
    for (const Column &c : columns())
        titles.append(c.title);
    line(titles);
    QStringList rule;
    for (qsizetype w : widths)
        rule.append(QString(w, u'-'));
    printOut(rule.join(u"  "_s));
    for (const QStringList &row : rows)
        line(row);
    printOut(rule.join(u"  "_s));
    line(totals);
}

// A field of a spreadsheet's line: quoted when it holds the separator, a
// quote or a line end.
QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

void printCsv(const QList<QStringList> &rows, const QStringList &totals)
{
    // The byte-order mark tells a spreadsheet that the file is UTF-8, and
    // CR LF ends its lines as it expects.
    QString out = QString(QChar(0xFEFF));
    const auto line = [&](const QStringList &cells) {
        QStringList fields;
        for (const QString &c : cells)
            fields.append(csvField(c));
        out += fields.join(u';') + u"\r\n"_s;
    };
    QStringList titles;
    for (const Column &c : columns())
        titles.append(c.title);
    line(titles);
    for (const QStringList &row : rows)
        line(row);
    line(totals);
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

QJsonValue amountValue(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return text.isEmpty() ? QJsonValue() : ok ? QJsonValue(n) : QJsonValue(text);
}

void printJsonRows(const QList<FileReport> &reports, const QHash<QString, Row> &rows, qint64 total58,
                   qint64 total61)
{
    QJsonArray array;
    for (const FileReport &report : reports) {
        QJsonObject o{{u"file"_s, report.file}, {u"exitCode"_s, report.exitCode}};
        const auto row = rows.constFind(report.file);
        if (row == rows.cend()) {
            o.insert(u"reason"_s, report.findings.value(0));
        } else {
            o.insert(u"nip"_s, row->nip);
            o.insert(u"name"_s, row->name);
            o.insert(u"quarter"_s, row->quarter);
            o.insert(u"year"_s, row->year);
            o.insert(u"purpose"_s, row->purpose);
            for (int n : AmountNumbers)
                o.insert(u"p_%1"_s.arg(n), amountValue(row->amounts.value(n)));
            o.insert(u"errors"_s, report.findings.size());
            o.insert(u"warnings"_s, report.warnings.size());
        }
        array.append(o);
    }
    array.append(QJsonObject{{u"total"_s, true}, {u"p_58"_s, total58}, {u"p_61"_s, total61}});
    std::fputs(QJsonDocument(array).toJson(QJsonDocument::Indented).constData(), stdout);
}

// The options of summary: --json or --csv, then the files; "--" ends the
// options. Gives nothing, having said why, when they do not fit.
std::optional<std::pair<SummaryForm, QStringList>> parseSummaryArgs(const QStringList &args)
{
    SummaryForm form = SummaryForm::Table;
    QStringList files;
    bool optionsEnded = false;
    for (const QString &arg : args) {
        if (!optionsEnded && arg == u"--"_s) {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == u"--json"_s || arg == u"--csv"_s)) {
            const SummaryForm asked = arg == u"--json"_s ? SummaryForm::Json : SummaryForm::Csv;
            if (form != SummaryForm::Table && form != asked) {
                printError(u"summary: --json i --csv wykluczają się; podaj jedną z nich."_s);
                return std::nullopt;
            }
            form = asked;
        } else if (!optionsEnded && arg.startsWith(u'-') && arg.size() > 1) {
            printError(u"summary: nieznana opcja „%1”."_s.arg(arg));
            return std::nullopt;
        } else {
            files.append(arg);
        }
    }
    if (files.isEmpty()) {
        printError(u"summary potrzebuje co najmniej jednego pliku: [--json | --csv] PLIK.vat..."_s);
        return std::nullopt;
    }
    return std::pair{form, files};
}

} // namespace

int runSummary(const QStringList &args)
{
    const auto parsed = parseSummaryArgs(args);
    if (!parsed)
        return ExitFailure;
    const auto &[form, files] = *parsed;

    // A file named twice is one row each time, read alike.
    QHash<QString, Row> rows;
    qint64 total58 = 0, total61 = 0;
    const QList<FileReport> reports = reportEach(files, [&](FileReport &report) {
        TDeklaracja declaration;
        WczytajDeklaracje(declaration, report.file);
        PoliczPola(declaration); // in memory only: nothing is written
        const CheckFindings found = checkFindings(declaration);
        report.findings = found.errors;
        report.warnings = found.warnings;
        report.exitCode = found.errorFound ? ExitFindings : ExitOk;
        const Row row = rowOf(declaration);
        total58 += qint64(amountOf(declaration, 58));
        total61 += qint64(amountOf(declaration, 61));
        rows.insert(report.file, row);
    });

    if (form == SummaryForm::Json) {
        printJsonRows(reports, rows, total58, total61);
        return worstExitCode(reports);
    }
    QList<QStringList> cells;
    for (const FileReport &report : reports) {
        const auto row = rows.constFind(report.file);
        cells.append(cellsOf(report, row == rows.cend() ? nullptr : &*row));
    }
    QStringList totals(columns().size());
    totals[0] = u"Razem"_s;
    totals[6] = QString::number(total58);
    totals[7] = QString::number(total61);
    if (form == SummaryForm::Csv)
        printCsv(cells, totals);
    else
        printTable(cells, totals);
    return worstExitCode(reports);
}
