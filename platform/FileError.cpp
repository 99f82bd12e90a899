/*
 * Builds the shared record once, keeping the text also in UTF-8 so that what() can return it.
 */
#include "FileError.h"

#include "platform/SystemError.h"

FileError::FileError(int errorNumber, const QString& path)
{
    const QString text = systemErrorText(errorNumber);
    m_data = std::make_shared<const Data>(Data{static_cast<quint32>(errorNumber), text, text.toUtf8(), path});
}
