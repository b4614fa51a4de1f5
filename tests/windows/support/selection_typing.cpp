/*
 * Provides shared data rows for typing over a selection in a length-limited field. A test's _data
 * function calls addTypingOverASelectionRows. Its body looks up the field named in "field", calls
 * typeOverTheRowsSelection and compares the text with "result".
 */
#include "support/selection_typing.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void addTypingOverASelectionRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::newRow("full quarter, all selected") << u"p_4"_s << u"12"_s << 0 << 2 << u"3"_s << u"3"_s;
    // Replacing the "1" at index 3 of "2011" with "2" gives "2012" at the four-character limit, so
    // the following "9" finds no room and is dropped.
    QTest::newRow("full year, last digit selected") << u"p_5"_s << u"2011"_s << 3 << 1 << u"29"_s << u"2012"_s;
    QTest::newRow("full year, first digit selected") << u"p_5"_s << u"2011"_s << 0 << 1 << u"3"_s << u"3011"_s;
    QTest::newRow("full year, nothing selected") << u"p_5"_s << u"2011"_s << 2 << 0 << u"5"_s << u"2011"_s;
    QTest::newRow("full year, all selected, several keys")
        << u"p_5"_s << u"2011"_s << 0 << 4 << u"201234"_s << u"2012"_s;
    QTest::newRow("full date, month retyped")
        << u"p_76"_s << u"31-12-2011"_s << 3 << 2 << u"011"_s << u"31-01-2011"_s;
    QTest::newRow("a refused key keeps the selection's text")
        << u"p_5"_s << u"2011"_s << 0 << 4 << u"x"_s << u"2011"_s;
    // A loaded text over the limit: a key fits only where the result does.
    QTest::newRow("over the limit, too little selected")
        << u"p_5"_s << u"201122"_s << 4 << 2 << u"3"_s << u"201122"_s;
    // Removing three of six characters leaves "201", so "3" makes "2013", four characters. In the
    // row above, removing two leaves "2011", and a key would make five.
    QTest::newRow("over the limit, enough selected")
        << u"p_5"_s << u"201122"_s << 3 << 3 << u"3"_s << u"2013"_s;
}

void typeOverTheRowsSelection(QLineEdit *edit)
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, keys);
    edit->setText(before);
    edit->setFocus(Qt::OtherFocusReason);
    // Length 0 only places the cursor, so the keys insert instead of replacing.
    if (length > 0)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
    QTest::keyClicks(edit, keys);
}
