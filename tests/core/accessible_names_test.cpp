/*
 * Checks how declaration text is turned into words that can be read out. spokenText rewrites marks
 * and abbreviations: percent signs, art., ust., pkt, poz., footnote stars, slashes, quotes, dots
 * and arrows. accessibleName builds a position's name from its number and captions, with the
 * position found through findPosition or listed by positions(). The last test walks every position
 * to keep all names well formed and distinct.
 */
#include "declaration/accessible_names.h"
#include "declaration/positions.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spoken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        // A percent sign becomes the word procent whether or not a blank stands before it, as the
        // next row also shows.
        QTest::newRow("percent") << u"stawką 3% lub 5%"_s << u"stawką 3 procent lub 5 procent"_s;
        QTest::newRow("percent after a blank") << u"0 %."_s << u"0 procent."_s;
        // art., ust. and pkt expand even when no blank stands before the number.
        QTest::newRow("article, ustęp, punkt") << u"Zobacz art.100 ust.1 pkt 4 ustawy."_s
                                              << u"Zobacz artykuł 100 ustęp 1 punkt 4 ustawy."_s;
        // The form of artykuł follows the word before it: "w art." gives artykule, "z art." gives
        // artykułem, and otherwise it is artykuł.
        QTest::newRow("in an article") << u"o której mowa w art.129 ustawy"_s
                                       << u"o której mowa w artykule 129 ustawy"_s;
        QTest::newRow("with an article") << u"zgodnie z art.33a ustawy"_s
                                         << u"zgodnie z artykułem 33a ustawy"_s;
        QTest::newRow("in a position") << u"wykazanego w poz.33,"_s << u"wykazanego w pozycji 33,"_s;
        // A slash between alternatives is read as "lub", and footnote stars vanish together with
        // the blanks around them.
        QTest::newRow("footnotes and slash") << u"9. Nazwa pełna * / Nazwisko, data urodzenia **"_s
                                             << u"9. Nazwa pełna lub Nazwisko, data urodzenia"_s;
        QTest::newRow("stars before a dot") << u"Wpisz nazwę* / nazwisko**."_s << u"Wpisz nazwę lub nazwisko."_s;
        QTest::newRow("quotes") << u"Przejdź do strony \"Podatek należny\""_s
                                << u"Przejdź do strony Podatek należny"_s;
        // The trailing dots of a menu item and the arrows of navigation buttons are dropped along
        // with their blank.
        QTest::newRow("menu dots") << u"Otwórz dane ..."_s << u"Otwórz dane"_s;
        QTest::newRow("arrows of buttons") << u"< Wstecz"_s << u"Wstecz"_s;
        QTest::newRow("arrow after") << u"Dalej >"_s << u"Dalej"_s;
        // Runs of blanks and line breaks fold into one space.
        QTest::newRow("line break and blanks") << u"66.         art.119  ustawy \nnowa"_s
                                               << u"66. artykuł 119 ustawy nowa"_s;
        // Abbreviations expand only as whole words followed by a dot, so "ust" inside ustawy and
        // "pkt" inside apkt stay as they are.
        QTest::newRow("words untouched") << u"ustawy, partnera, apkt"_s << u"ustawy, partnera, apkt"_s;
    }
    void spoken()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(spokenText(text), spoken);
    }

    void names_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("name");
        // A name starts with the position number and a dot, followed by its captions joined by ",
        // ".
        QTest::newRow("NIP") << u"p_1"_s << u"1. Numer Identyfikacji Podatkowej podatnika"_s;
        QTest::newRow("name") << u"p_9"_s << u"9. Nazwa pełna lub Nazwisko, pierwsze imię, data urodzenia"_s;
        // The base and its tax in the same row differ only in their column caption.
        QTest::newRow("base at 5 percent")
            << u"p_25"_s
            << u"25. Podstawa opodatkowania, Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
               "opodatkowana stawką 3 procent lub 5 procent"_s;
        QTest::newRow("its tax")
            << u"p_26"_s
            << u"26. Podatek należny, Dostawa towarów oraz świadczenie usług, na terytorium kraju, "
               "opodatkowana stawką 3 procent lub 5 procent"_s;
        QTest::newRow("total") << u"p_45"_s << u"45. Podstawa opodatkowania, Razem"_s;
        QTest::newRow("net value") << u"p_49"_s
                                   << u"49. Wartość netto, Nabycie towarów i usług zaliczanych u podatnika do środków trwałych"_s;
        QTest::newRow("summary") << u"p_60"_s << u"60. Nadwyżka podatku naliczonego nad należnym"_s;
        QTest::newRow("first part of a row") << u"p_62"_s << u"62. w tym kwota do zwrotu w terminie 25 dni"_s;
        QTest::newRow("later part of a row") << u"p_64"_s << u"64. w tym kwota do zwrotu w terminie 180 dni"_s;
        QTest::newRow("after the parts") << u"p_65"_s << u"65. Kwota do przeniesienia na następny okres rozliczeniowy"_s;
        QTest::newRow("check mark") << u"p_66"_s << u"66. artykuł 119 ustawy"_s;
        // A tick box of a yes/no pair ends with the box's own label, Tak or Nie.
        QTest::newRow("Tak box") << u"p_70_1"_s << u"70. Wniosek o zwrot podatku, Tak"_s;
        QTest::newRow("Nie box") << u"p_71_2"_s << u"71. Wniosek o przyspieszenie terminu zwrotu podatku, Nie"_s;
        // The page's caption says 74; the position, and the printed form, 73.
        QTest::newRow("surname") << u"p_73"_s << u"73. Nazwisko"_s;
    }
    void names()
    {
        QFETCH(QString, position);
        QFETCH(QString, name);
        // The result of findPosition is dereferenced directly, so every position in this table
        // must exist.
        QCOMPARE(accessibleName(*findPosition(position)), name);
    }

    // Every name begins with its own number and says something after it, and
    // no two controls share a name.
    void everyPositionHasItsOwnName()
    {
        // Catches leftovers that spokenText should have removed: a percent sign, star, slash or
        // quote, the word art. with its dot, or two whitespace characters in a row.
        static const QRegularExpression unspoken(u"[%*/\"]|\\bart\\.|\\s\\s"_s);
        QSet<QString> seen;
        for (const Position &p : positions()) {
            const QString name = accessibleName(p);
            QVERIFY2(name.startsWith(QString::number(p.number) + u". "_s), qPrintable(name));
            // For position 1, "1. " is three characters, so the name must be at least five long,
            // with two or more characters after the prefix.
            QVERIFY2(name.size() > QString::number(p.number).size() + 3, qPrintable(name));
            QVERIFY2(!unspoken.match(name).hasMatch(), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
            // A description exists exactly when the position has a hint.
            QCOMPARE(accessibleDescription(p).isEmpty(), p.hint.isEmpty());
        }
    }
};

QTEST_APPLESS_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
