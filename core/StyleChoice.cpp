/*
 * Picks the template whose title matches ignoring case, else the first one.
 */
#include "StyleChoice.h"

int ChooseStyle(const QStringList& titles, const QString& stored)
{
    if (titles.isEmpty())
        return -1;
    for (int i = 0; i < titles.size(); ++i) {
        if (titles[i].compare(stored, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}
