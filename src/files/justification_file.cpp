#include "files/justification_file.h"

#include "declaration/errors.h"
#include "declaration/justification.h"
#include "files/ini_document.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString LineCount = u"wierszy"_s;

QString lineKey(qsizetype n) { return u"wiersz"_s + QString::number(n); }

} // namespace

void putJustification(const QString &text, IniDocument &doc)
{
    // Every kind of line end a text box or a pasted text brings.
    static const QRegularExpression lineEnd(u"\r\n|[\r\n\u2028\u2029]"_s);
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(lineEnd);
    for (const QString &line : lines)
        if (!IniDocument::encodable(line))
            throw LorqaError(u"Plik nie został zapisany: uzasadnienie przyczyn korekty zawiera "
                             "znak, którego nie można zapisać w pliku (np. znak spoza polskiego "
                             "alfabetu). Popraw uzasadnienie i zapisz ponownie."_s);
    doc.removeSection(JustificationSection);
    if (lines.isEmpty())
        return;
    doc.setValue(JustificationSection, LineCount, QString::number(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        doc.setValue(JustificationSection, lineKey(i + 1), u'"' + lines[i] + u'"');
}

QString readJustification(const IniDocument &doc)
{
    // A count beyond what the text box holds is a damaged file, not a reason
    // to read millions of keys.
    const qint64 count = std::clamp<qint64>(doc.number(JustificationSection, LineCount, 0), 0,
                                        JustificationMaxLength + 1);
    QStringList lines;
    for (qint64 i = 1; i <= count; ++i)
        lines.append(doc.text(JustificationSection, lineKey(i)));
    return lines.join(u'\n');
}
