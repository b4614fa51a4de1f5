// The core's figures beside their floors: the calculation, the checks, the
// wizard's computation and the declaration file. Prints rows of the table
// of bench/run.
#include "declaration/calculation.h"
#include "declaration/checks.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "support/full_declaration.h"
#include "support/measure.h"
#include "wizard/wizard_record.h"
#include "wizard/wizard_rules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The texts of every position by number, as a plain floor reads them.
std::vector<QString> textsByNumber(const FieldAccess &fields)
{
    std::vector<QString> texts(77);
    for (const Position &p : positions())
        if (p.holdsText())
            texts[p.number] = fields.text(p.name);
    return texts;
}

// The calculation's floor: every amount parsed and summed, and as many
// results written as the calculation writes.
void sumAmounts(const std::vector<QString> &texts, std::vector<QString> &results)
{
    qint64 total = 0;
    for (int n = FirstAmount; n <= LastAmount; ++n)
        if (!texts[n].isEmpty())
            total += texts[n].toInt();
    for (int n : {26, 28, 30, 45, 46, 55, 58, 60, 61, 62, 63, 64, 65})
        results[n] = QString::number(total + n);
}

// The checks' floor: the same texts tested for emptiness, the same numbers
// parsed.
int checkTexts(const std::vector<QString> &texts)
{
    int found = 0;
    for (int n : {1, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 72, 73, 75, 76, 61, 64,
                  25, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 47, 48, 49, 50, 51, 52})
        found += texts[n].isEmpty();
    qint64 sum = texts[4].toInt() + texts[5].toInt();
    for (int n : {60, 61, 62, 63, 64, 65})
        sum += texts[n].toInt();
    return found + int(sum & 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    TDeklaracja declaration = fullDeclaration();
    PoliczPola(declaration);
    const std::vector<QString> texts = textsByNumber(declaration);
    std::vector<QString> results(77);

    printTimeRow("calculation",
                 timeSideBySide([&] { PoliczPola(declaration); },
                                [&] { sumAmounts(texts, results); }),
                 "≤ 3");

    QStringList ListaBledow;
    int found = 0;
    // The checks also work the declaration out afresh, to say which computed
    // positions differ from what "Policz" would write: the calculation's
    // floor is theirs too.
    printTimeRow("checks",
                 timeSideBySide([&] { SprawdzDeklaracje(declaration, ListaBledow); },
                                [&] {
                                    found += checkTexts(texts);
                                    sumAmounts(texts, results);
                                }),
                 "≤ 3");

    WizardDeclaration wizard;
    copyPositions(fullDeclaration(), wizard);
    wizard.setText(CashRegistersTyped, u"1500"_s);
    PoliczKreator(wizard);
    const std::vector<QString> wizardTexts = textsByNumber(wizard);
    printTimeRow("wizard computation",
                 timeSideBySide([&] { PoliczKreator(wizard); },
                                [&] { sumAmounts(wizardTexts, results); }),
                 "≤ 3");

    // In memory where there is such a folder, so that the disk's other work
    // does not swamp the figure.
    const QString shm = u"/dev/shm"_s;
    QTemporaryDir folder(QFileInfo(shm).isWritable() ? shm + u"/lorqa-bench-XXXXXX"_s : QString());
    const QString path = folder.filePath(u"pelna.vat"_s);
    const QString copy = folder.filePath(u"kopia.vat"_s);
    ZapiszDeklaracje(declaration, path);
    TDeklaracja loaded;
    printTimeRow("declaration file",
                 timeSideBySide(
                     [&] {
                         WczytajDeklaracje(loaded, path);
                         ZapiszDeklaracje(loaded, copy);
                     },
                     [&] {
                         QFile in(path);
                         in.open(QIODevice::ReadOnly);
                         const QByteArray bytes = in.readAll();
                         QSaveFile out(copy);
                         out.open(QIODevice::WriteOnly);
                         out.write(bytes);
                         out.commit();
                     },
                     9, 0.1),
                 "≤ 2");
    return found < 0;
}
