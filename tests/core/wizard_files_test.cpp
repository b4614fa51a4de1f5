/*
 * Checks WczytajDeklaracjeKreator, which reads a declaration file into a wizard record. The tests
 * look at which of the eight questions it ticks, what it puts in the typed cash-register amount
 * and which amounts it rewrites. They also check that a file it cannot read leaves the record
 * untouched. Files are made in one temporary folder, either by ZapiszDeklaracje from a valid
 * declaration with chosen amounts or byte by byte for malformed input. Each test starts from
 * opened(), with CB1 and CB8 ticked, so a row expecting no questions shows that reading replaces
 * the ticks instead of adding to them.
 */
#include "declaration/errors.h"
#include "declaration/positions.h"
#include "files/declaration_file.h"
#include "support/fixtures.h"
#include "support/test_files.h"
#include "wizard/wizard_files.h"
#include "wizard/wizard_navigation.h"
#include "wizard/wizard_record.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// A declaration file read into a freshly opened wizard.
class WizardFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A declaration file with those amounts and the refund request.
    QString declarationFile(const QString &list, bool refund, bool correction = false)
    {
        // Starts from the fixture's valid declaration, so only the amounts, the refund mark and
        // the p_7 index vary between rows.
        TDeklaracja d = validDeclaration();
        setAmounts(d, amounts(list));
        d.setChecked(u"p_70_1"_s, refund);
        // Index 0 of p_7 is a new declaration and 1 is a correction, matching
        // purposeToTheRadioPair.
        d.setIndex(u"p_7"_s, correction ? 1 : 0);
        // Every call writes the same d.vat and replaces the file left by the previous row.
        const QString path = m_dir.filePath(u"d.vat"_s);
        ZapiszDeklaracje(d, path);
        return path;
    }

    static WizardDeclaration opened()
    {
        // As the opening leaves it: the opening answers ticked.
        WizardDeclaration w;
        w.setChecked(u"CB1"_s, true);
        w.setChecked(u"CB8"_s, true);
        return w;
    }

    // Lists the ticked questions 1 to 8 joined by spaces; CB1 and CB8 give "1 8", and no tick
    // gives an empty string.
    static QString tickedQuestions(const FieldAccess &f)
    {
        const WizardQuestions q = questionsOf(f);
        QStringList out;
        for (int n = 1; n <= 8; ++n)
            if (q[n])
                out.append(QString::number(n));
        return out.join(u' ');
    }

