/*
 * Saves and loads the declaration file through IniDocument. A save loads the existing file, sets
 * the declaration keys and the justification, then writes the whole file once. A load checks that
 * the file is a declaration before any position is set.
 */
#include "files/declaration_file.h"

#include "declaration/errors.h"
#include "declaration/field_access.h"
#include "declaration/justification.h"
#include "files/file_keys.h"
#include "files/ini_document.h"
#include "files/justification_file.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

void ZapiszDeklaracje(const FieldAccess &fields, const QString &path)
{
    IniDocument doc = IniDocument::loadForSaving(path);
    // putKeys throws before the save when a value cannot be written, so the file on disk stays as
    // it was.
    putKeys(fields, declarationKeys(), doc);
    putJustification(fields.text(JustificationName), doc);
    doc.save(path);
}

IniDocument loadDeclarationFile(const QString &path)
{
    IniDocument doc = IniDocument::load(path, IniDocument::IfMissing::Fail);
    // Either section alone is enough for the file to be accepted.
    if (!doc.hasSection(u"dane"_s) && !doc.hasSection(u"liczby"_s))
        throw LorqaError(u"Plik „%1” nie jest plikiem deklaracji: nie ma w nim sekcji [dane] "
                         "ani [liczby]. Deklaracja nie została wczytana, nic nie zostało zmienione."_s
                             .arg(QDir::toNativeSeparators(path)));
    return doc;
}

void WczytajDeklaracje(FieldAccess &fields, const QString &path)
{
    const IniDocument doc = loadDeclarationFile(path);
    readKeys(fields, declarationKeys(), doc);
    fields.setText(JustificationName, readJustification(doc));
}
