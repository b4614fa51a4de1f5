#pragma once

#include <QMap>
#include <QString>

// The text of a PDF as a reader finds it (pdftotext), each run of blanks one
// space; empty when it cannot be read.
QString pdfText(const QString &pdf);

// The properties of a PDF as pdfinfo lists them ("Title", "Creator", ...).
QMap<QString, QString> pdfInfo(const QString &pdf);
