// A window test never waits out its time limit on a modal window that nobody
// answers (a message box opened outside the platform seam, a dialog a test
// did not expect): one that stays up in a nested event loop fails the
// running test, naming the window and what it says, and is closed so that
// the test goes on. Every window test gets the guard when its application
// starts.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tests answer their dialogs at once; a window still up after this many
// looks, a quarter of a second apart, waits for a user who never comes.
constexpr int LookEveryMs = 250;
constexpr int LooksBeforeFailing = 12;

QString describe(QWidget *window)
{
    QStringList texts;
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        texts.append(box->text());
    } else {
        for (auto *label : window->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts.append(label->text());
        for (auto *edit : window->findChildren<QPlainTextEdit *>())
            texts.append(edit->toPlainText());
    }
    QString said = texts.join(u" | "_s).simplified();
    if (said.size() > 300)
        said = said.left(300) + u"..."_s;
    return u"%1 \"%2\" (%3) left open, unanswered: %4"_s.arg(
        QString::fromLatin1(window->metaObject()->className()), window->windowTitle(),
        window->objectName().isEmpty() ? u"no name"_s : window->objectName(), said);
}

class ModalGuard : public QObject
{
public:
    explicit ModalGuard(QObject *parent) : QObject(parent)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &ModalGuard::look);
        timer->start(LookEveryMs);
    }

private:
    void look()
    {
        // A modal window shown by a test (the wizard of WizardFixture) while
        // the test itself runs, outside any nested loop, blocks nothing.
        QWidget *modal = qobject_cast<QApplication *>(QCoreApplication::instance())
                             ? QApplication::activeModalWidget()
                             : nullptr;
        if (!modal || QThread::currentThread()->loopLevel() == 0) {
            m_seen = nullptr;
            return;
        }
        if (modal != m_seen) {
            m_seen = modal;
            m_looks = 1;
            return;
        }
        if (++m_looks < LooksBeforeFailing)
            return;
        m_seen = nullptr;
        const QString what = describe(modal);
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QPointer<QWidget> m_seen;
    int m_looks = 0;
};

void startModalGuard()
{
    new ModalGuard(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startModalGuard)
