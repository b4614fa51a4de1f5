/*
 * Stands in for the platform seam: most calls append one prefixed line to calls and return the
 * next scripted answer, popped from the front of its list, with a fixed refusal once the list is
 * empty. Queries such as today() and systemMajorVersion() just return public fields. Tests set the
 * answers before acting and read calls afterwards.
 */
#include "support/recording_platform.h"

using namespace Qt::Literals::StringLiterals;

RecordingPlatform::RecordingPlatform()
{
    setPlatform(this);
}

RecordingPlatform::~RecordingPlatform()
{
    setPlatform(nullptr);
}

QStringList RecordingPlatform::callsOf(const QString &kind) const
{
    // The ": " belongs to the prefix, so callsOf("message") turns "message: hi" into "hi". The
    // "show context/topic" lines have no such prefix and never match.
    const QString prefix = kind + u": "_s;
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith(prefix))
            out.append(c.mid(prefix.size()));
    return out;
}

QString RecordingPlatform::nextFileName()
{
    // Open and save dialogs share one fileNames queue in call order; an empty queue gives a null
    // QString, which callers take as cancelled.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

void RecordingPlatform::showMessage(QWidget *, const QString &text)
{
    calls.append(u"message: "_s + text);
}

void RecordingPlatform::showError(QWidget *, const QString &text)
{
    calls.append(u"error: "_s + text);
}

bool RecordingPlatform::askOkCancel(QWidget *, const QString &title, const QString &text)
{
    calls.append(u"ask: "_s + title + u'|' + text);
    return okCancelAnswers.isEmpty() ? false : okCancelAnswers.takeFirst();
}

QString RecordingPlatform::openFileName(QWidget *, const QString &folder, const QString &filter)
{
    calls.append(u"open: "_s + folder + u'|' + filter);
    return nextFileName();
}

QString RecordingPlatform::saveFileName(QWidget *, const QString &folder, const QString &filter,
                                        const QString &defaultSuffix)
{
    calls.append(u"save: "_s + folder + u'|' + filter + u'|' + defaultSuffix);
    return nextFileName();
}

bool RecordingPlatform::startHelp(const QString &commandLine)
{
    calls.append(u"help: "_s + commandLine);
    // Help always reports a started viewer, so only the recorded command line distinguishes cases.
    return true;
}

bool RecordingPlatform::openUrl(const QUrl &url)
{
    calls.append(u"url: "_s + url.toString());
    return urlOpens;
}

QDate RecordingPlatform::today()
{
    return todayIs;
}

void RecordingPlatform::pause(int milliseconds)
{
    calls.append(u"pause: "_s + QString::number(milliseconds));
}

int RecordingPlatform::systemMajorVersion()
{
    return majorVersion;
}

void RecordingPlatform::showHelpContext(const QString &helpFile, int context)
{
    // Unlike the other lines these carry no "kind: " prefix, so tests compare calls directly, e.g.
    // "show context 3 of x.chm".
    calls.append(u"show context %1 of %2"_s.arg(context).arg(helpFile));
}

void RecordingPlatform::showHelpTopic(const QString &helpFile, const QString &topic)
{
    calls.append(u"show topic %1 of %2"_s.arg(topic, helpFile));
}

bool RecordingPlatform::askYesNo(QWidget *, const QString &text)
{
    calls.append(u"yesno: "_s + text);
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}

Platform::SaveAnswer RecordingPlatform::askSaveChanges(QWidget *, const QString &text)
{
    calls.append(u"save changes: "_s + text);
    return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
}

void RecordingPlatform::beep()
{
    calls.append(u"beep"_s);
}
