/*
 * Compares and stores names with surrounding blanks removed and case ignored, and keeps
 * SortedNameList in case-insensitive order, so inserting a name only has to look up its place.
 */
#include "SortedNameList.h"

#include <algorithm>

QString TidyName(const QString& typed)
{
    return typed.trimmed();
}

bool IsSameName(const QString& a, const QString& b)
{
    // Both sides are trimmed, so " bob" and "Bob " count as the same name.
    return QString::compare(TidyName(a), TidyName(b), Qt::CaseInsensitive) == 0;
}

int FindSameName(const QStringList& names, const QString& name)
{
    for (int i = 0; i < names.size(); ++i) {
        if (IsSameName(names.at(i), name))
            return i;
    }
    return -1;
}

bool SortedNameList::lessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

int SortedNameList::insert(const QString& name)
{
    // upper_bound puts the name after those equal to it ignoring case: inserting "bob" into
    // [Alice, Bob, Carl] returns 2.
    const auto place = std::upper_bound(m_names.begin(), m_names.end(), name, lessIgnoringCase);
    const int position = static_cast<int>(place - m_names.begin());
    m_names.insert(position, name);
    return position;
}

void SortedNameList::removeAt(int position)
{
    // An invalid position is ignored.
    if (isValidPosition(position))
        m_names.removeAt(position);
}
