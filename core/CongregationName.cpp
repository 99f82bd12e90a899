/*
 * Keeps the congregation name trimmed and at most MaxLength UTF-16 units, and normalises it both
 * when it is read from and when it is written to the profile's root.
 */
#include "CongregationName.h"

#include "AppProfile.h"

namespace CongregationName {

QString normalized(const QString& name)
{
    QString result = name.trimmed();
    if (result.size() > MaxLength) {
        qsizetype cut = MaxLength;
        // If unit 100 opens a surrogate pair, only 99 units stay.
        if (result.at(cut - 1).isHighSurrogate())
            --cut;
        result = result.left(cut).trimmed();
    }
    return result;
}

QString load(const AppProfile& profile)
{
    return normalized(profile.GetProfileString(QString(), Entry, QString()));
}

bool store(AppProfile& profile, const QString& name)
{
    return profile.WriteProfileString(QString(), Entry, normalized(name));
}

} // namespace CongregationName
