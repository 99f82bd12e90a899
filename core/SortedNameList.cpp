#include "SortedNameList.h"

#include <algorithm>

bool SortedNameList::lessIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

int SortedNameList::insert(const QString& name)
{
    const auto place = std::upper_bound(m_names.begin(), m_names.end(), name, lessIgnoringCase);
    const int position = static_cast<int>(place - m_names.begin());
    m_names.insert(position, name);
    return position;
}

void SortedNameList::removeAt(int position)
{
    if (isValidPosition(position))
        m_names.removeAt(position);
}

int SortedNameList::find(const QString& name) const
{
    for (int i = 0; i < size(); ++i) {
        if (QString::compare(m_names.at(i), name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
