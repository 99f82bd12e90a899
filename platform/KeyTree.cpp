/*
 * Splits key paths on backslashes and joins them again, dropping empty parts.
 */
#include "KeyTree.h"

QStringList KeyTree::splitPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString KeyTree::normalizedPath(const QString& path)
{
    return splitPath(path).join(QLatin1Char('\\'));
}
