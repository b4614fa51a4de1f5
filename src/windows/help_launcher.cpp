/*
 * Turns a command line meant for the HTML Help viewer into a page of the help kept in the
 * resources, and opens that page. launchHelp hands the line to parseHelpCommand, which checks the
 * program name, strips quotes and any long compiled-help prefix, and splits the rest at "::" and
 * "#" into file, page and anchor. helpPageUrl then looks for the file as a folder under HelpRoot
 * and for the page inside it, both without regard to case, and builds the qrc address that
 * HelpViewer::showPage shows. A failure at either step is logged and gives false.
 */
#include "windows/help_launcher.h"

#include "windows/help_viewer.h"
#include "files/log_categories.h"

#include <QDir>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringView withoutQuotes(QStringView text)
{
    // Needs at least two characters, so a lone quote stays as it is; "\"a b\"" becomes "a b".
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.sliced(1, text.size() - 2);
    return text;
}

// The last part of a path given with either kind of slash.
QStringView fileNameOf(QStringView path)
{
    // With no slash, lastIndexOf gives -1 and the whole path is kept; for "docs\\lorqa.chm" the
    // slash is at 4, giving "lorqa.chm".
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.sliced(slash + 1);
}

bool isViewerProgram(QStringView program)
{
    // Quotes come off before the name is taken, so a quoted path to the viewer also matches.
    const QStringView name = fileNameOf(withoutQuotes(program));
    return name.compare(u"hh", Qt::CaseInsensitive) == 0
        || name.compare(u"hh.exe", Qt::CaseInsensitive) == 0;
}

// The entry of `folder` whose name equals `name` without regard to case.
QString findEntry(const QString &folder, const QString &name, QDir::Filters filters)
{
    // An empty name matches nothing; an empty page has already been replaced by the start page by
    // the caller.
    if (name.isEmpty())
        return {};
    // If two entries differ only in letter case, the first one in the listing wins.
    const QStringList entries = QDir(folder).entryList(filters);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

std::optional<HelpRequest> parseHelpCommand(const QString &commandLine)
{
    const QStringView line = QStringView(commandLine).trimmed();
    qsizetype gap = 0;
    // The program name runs up to the first blank; everything after it is the target.
    while (gap < line.size() && !line[gap].isSpace())
        ++gap;
    // An empty line gives an empty name and so no request.
    if (!isViewerProgram(line.first(gap)))
        return std::nullopt;

    QStringView target = withoutQuotes(line.sliced(gap).trimmed());
    // The viewer also takes the long form of a compiled help address.
    for (QStringView prefix : {u"mk:@MSITStore:", u"ms-its:", u"its:"}) {
        if (target.startsWith(prefix, Qt::CaseInsensitive)) {
            target = target.sliced(prefix.size());
            break;
        }
    }

    HelpRequest request;
    // For "lorqa(12).chm::/dzialvii.htm#ustawa_o_podatku" the separator is at 13, giving file
    // "lorqa(12).chm", page "dzialvii.htm" and anchor "ustawa_o_podatku".
    const qsizetype separator = target.indexOf(u"::");
    QStringView file = separator < 0 ? target : target.first(separator);
    if (separator >= 0) {
        QStringView reference = target.sliced(separator + 2);
        if (reference.startsWith(u'/'))
            reference = reference.sliced(1);
        const qsizetype hash = reference.indexOf(u'#');
        request.page = (hash < 0 ? reference : reference.first(hash)).toString();
        if (hash >= 0)
            request.anchor = reference.sliced(hash + 1).toString();
    }
    // Only the last path part is kept, so folders in front of the file name are ignored; "hh
    // ::/x.htm" gives an empty file and no request.
    request.file = fileNameOf(file.trimmed()).toString();
    if (request.file.isEmpty())
        return std::nullopt;
    return request;
}

QUrl helpPageUrl(const HelpRequest &request)
{
    const QString root = HelpRoot.toString();
    const QString folder = findEntry(root, request.file, QDir::Dirs | QDir::NoDotAndDotDot);
    if (folder.isEmpty())
        return {};
    // For example ":/help/lorqa(12).chm", in the letter case of the resource folder.
    const QString folderPath = root + u'/' + folder;
    // A page name with a slash would leave the file's folder: we have none.
    const QString page = findEntry(folderPath,
                                   request.page.isEmpty() ? HelpStartPage.toString() : request.page,
                                   QDir::Files);
    if (page.isEmpty())
        return {};

    QUrl url;
    url.setScheme(u"qrc"_s);
    url.setPath(folderPath.sliced(1) + u'/' + page); // ":/help/..." -> "/help/..."
    if (!request.anchor.isEmpty())
        url.setFragment(request.anchor, QUrl::DecodedMode);
    return url;
}

bool launchHelp(const QString &commandLine)
{
    const std::optional<HelpRequest> request = parseHelpCommand(commandLine);
    if (!request) {
        qCInfo(lorqaHelp).noquote() << "not a command of the help viewer:" << commandLine;
        return false;
    }
    const QUrl url = helpPageUrl(*request);
    if (url.isEmpty()) {
        qCInfo(lorqaHelp).noquote() << "no help page for" << commandLine;
        return false;
    }
    qCInfo(lorqaHelp).noquote() << commandLine << "opens" << url.toString();
    HelpViewer::showPage(url);
    return true;
}
