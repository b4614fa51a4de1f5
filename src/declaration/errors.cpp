/*
 * Builds the error messages: each error keeps its QString and hands the same words, converted, to
 * std::runtime_error; WriteError also keeps the path and reason for its Polish message.
 */
#include "declaration/errors.h"

LorqaError::LorqaError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

ConversionError::ConversionError(const QString &text)
    : LorqaError(QStringLiteral("'%1' is not a valid integer value").arg(text))
{
}

WriteError::WriteError(const QString &path, const QString &reason)
    : LorqaError(QStringLiteral("Unable to write to %1").arg(path)), m_path(path), m_reason(reason)
{
}

QString WriteError::polishMessage() const
{
    const QString file = QStringLiteral("nie można zapisać pliku „%1”").arg(m_path);
    // An empty reason ends the sentence at the file name; otherwise the reason follows a colon.
    return m_reason.isEmpty() ? file + u'.' : QStringLiteral("%1: %2.").arg(file, m_reason);
}
