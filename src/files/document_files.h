#pragma once

#include <QString>
#include <optional>

class TDeklaracja;

// The one way in and the one way out of the declaration that a window shows.
// Every caller (the menu, the files last used, the command line, the wizard)
// only picks the path.

// What a file is, by its suffix: "*.vat" a declaration, "*.dane" taxpayer
// data. Any other file throws LorqaError saying so, and nothing is read.
enum class DocumentFileKind { Declaration, TaxpayerData };
DocumentFileKind documentFileKind(const QString &path);
// The same rule without the refusal: nullopt for any other file.
std::optional<DocumentFileKind> kindBySuffix(const QString &path);

// Reads the file into the declaration by its kind, all or nothing: a file
// that cannot be read throws LorqaError and changes no position.
// - A declaration replaces every position; the declaration is then that
//   file's, unmodified.
// - Taxpayer data fills the header; the declaration is modified and keeps
//   its file.
// Either is put among the files last used. Returns the kind read.
// The kind is the file's by its suffix (the files last used, the command
// line), unless the command names it: "Otwórz dane ..." reads the header of
// whatever file is chosen, as a declaration file holds one too.
DocumentFileKind openDocument(TDeklaracja &document, const QString &path,
                              std::optional<DocumentFileKind> kind = std::nullopt);

// Writes the declaration file (WriteError leaves an old file whole); the
// declaration is then that file's, unmodified, and the file is put among
// the files last used.
void saveDocument(TDeklaracja &document, const QString &path);

// Takes back the declaration of a recovery copy: every position replaced, as
// unsaved work with no file of its own, so that the next save asks where.
void restoreDocument(TDeklaracja &document, const QString &copyPath);
