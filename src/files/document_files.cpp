/*
 * Routes every open, save and recovery of the shown declaration through one place. The file's kind
 * comes from its suffix or from the caller. The file is read into a separate TDeklaracja and only
 * then moved into the document. The file name, the modified flag and the list of recent files
 * change only after the read or write has succeeded.
 */
#include "files/document_files.h"

#include "declaration/declaration.h"
#include "declaration/errors.h"
#include "files/data_file.h"
#include "files/declaration_file.h"
#include "files/recent_files.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

std::optional<DocumentFileKind> kindBySuffix(const QString &path)
{
    // Compared in lower case after the last dot: "Plan.VAT" is a declaration, while "a.vat.bak" is
    // neither.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"vat"_s)
        return DocumentFileKind::Declaration;
    if (suffix == u"dane"_s)
        return DocumentFileKind::TaxpayerData;
    return std::nullopt;
}

DocumentFileKind documentFileKind(const QString &path)
{
    if (const std::optional<DocumentFileKind> kind = kindBySuffix(path))
        return *kind;
    throw LorqaError(u"Plik „%1” nie jest ani deklaracją (*.vat), ani plikiem danych (*.dane). "
                     "Nic nie zostało wczytane."_s
                         .arg(QDir::toNativeSeparators(path)));
}

namespace {

// Read aside first, so that a file failing half-way changes nothing.
void readDeclaration(TDeklaracja &document, const QString &path)
{
    TDeklaracja read;
    WczytajDeklaracje(read, path);
    document.takePositions(read);
}

} // namespace

DocumentFileKind openDocument(TDeklaracja &document, const QString &path, std::optional<DocumentFileKind> named)
{
    // A kind named by the caller skips the suffix check, so no file is refused for its suffix.
    const DocumentFileKind kind = named ? *named : documentFileKind(path);
    if (kind == DocumentFileKind::Declaration) {
        readDeclaration(document, path);
        document.setFileName(QFileInfo(path).absoluteFilePath());
        document.setModified(false);
    } else {
        // Starts from a copy of the document, so the positions the data file does not set keep
        // their current values when taken back.
        TDeklaracja read(document);
        WczytajDane(read, path);
        document.takePositions(read);
        document.setModified(true);
    }
    rememberRecentFile(path);
    return kind;
}

void saveDocument(TDeklaracja &document, const QString &path)
{
    ZapiszDeklaracje(document, path);
    // Reached only when the write succeeded; a thrown error leaves the file name and the modified
    // flag as they were.
    document.setFileName(QFileInfo(path).absoluteFilePath());
    document.setModified(false);
    rememberRecentFile(path);
}

void restoreDocument(TDeklaracja &document, const QString &copyPath)
{
    readDeclaration(document, copyPath);
    document.setFileName(QString());
    document.setModified(true);
}
