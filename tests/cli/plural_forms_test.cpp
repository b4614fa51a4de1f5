// The counts lorqa-cli check prints ("22 pliki", "5 błędów", "1
// niesprawdzony") take the Polish plural form of their number, over a range
// of numbers rather than a few.

#include "core/support/test_files.h"
#include "support/cli_run.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The grammar, told by the number's last digits: one for 1 alone; the
// second form when it ends in 2, 3 or 4 but not in 12, 13 or 14; the third
// for every other number (0, 5 to 21, 25 to 31, 100, 101, 111, ...).
QString form(int n, const QString &one, const QString &few, const QString &many)
{
    const QString digits = QString::number(n);
    QString chosen = many;
    if (n == 1)
        chosen = one;
    else if ((digits.endsWith(u'2') || digits.endsWith(u'3') || digits.endsWith(u'4'))
             && !(digits.endsWith(u"12"_s) || digits.endsWith(u"13"_s) || digits.endsWith(u"14"_s)))
        chosen = few;
    return u"%1 %2"_s.arg(n).arg(chosen);
}

} // namespace

class PluralFormsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    // `missing` files that are not there and one good file: the totals
    // count missing + 1 files and `missing` not checked.
    void filesAndNotChecked_data()
    {
        QTest::addColumn<int>("missing");
        for (int n = 1; n <= 30; ++n)
            QTest::addRow("%d", n) << n;
        for (int n = 99; n <= 125; ++n)
            QTest::addRow("%d", n) << n;
    }
    void filesAndNotChecked()
    {
        QFETCH(int, missing);
        QStringList args{u"check"_s, example(u"deklaracja-zwrot.vat"_s)};
        for (int i = 0; i < missing; ++i)
            args << m_dir.filePath(u"brak-%1.vat"_s.arg(i));
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        const QString totals = r.out.trimmed().section(u'\n', -1);
        QCOMPARE(totals, form(missing + 1, u"plik"_s, u"pliki"_s, u"plików"_s)
                             + u": 1 bez błędów, 0 z błędami, "_s
                             + form(missing, u"niesprawdzony"_s, u"niesprawdzone"_s, u"niesprawdzonych"_s));
    }

    // A file with 1 error, one with 2, ... one with 8: each file's line
    // counts its own errors.
    void errorsOfAFile()
    {
        // Emptied one more at each file, each a check of its own.
        const QList<QByteArray> keys{"1_NIP", "4_Kwarta\xB3", "5_Rok", "6_US", "9_Nazwa",
                                     "10_Kraj", "61_Imie", "73_Data"};
        const QByteArray good = readAll(example(u"deklaracja-zwrot.vat"_s));
        QStringList files;
        for (int count = 1; count <= keys.size(); ++count) {
            QByteArray bytes = good;
            for (int k = 0; k < count; ++k) {
                const QByteArray start = "\r\n" + keys[k] + '=';
                const qsizetype at = bytes.indexOf(start);
                QVERIFY2(at >= 0, keys[k].constData());
                bytes.remove(at + start.size(), bytes.indexOf("\r\n", at + start.size()) - at - start.size());
            }
            files << m_dir.filePath(u"bledy-%1.vat"_s.arg(count));
            writeAll(files.last(), bytes);
        }
        const Run r = cli(QStringList{u"check"_s} + files);
        QCOMPARE(r.exitCode, 1);
        for (int count = 1; count <= keys.size(); ++count) {
            const QString line = files[count - 1] + u": "_s + form(count, u"błąd"_s, u"błędy"_s, u"błędów"_s) + u'\n';
            QVERIFY2(r.out.contains(line), qPrintable(line + u" in:\n"_s + r.out));
        }
        QVERIFY2(r.out.endsWith(form(keys.size(), u"plik"_s, u"pliki"_s, u"plików"_s) + u": 0 bez błędów, "_s
                                + QString::number(keys.size()) + u" z błędami\n"_s),
                 qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(PluralFormsTest)
#include "plural_forms_test.moc"
