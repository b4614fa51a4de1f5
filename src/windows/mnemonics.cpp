/*
 * Finds, strips and assigns keyboard mnemonics marked with "&", and keeps one-letter words with
 * the next word. withMnemonics reserves the letters of `taken` and of texts that already carry a
 * mnemonic. It then lists each other text's candidate letters, word-initial letters first, and
 * assigns them one text at a time by augmenting paths, so a later text may move an earlier one to
 * another of its candidates. Finally it writes "&" before the chosen letter and doubles every
 * other ampersand. giveMnemonics reads button and label texts, runs withMnemonics and writes the
 * results back.
 */
#include "windows/mnemonics.h"

#include <QAbstractButton>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isMnemonicLetter(QChar c)
{
    const QChar lower = c.toLower();
    return lower >= u'a' && lower <= u'z';
}

} // namespace

QChar mnemonicOf(const QString &text)
{
    // A trailing "&" is ignored. In "A&&B &Cd" the pair at 1 is skipped and the marker at 5 gives
    // 'c'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        // A marker before a blank or a sign is passed over, and the search goes on.
        if (text[i + 1].isLetterOrNumber())
            return text[i + 1].toLower();
    }
    return {};
}

QString withoutMnemonic(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    // Every "&" except a final one is dropped and the character after it kept: "&&" shows as "&",
    // and "&Plik" as "Plik".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}

namespace {

// The letters a text may take, best first: the first letters of its words,
// then its other letters.
QString candidatesOf(const QString &text, const QString &taken)
{
    QString first, other;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toLower();
        // Only a to z count, and each letter is taken once.
        if (!isMnemonicLetter(c) || taken.contains(c) || first.contains(c) || other.contains(c))
            continue;
        // For "Ustawa o Vat" this gives "uov" as word starts and "staw" as the rest, so the
        // candidates are "uovstaw".
        if (i == 0 || !text[i - 1].isLetterOrNumber())
            first.append(c);
        else
            other.append(c);
    }
    for (QChar c : std::as_const(first))
        other.remove(c);
    return first + other;
}

// Gives text `i` a letter, moving the texts before it to other letters of
// theirs where that frees one (an augmenting path), so that as many texts
// as possible get a letter and the earlier ones keep their best.
bool assign(qsizetype i, const QList<QString> &candidates, QHash<QChar, qsizetype> &owner,
            QList<QChar> &letterOf, QSet<QChar> &visited)
{
    const auto take = [&](QChar c) {
        owner.insert(c, i);
        letterOf[i] = c;
        return true;
    };
    // A free letter is taken first, in candidate order.
    for (QChar c : candidates[i])
        if (!owner.contains(c))
            return take(c);
    // `visited` lets each letter be tried once per top-level call, so the recursion cannot cycle.
    for (QChar c : candidates[i]) {
        if (visited.contains(c))
            continue;
        visited.insert(c);
        // The text that holds c tries to move to another letter; if it does, c is handed to text
        // i.
        if (assign(owner.value(c), candidates, owner, letterOf, visited))
            return take(c);
    }
    return false;
}

} // namespace

QStringList withMnemonics(const QStringList &texts, QString taken)
{
    // Lower case, because candidates are compared in lower case.
    taken = taken.toLower();
    for (const QString &t : texts)
        if (const QChar m = mnemonicOf(t); !m.isNull())
            taken.append(m);
    QList<QString> candidates;
    for (const QString &text : texts)
        candidates.append(mnemonicOf(text).isNull() ? candidatesOf(text, taken) : QString());
    QHash<QChar, qsizetype> owner;
    QList<QChar> letterOf(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // A fresh set for each text, so every text may search all letters again.
        QSet<QChar> visited;
        assign(i, candidates, owner, letterOf, visited);
    }
    QStringList result;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        if (letterOf[i].isNull()) {
            // Ampersands are doubled so they show as plain signs and do not become a marker.
            result.append(mnemonicOf(text).isNull() ? QString(text).replace(u"&"_s, u"&&"_s) : text);
            continue;
        }
        // The letter's first place where a word begins, else its first place.
        qsizetype at = -1;
        for (qsizetype j = 0; j < text.size() && at < 0; ++j)
            if (text[j].toLower() == letterOf[i] && (j == 0 || !text[j - 1].isLetterOrNumber()))
                at = j;
        if (at < 0)
            at = text.indexOf(letterOf[i], 0, Qt::CaseInsensitive);
        // "Ustawa o Vat " with 'o' finds it at 7 and gives "Ustawa &o Vat ".
        result.append(QString(text.left(at)).replace(u"&"_s, u"&&"_s) + u'&'
                      + QString(text.mid(at)).replace(u"&"_s, u"&&"_s));
    }
    return result;
}

QString keepShortWordsWithNext(QString text)
{
    // "w domu" gets a no-break space but "ew domu" does not; an earlier no-break space counts as a
    // word boundary, so "i w domu" binds both words.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i + 1] == u' ' && text[i].isLetter() && (i == 0 || text[i - 1] == u' ' || text[i - 1] == QChar(0xA0)))
            text[i + 1] = QChar(0xA0);
    return text;
}

void giveMnemonics(const QList<QWidget *> &controls, const QString &taken)
{
    QStringList texts;
    for (QWidget *w : controls) {
        // Other widgets get an empty text, which takes no letter and keeps the indexes aligned
        // with `controls`.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts.append(b->text());
        else if (auto *l = qobject_cast<QLabel *>(w))
            texts.append(l->text());
        else
            texts.append(QString());
    }
    texts = withMnemonics(texts, taken);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (auto *b = qobject_cast<QAbstractButton *>(controls[i]))
            b->setText(texts[i]);
        else if (auto *l = qobject_cast<QLabel *>(controls[i]))
            l->setText(texts[i]);
    }
}
