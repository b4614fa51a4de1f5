/*
 * Checks how the print options typed into the dialog are vetted before saving. checkTypedSettings
 * takes the texts of the on-form switch, the X and Y shifts, the Y scale and page 2's shifts. It
 * rounds shifts to whole numbers and normalises the scale, then returns either the values to store
 * or the first refused field with its message. shiftMillimetresText and shiftProblem give the hint
 * and the message the dialog shows. Each typed row runs under both a Polish and a C locale.
 */
#include "files/print_setting_entry.h"
#include "files/print_settings.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two locales, one with a decimal comma and one with a point, under which every data row is
// repeated.
const QString AnyLocale[] = {u"pl_PL"_s, u"C"_s};

// Every row runs under a Polish and a C locale: nothing typed may depend on
// the system's decimal separator.
template <typename AddRow>
void forEachLocale(AddRow addRow)
{
    for (const QString &locale : AnyLocale)
        addRow(locale);
}

} // namespace

class PrintSettingEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resets the process-wide default locale, so a Polish setting from one row cannot leak into
    // the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A shift typed into X, Y or page 2's fields: what is stored, or that it
    // is refused; and the millimetres shown beside it.
    void typedShifts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");    // empty: refused
        QTest::addColumn<QString>("millimetres");
        struct Row { const char *name; QString typed, stored, mm; };
        // Shifts are rounded half away from zero, then must lie within -200..200. The millimetres
        // follow the rounded value, so -11,4 and -11 both show −2,9 mm, written with a true minus
        // sign and a decimal comma in either locale. Text that cannot be read shows no
        // millimetres.
        const Row rows[] = {
            {"whole", u"5"_s, u"5"_s, u"≈ 1,3 mm"_s},
            {"decimal comma, rounded down", u"-11,4"_s, u"-11"_s, u"≈ −2,9 mm"_s},
            {"decimal point, rounded up", u"-7.6"_s, u"-8"_s, u"≈ −2,1 mm"_s},
            {"minus sign", u"−11,4"_s, u"-11"_s, u"≈ −2,9 mm"_s},
            {"half away from zero", u"2,5"_s, u"3"_s, u"≈ 0,8 mm"_s},
            {"plus and blanks", u" +3 "_s, u"3"_s, u"≈ 0,8 mm"_s},
            {"small negative is zero", u"-0,4"_s, u"0"_s, u"≈ 0,0 mm"_s},
            {"at the limit", u"-200"_s, u"-200"_s, u"≈ −52,9 mm"_s},
            {"rounded to the limit", u"200,4"_s, u"200"_s, u"≈ 52,9 mm"_s},
            {"beyond the limit", u"201"_s, QString(), u"≈ 53,2 mm"_s},
            {"far beyond", u"5000"_s, QString(), u"≈ 1322,9 mm"_s},
            {"letters", u"abc"_s, QString(), QString()},
            {"unit typed", u"3 mm"_s, QString(), QString()},
            {"two separators", u"1,2,3"_s, QString(), QString()},
            {"grouping", u"1.000,5"_s, QString(), QString()},
            {"exponent", u"1e2"_s, QString(), QString()},
            {"hexadecimal", u"0x10"_s, QString(), QString()},
            {"sign alone", u"-"_s, QString(), QString()},
            {"empty", u""_s, QString(), QString()},
        };
        forEachLocale([&](const QString &locale) {
            for (const Row &r : rows)
                QTest::addRow("%s, %s", qPrintable(locale), r.name) << locale << r.typed << r.stored << r.mm;
        });
    }
    void typedShifts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, millimetres);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(shiftMillimetresText(typed), millimetres);
        for (const char *field : {"EditX", "EditY", "EditX2", "EditY2"}) {
            // Every other field holds a valid value, so a refusal can come only from the field
            // under test.
            PrintSettingsTexts texts{true, u"0"_s, u"0"_s, u"1"_s, u""_s, u""_s};
            QString &target = field == QByteArray("EditX") ? texts.x
                              : field == QByteArray("EditY") ? texts.y
                              : field == QByteArray("EditX2") ? texts.x2 : texts.y2;
            target = typed;
            const SettingsEntry entry = checkTypedSettings(texts);
            // An empty page-2 field is no error. It is stored empty, which leaves page 2 following
            // page 1, whereas an empty X or Y is refused.
            const bool page2Empty = QByteArray(field).endsWith('2') && typed.isEmpty();
            if (stored.isEmpty() && !page2Empty) {
                QCOMPARE(entry.field, QString::fromLatin1(field));
                // The message quotes the field's caption, so it contains the opening „.
                QVERIFY2(entry.error.contains(u"„"_s), qPrintable(entry.error));
                continue;
            }
            QVERIFY2(entry.error.isEmpty(), qPrintable(entry.error));
            const QString &kept = field == QByteArray("EditX") ? entry.stored.x
                                  : field == QByteArray("EditY") ? entry.stored.y
                                  : field == QByteArray("EditX2") ? entry.stored.x2 : entry.stored.y2;
            QCOMPARE(kept, page2Empty ? QString() : stored);
        }
    }

    // The refusal names the field by its caption in "Opcje".
    void refusalNamesTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("X") << u"EditX"_s << u"„W poziomie (X)”"_s;
        QTest::newRow("Y") << u"EditY"_s << u"„W pionie (Y)”"_s;
        QTest::newRow("page 2 X") << u"EditX2"_s << u"„Strona 2, w poziomie (X)”"_s;
        QTest::newRow("page 2 Y") << u"EditY2"_s << u"„Strona 2, w pionie (Y)”"_s;
    }
    void refusalNamesTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        // Both unreadable text and a value beyond the limit are refused, the latter naming 200.
        // -12,5 is within range and draws no message.
        QVERIFY(shiftProblem(field, u"x"_s).contains(caption));
        QVERIFY(shiftProblem(field, u"300"_s).contains(caption));
        QVERIFY(shiftProblem(field, u"300"_s).contains(u"200"_s));
        QCOMPARE(shiftProblem(field, u"-12,5"_s), QString());
    }

    void typedScales_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused
        QTest::addColumn<double>("printed");
        struct Row { const char *name; QString typed, stored; double printed; };
        // Scales must lie within 0,5..1,5 inclusive. They are stored with a decimal comma and no
        // trailing zeros whatever the locale. printSettingsOf turns the stored text into the
        // number used for printing.
        const Row rows[] = {
            {"one", u"1"_s, u"1"_s, 1.0},
            {"decimal comma", u"1,01"_s, u"1,01"_s, 1.01},
            {"decimal point", u"1.01"_s, u"1,01"_s, 1.01},
            {"trailing zeros", u"0,980"_s, u"0,98"_s, 0.98},
            {"lower limit", u"0,5"_s, u"0,5"_s, 0.5},
            {"upper limit", u"1.5"_s, u"1,5"_s, 1.5},
            {"below", u"0,49"_s, QString(), 0},
            {"above", u"1,51"_s, QString(), 0},
            {"negative", u"-2"_s, QString(), 0},
            {"zero", u"0"_s, QString(), 0},
            {"letters", u"jeden"_s, QString(), 0},
            {"empty", u""_s, QString(), 0},
        };
        forEachLocale([&](const QString &locale) {
            for (const Row &r : rows)
                QTest::addRow("%s, %s", qPrintable(locale), r.name) << locale << r.typed << r.stored << r.printed;
        });
    }
    void typedScales()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(double, printed);
        QLocale::setDefault(QLocale(locale));
        // X and Y are valid and page 2 is empty, so only the scale can be refused, reported as
        // EditWsp.
        const SettingsEntry entry = checkTypedSettings({true, u"0"_s, u"0"_s, typed, {}, {}});
        if (stored.isEmpty()) {
            QCOMPARE(entry.field, u"EditWsp"_s);
            QVERIFY(entry.error.contains(u"„Skalowanie (Y)”"_s));
            return;
        }
        QCOMPARE(entry.error, QString());
        QCOMPARE(entry.stored.scale, stored);
        QCOMPARE(printSettingsOf(entry.stored).scaleY, printed);
    }

    // With printing onto the form off, the fields are disabled: nothing is
    // refused, and what converts is stored as it prints.
    void wholeFormRefusesNothing()
    {
        // With the switch off, -11,4 is still rounded to -11 and 1.6 to 2. The 500 beyond the
        // limit and the unreadable abc are kept as typed, and the empty page-2 X stays empty.
        const SettingsEntry entry = checkTypedSettings({false, u"-11,4"_s, u"500"_s, u"abc"_s, u""_s, u"1.6"_s});
        QCOMPARE(entry.error, QString());
        QCOMPARE(entry.stored.x, u"-11"_s);
        QCOMPARE(entry.stored.y, u"500"_s);
        QCOMPARE(entry.stored.scale, u"abc"_s);
        QCOMPARE(entry.stored.x2, QString());
        QCOMPARE(entry.stored.y2, u"2"_s);
    }

    // The first field that cannot be stored is named, in the dialog's order.
    void firstRefusedFieldFirst()
    {
        // EditY and EditX2 are both unreadable. EditY comes first in the dialog's order, so it
        // alone is named.
        const SettingsEntry entry = checkTypedSettings({true, u"1"_s, u"y"_s, u"9"_s, u"x"_s, u""_s});
        QCOMPARE(entry.field, u"EditY"_s);
    }
};

QTEST_APPLESS_MAIN(PrintSettingEntryTest)
#include "print_setting_entry_test.moc"
