#include "declaration/declaration.h"
#include "files/declaration_file.h"
#include "files/recovery_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class RecoveryCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Held copies are never taken; a copy whose program is gone is, newest
    // first, and is held from then on.
    void leftOverCopies()
    {
        QTemporaryDir dir;
        TDeklaracja d;
        d.setText(u"p_20"_s, u"100"_s);
        std::optional<RecoveryCopy> running = RecoveryCopy::create(dir.path());
        RecoveryCopy other = RecoveryCopy::create(dir.path());
        QVERIFY(running->path() != other.path());
        running->write(d);
        QVERIFY(!RecoveryCopy::takeLeftOver(dir.path())); // written, but its program runs

        // Lets go without removing: the program ended with unsaved changes.
        const QString left = running->path();
        running.reset();
        QVERIFY(QFile::exists(left));
        std::optional<RecoveryCopy> taken = RecoveryCopy::takeLeftOver(dir.path());
        QVERIFY(taken);
        QCOMPARE(taken->path(), left);
        QVERIFY(!RecoveryCopy::takeLeftOver(dir.path())); // now held by the taker
        taken->remove();
        QVERIFY(!QFile::exists(left));
        QVERIFY(!RecoveryCopy::takeLeftOver(dir.path()));
    }

    // A lock file naming a program that runs (this test, as if the crashed
    // program's number had been given to it) but held by nobody: the program
    // that wrote it has ended, and its copy is offered.
    void lockOfAnEndedProgramWhoseNumberWasReused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(RecoveryCopy::Prefix + u"1.vat"_s);
        QByteArray written;
        {
            QLockFile ours(path + u".lock"_s);
            QVERIFY(ours.tryLock(0));
            QFile f(path + u".lock"_s);
            QVERIFY(f.open(QIODevice::ReadOnly));
            written = f.readAll();
        }
        QFile lock(path + u".lock"_s);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(written);
        lock.close();
        TDeklaracja d;
        d.setText(u"p_20"_s, u"100"_s);
        ZapiszDeklaracje(d, path);

        QLockFile judge(path + u".lock"_s);
        judge.setStaleLockTime(0);
        QVERIFY(!judge.tryLock(0)); // Qt alone takes it for this test's lock

        std::optional<RecoveryCopy> taken = RecoveryCopy::takeLeftOver(dir.path());
        QVERIFY(taken);
        QCOMPARE(taken->path(), path);
    }

    void setAsideKeepsTheFileUnderAnotherName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(RecoveryCopy::Prefix + u"1.vat"_s);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("garbage");
        f.close();
        std::optional<RecoveryCopy> left = RecoveryCopy::takeLeftOver(dir.path());
        QVERIFY(left);
        const QString aside = left->setAside();
        QCOMPARE(QFileInfo(aside).fileName(), RecoveryCopy::SetAsidePrefix + u"1.vat"_s);
        QVERIFY(QFile::exists(aside));
        QVERIFY(!RecoveryCopy::takeLeftOver(dir.path()));
    }

    void newDeclaration()
    {
        TDeklaracja d;
        QVERIFY(isNewDeclaration(d));
        d.setText(u"p_65"_s, u"0"_s);
        QVERIFY(!isNewDeclaration(d));
        TDeklaracja tak;
        tak.setChecked(u"p_70_1"_s, true);
        QVERIFY(!isNewDeclaration(tak));
    }

    void question()
    {
        TDeklaracja d;
        d.setText(u"p_1"_s, u"526-000-12-46"_s);
        d.setText(u"p_4"_s, u"2"_s);
        d.setText(u"p_5"_s, u"2024"_s);
        d.setText(u"p_9"_s, u"Piekarnia  Kowalski"_s);
        // The taxpayer beside the NIP: which client's work it is.
        QCOMPARE(recoveryQuestion(d, QDateTime(QDate(2024, 7, 3), QTime(14, 5))),
                 u"Znaleziono niezapisaną deklarację\n\nNIP: 526-000-12-46\nPodatnik: Piekarnia Kowalski\n"
                 "Kwartał: 2, rok: 2024\nOstatnia zmiana: 03-07-2024 14:05\n\nCzy ją przywrócić?"_s);
        QVERIFY(recoveryQuestion(TDeklaracja(), QDateTime()).contains(u"NIP: (nie wpisano)\nPodatnik: (nie wpisano)"_s));
    }
};

QTEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
