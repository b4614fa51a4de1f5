/*
 * Maps WinHelp context numbers and topic names to the help pages and command lines, and chooses
 * between the old and new help by system version. The context table and helpMenuEntries are the
 * two lookup tables. showHelpTopic and showHelpMenuEntry ask Platform for the major version: below
 * 6 they show the WinHelp file, otherwise they start an "hh" command line. helpCommandForContext
 * and helpCommandForTopic build the same command lines for callers that have only a number or a
 * name. showFocusedControlHelp walks up from the focused widget to find a help context.
 */
#include "windows/help_topics.h"

#include "windows/platform.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ContextTopic
{
    int context;
    QStringView pageReference; // inside "lorqa(12).chm"; empty: the start page
};

// Searched linearly, and the first match wins. Context 33 gives "hh
// lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku"; an empty reference gives the bare file, which
// opens its start page.
constexpr ContextTopic contextTopics[] = {
    {1001, u"::/dzialx_rozdzial3.htm#podsumowujace"},
    {129, u"::/dzialxii_rozdzial6.htm#art.129."},
    {33, u"::/dzialvii.htm#ustawa_o_podatku"},
    {1002, u"::/dzialv_rozdzial3.htm#uslugi"},
    {1, u"::/dzialii_rozdzial4.htm#5."},
    {1034, u"::/dzialx_rozdzial4.htm#4."},
    {2, u"::/dzialxii_rozdzial1.htm#5."},
    {4, u"::/dzialxii_rozdzial3.htm#art.119."},
    {5, u"::/dzialxii_rozdzial4.htm#4."},
    {6, u"::/dzialxii_rozdzial5.htm#art.122"},
    {7, u"::/dzialxii_rozdzial8.htm#art.136"},
    {FieldHelpContext, u""},
    {FirstPageHelpContext, u""},
};

// The pointer refers into the static table, so it stays valid for the program's lifetime.
const ContextTopic *findContext(int context)
{
    for (const ContextTopic &topic : contextTopics)
        if (topic.context == context)
            return &topic;
    return nullptr;
}

bool oldSystem(Platform &platform)
{
    return platform.systemMajorVersion() < 6;
}

} // namespace

QString helpPageOfContext(int context)
{
    const ContextTopic *topic = findContext(context);
    // An unknown context gives the same empty text as the start-page entries.
    return topic ? topic->pageReference.toString() : QString();
}

bool isHelpContext(int context)
{
    return findContext(context) != nullptr;
}

const std::array<HelpMenuEntry, 3> &helpMenuEntries()
{
    // Built once on the first call; the returned reference stays valid.
    static const std::array<HelpMenuEntry, 3> entries{{
        {u"Objanienia1"_s, u"Objaśnienia"_s, u"Objasnienia"_s,
         u"hh lorqak(6).chm::/objasnienia_naglowek.htm"_s},
        {u"UstawaoVat1"_s, u"Ustawa o Vat "_s, u"Ustawaopodatkuodtowarowi"_s,
         u"hh lorqak(6).chm::/ustawaopodatkuodtowarowi.htm"_s},
        {u"Pomoc2"_s, u"Pomoc"_s, u"Oprogramie"_s, u"hh lorqak(6).chm::/oprogramie.htm"_s},
    }};
    return entries;
}

QString helpCommandLine(const QString &pageReference)
{
    // There is no blank between file and reference, so the reference must start with "::" or be
    // empty.
    return u"hh "_s + FormHelpFile + pageReference;
}

void showHelpTopic(Platform &platform, int context, const QString &pageReference)
{
    if (oldSystem(platform)) {
        platform.showHelpContext(ApplicationHelpFile, context);
        return;
    }
    // On newer systems the context number is not used; only the page reference counts.
    platform.startHelp(helpCommandLine(pageReference));
}

void showHelpMenuEntry(Platform &platform, const HelpMenuEntry &entry)
{
    if (oldSystem(platform))
        platform.showHelpTopic(ApplicationHelpFile, entry.topic);
    else
        platform.startHelp(entry.command);
}

void showPrintingOnFormHelp(Platform &platform)
{
    platform.startHelp(PrintingOnFormHelp);
}

void showContextHelp(Platform &platform, int helpContext)
{
    platform.showHelpContext(ApplicationHelpFile, helpContext);
}

QString helpCommandForContext(int context)
{
    // Checked first so that an unknown context gives an empty text instead of the start-page
    // command that an empty reference would build.
    return isHelpContext(context) ? helpCommandLine(helpPageOfContext(context)) : QString();
}

QString helpCommandForTopic(const QString &topicName)
{
    // Matches the topic field, not the item name or caption.
    for (const HelpMenuEntry &entry : helpMenuEntries()) {
        if (entry.topic.compare(topicName, Qt::CaseInsensitive) == 0)
            return entry.command;
    }
    return {};
}

void showFocusedControlHelp(Platform &platform, QWidget *window)
{
    // The walk stops below `window`; with no focus it does nothing, and a focus outside the window
    // walks up to its top level.
    for (QWidget *w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
        const QVariant context = w->property(HelpContextProperty);
        // Any set property counts, so a help context of 0 is shown too.
        if (context.isValid()) {
            showContextHelp(platform, context.toInt());
            return;
        }
    }
}
