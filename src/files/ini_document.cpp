#include "files/ini_document.h"

#include "declaration/errors.h"
#include "declaration/whole_number.h"
#include "files/whole_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char *Codepage = "windows-1250";

// Qt reaches Windows-1250 through ICU. Without it the files would be written
// in another encoding and their Polish letters lost, so refuse instead.
void requireCodec(bool valid)
{
    if (!valid)
        throw LorqaError(u"Brak obsługi kodowania Windows-1250 w bibliotece Qt: "
                         "nie można bezpiecznie czytać ani zapisywać plików."_s);
}

// Windows-1250 holds ASCII as it is. Opening a converter costs more than
// converting a whole file and a save converts every value, so the ASCII texts
// (keys, amounts, most values) pass without one.
bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

QString decode(const QByteArray &bytes)
{
    if (isAscii(QByteArrayView(bytes)))
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(Codepage);
    requireCodec(decoder.isValid());
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder encoder(Codepage);
    requireCodec(encoder.isValid());
    return encoder.encode(text);
}

// Names of sections and keys ignore case. Each save and load looks every key
// up among all the others, so ASCII, nearly every name, is compared here and
// only a name beyond it goes to Qt's case folding.
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

QString tooBig(const QString &path)
{
    return u"Plik „%1” jest za duży (ponad 16 MiB): to nie jest plik programu Lorqa. "
           "Nic nie zostało zmienione."_s.arg(QDir::toNativeSeparators(path));
}

} // namespace