private Q_SLOTS:
    void readsIntoTheWizard_data()
    {
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<bool>("refund");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("typedCash");
        QTest::addColumn<QString>("expected"); // amounts that differ from the file
        QTest::newRow("nothing filled") << QString() << false << QString() << QString() << QString();
        // Each amount ticks one question, but not by its order in the list: 53 ticks 8 and 57
        // ticks 7. Question 6 stays unticked because neither 56 nor 59 is filled.
        QTest::newRow("each question from its positions")
            << u"24=1 41=2 43=3 48=4 47=5 57=6 53=7"_s << false << u"1 2 3 4 5 7 8"_s << QString() << QString();
        QTest::newRow("p_22 alone is no foreign trade") << u"22=5"_s << false << QString() << QString() << QString();
        // The typed cash amount is rebuilt from the file and replaces the 999 typed before: p_59
        // alone gives 400, and p_56 with p_59 give 100 + 400 = 500.
        QTest::newRow("refunded cash registers") << u"59=400"_s << false << u"6"_s << u"400"_s << QString();
        QTest::newRow("both parts of the cash registers")
            << u"56=100 59=400"_s << false << u"6"_s << u"500"_s << QString();
        // 1,5 is not an integer, so the typed amount keeps the text as it stands instead of a sum.
        QTest::newRow("cash registers not a number keep their text")
            << u"56=1,5"_s << false << u"6"_s << u"1,5"_s << QString();
        QTest::newRow("no refund keeps the split")
            << u"60=500 61=200 63=200 65=300"_s << false << QString() << QString() << QString();
        // With the refund mark, the surplus in p_60 (500) goes into p_61 and p_63 and p_65 are
        // emptied; without the mark the file's split is kept.
        QTest::newRow("a refund puts the surplus into 61")
            << u"60=500 61=200 63=200 65=300"_s << true << QString() << QString()
            << u"61=500 63= 65="_s;
    }
    void readsIntoTheWizard()
    {
        QFETCH(QString, amounts);
        QFETCH(bool, refund);
        QFETCH(QString, questions);
        QFETCH(QString, typedCash);
        QFETCH(QString, expected);
        WizardDeclaration w = opened();
        // Set before reading, so a row whose expected typedCash is empty shows that reading clears
        // it.
        w.setText(CashRegistersTyped, u"999"_s); // typed before, in the same opening
        WczytajDeklaracjeKreator(w, declarationFile(amounts, refund));
        QCOMPARE(tickedQuestions(w), questions);
        QCOMPARE(w.text(CashRegistersTyped), typedCash);
        // want is the file's amounts overlaid with the expected changes; every amount position is
        // then compared, so a position in neither list must read empty.
        QMap<int, QString> want = ::amounts(amounts);
        const QMap<int, QString> changes = ::amounts(expected);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            want[it.key()] = it.value();
        for (int n = FirstAmount; n <= LastAmount; ++n)
            QCOMPARE(w.text(positionName(n)), want.value(n));
        QCOMPARE(w.isChecked(u"p_70_1"_s), refund);
        // A field outside the amounts shows that the header data is read as well.
        QCOMPARE(w.text(u"p_1"_s), validDeclaration().text(u"p_1"_s));
    }

    // Each amount position filled alone in the file ticks the question it
    // belongs to, and only that one; the taxes, the totals and the refund
    // belong to none.
    void eachPositionTicksItsQuestion_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("question");
        // Maps each position to its question; positions in no group, such as the taxes, totals and
        // refund, get an empty string, meaning nothing ticked.
        const QMap<int, QString> questionOf = [] {
            QMap<int, QString> out;
            const std::pair<const char *, QList<int>> questions[] = {
                {"1", {20, 23, 24, 25, 27, 29}},
                {"2", {21, 31, 32, 33, 35, 37, 39, 41}},
                {"3", {43}},
                {"4", {48}},
                {"5", {47}},
                {"6", {56, 59}},
                {"7", {57}},
                {"8", {49, 50, 51, 52, 53, 54}},
            };
            for (const auto &[question, numbers] : questions)
                for (int n : numbers)
                    out.insert(n, QString::fromLatin1(question));
            return out;
        }();
        // One row for every amount position, named p_N.
        for (int n = FirstAmount; n <= LastAmount; ++n)
            QTest::addRow("p_%d", n) << n << questionOf.value(n);
    }
    void eachPositionTicksItsQuestion()
    {
        QFETCH(int, position);
        QFETCH(QString, question);
        WizardDeclaration w = opened();
        // 7 is a plain integer, so the value reads correctly at every position.
        WczytajDeklaracjeKreator(w, declarationFile(u"%1=7"_s.arg(position), false));
        QCOMPARE(tickedQuestions(w), question);
    }

    // Neither the positions nor the questions change for a file that is no
    // declaration.
    void foreignFileChangesNothing()
    {
        const QString path = m_dir.filePath(u"obraz.vat"_s);
        // Bytes that are not declaration text; reading them must throw before any field or
        // question of the record is changed.
        writeAll(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        WizardDeclaration w = opened();
        w.setText(u"p_9"_s, u"Firma"_s);
        w.setText(CashRegistersTyped, u"5"_s);
        QVERIFY_THROWS_EXCEPTION(LorqaError, WczytajDeklaracjeKreator(w, path));
        QCOMPARE(w.text(u"p_9"_s), u"Firma"_s);
        QCOMPARE(w.text(CashRegistersTyped), u"5"_s);
        // Still "1 8" from opened(): the failed read unticked nothing.
        QCOMPARE(tickedQuestions(w), u"1 8"_s);
    }

    void purposeToTheRadioPair_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("purpose");
        QTest::newRow("new") << QByteArray("7_CelZlozenia=0") << 0;
        QTest::newRow("correction") << QByteArray("7_CelZlozenia=1") << 1;
        // Any number other than 0 counts as a correction, and a missing key counts as new.
        QTest::newRow("any other number is a correction") << QByteArray("7_CelZlozenia=5") << 1;
        QTest::newRow("missing is new") << QByteArray() << 0;
    }
    void purposeToTheRadioPair()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, purpose);
        const QString path = m_dir.filePath(u"p.vat"_s);
        // A minimal file: the data section with p_1 and the purpose line, then an empty numbers
        // section; the missing row leaves only a blank line.
        writeAll(path, "[dane]\r\n1_NIP=1\r\n" + line + "\r\n[liczby]\r\n");
        WizardDeclaration w = opened();
        // Starts the pair on the opposite index, so the check shows that reading set it.
        w.setIndex(u"p_7"_s, 1 - purpose);
        WczytajDeklaracjeKreator(w, path);
        QCOMPARE(w.index(u"p_7"_s), purpose);
    }
};

QTEST_APPLESS_MAIN(WizardFilesTest)
#include "wizard_files_test.moc"