IniDocument IniDocument::load(const QString &path, IfMissing ifMissing)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (ifMissing == IfMissing::Empty)
            return {};
        throw LorqaError(u"Plik „%1” nie istnieje."_s.arg(QDir::toNativeSeparators(path)));
    }
    if (info.isDir())
        throw LorqaError(u"„%1” jest folderem, a nie plikiem."_s.arg(QDir::toNativeSeparators(path)));
    if (info.size() > MaxFileSize)
        throw LorqaError(tooBig(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LorqaError(u"Nie można odczytać pliku „%1”: %2."_s
                             .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The size may have changed since it was looked at; read no more than the
    // limit, in pieces, as read(MaxFileSize + 1) would reserve 16 MiB for
    // every file, however small.
    QByteArray bytes;
    while (bytes.size() <= MaxFileSize) {
        const QByteArray piece = file.read(qMin<qint64>(64 * 1024, MaxFileSize + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > MaxFileSize)
        throw LorqaError(tooBig(path));
    return fromBytes(bytes);
}

IniDocument IniDocument::loadForSaving(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw WriteError(path, u"To jest folder, a nie plik"_s);
    if (info.exists() && !info.isReadable())
        throw WriteError(path, u"Brak uprawnień do odczytu pliku, którego pozostałe klucze trzeba zachować"_s);
    return load(path, IfMissing::Empty);
}

namespace {

constexpr QByteArrayView Utf8Bom = "\xEF\xBB\xBF";

// A file written by a text editor in UTF-8: a byte-order mark, or bytes that
// are valid UTF-8 and hold at least one multi-byte sequence. Polish text in
// Windows-1250 is practically never valid UTF-8, and ASCII reads the same in
// both.
bool isUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return true;
    if (isAscii(QByteArrayView(bytes)))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// A UTF-8 file is kept as Windows-1250 from here on, so that a save writes
// one encoding. A character Windows-1250 lacks becomes "?" in the lines the
// program only keeps; its own values are checked before they are saved.
QByteArray encodeLossy(const QString &text)
{
    if (isAscii(text))
        return text.toLatin1();
    QStringEncoder encoder(Codepage);
    requireCodec(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // The converter would put a control character in its place.
    bytes.clear();
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QStringEncoder single(Codepage);
        const QByteArray b = single.encode(one);
        bytes += single.hasError() ? QByteArray("?") : b;
    }
    return bytes;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument doc;
    if (bytes.isEmpty())
        return doc;
    if (isUtf8(bytes)) {
        const QByteArray body = bytes.startsWith(Utf8Bom) ? bytes.mid(Utf8Bom.size()) : bytes;
        const QString text = QString::fromUtf8(body);
        QStringList lines = text.split(u'\n');
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast(); // no phantom line after the final line end
        for (QString &line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            doc.m_lines.append(Line(encodeLossy(line), line));
        }
        return doc;
    }
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        QByteArray raw = bytes.mid(start, end - start);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (!(last && raw.isEmpty())) // no phantom line after the final line end
            doc.m_lines.append(Line(raw));
        if (last)
            break;
        start = end + 1;
    }
    // Windows-1250 gives one character for every byte, so the file is decoded
    // at once (opening a converter costs more than the decoding) and cut
    // where its bytes were cut.
    const QString text = decode(bytes);
    const bool byteForByte = text.size() == bytes.size();
    qsizetype from = 0;
    for (Line &line : doc.m_lines) {
        if (!byteForByte) {
            line.decoded = decode(line.raw);
            continue;
        }
        const qsizetype to = from + line.raw.size();
        line.decoded = text.mid(from, line.raw.size());
        from = to + (to < text.size() && text.at(to) == u'\r' ? 1 : 0) + 1;
    }
    // A byte-order mark left by an editor must not hide the first section.
    if (!doc.m_lines.isEmpty() && doc.m_lines.first().raw.startsWith("\xEF\xBB\xBF"))
        doc.m_lines.first().decoded = decode(doc.m_lines.first().raw.mid(3));
    for (Line &line : doc.m_lines)
        line.classify();
    return doc;
}

IniDocument::Line::Line(const QByteArray &raw, const QString &decoded) : raw(raw), decoded(decoded)
{
    if (!decoded.isNull())
        classify();
}

void IniDocument::Line::classify()
{
    const QString t = decoded.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        isSection = true;
        name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    } else if (const qsizetype eq = decoded.indexOf(u'='); eq >= 0) {
        isKey = true;
        name = decoded.left(eq).trimmed();
    }
}

std::optional<IniDocument::Range> IniDocument::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        if (!line.isSection || !sameName(line.name, section))
            continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && !m_lines[end].isSection)
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> IniDocument::findKey(const Range &range, const QString &key) const
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const Line &line = m_lines[i];
        if (line.isKey && sameName(line.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto line = findKey(*range, key);
    if (!line)
        return std::nullopt;
    const QString &decoded = m_lines[*line].decoded;
    QString v = decoded.mid(decoded.indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(MaxValueLength);
}

QString IniDocument::text(const QString &section, const QString &key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

qint64 IniDocument::number(const QString &section, const QString &key, qint64 fallback) const
{
    const auto v = value(section, key);
    if (!v)
        return fallback;
    return parseWholeNumber(*v, 64).value_or(fallback);
}

bool IniDocument::encodable(const QString &text)
{
    if (text.contains(u'\n') || text.contains(u'\r'))
        return false;
    if (isAscii(text))
        return true;
    QStringEncoder encoder(Codepage);
    requireCodec(encoder.isValid());
    const QByteArray bytes = encoder.encode(text);
    Q_UNUSED(bytes);
    return !encoder.hasError();
}

void IniDocument::insertLine(qsizetype at, const QString &text)
{
    m_lines.insert(at, Line{encode(text), text});
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    Q_ASSERT(encodable(value));
    const QString line = key + u'=' + value;
    auto range = findSection(section);
    if (!range) {
        insertLine(m_lines.size(), u'[' + section + u']');
        range = Range{m_lines.size() - 1, m_lines.size()};
    }
    if (const auto existing = findKey(*range, key)) {
        m_lines[*existing] = Line{encode(line), line};
        return;
    }
    // After the section's last line that is not blank, so that blank lines
    // before the next section stay where they are.
    qsizetype at = range->end;
    while (at > range->header + 1 && m_lines[at - 1].decoded.trimmed().isEmpty())
        --at;
    insertLine(at, line);
}

void IniDocument::removeKey(const QString &section, const QString &key)
{
    for (auto range = findSection(section); range; range = findSection(section)) {
        const auto existing = findKey(*range, key);
        if (!existing)
            return;
        m_lines.remove(*existing);
    }
}

void IniDocument::removeSection(const QString &section)
{
    if (const auto range = findSection(section))
        m_lines.remove(range->header, range->end - range->header);
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (const Line &line : m_lines) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

void IniDocument::save(const QString &path) const
{
    const QByteArray bytes = toBytes();
    QString reason;
    if (!writeWholeFile(
            path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, &reason))
        throw WriteError(path, reason);
}
