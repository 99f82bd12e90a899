// Test driver: saves 200 field service groups of 40 families into the profile of the environment
// it runs in, in one SaveGroups, so that a test can kill it in the middle.

#include "core/AppProfile.h"
#include "core/ShepherdingRota.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppProfile profile;
    profile.SetRegistryKey(AppProfile::companyName());
    ShepherdingRota rota;
    for (int g = 0; g < 200; ++g) {
        FieldServiceGroup group;
        group.name = QStringLiteral("Group %1").arg(g, 3, 10, QLatin1Char('0'));
        group.overseer = QStringLiteral("Overseer %1").arg(g);
        group.assistant = QStringLiteral("Assistant %1").arg(g);
        for (int f = 0; f < 40; ++f)
            group.families.push_back({QStringLiteral("Family %1-%2").arg(g).arg(f), QString(), true});
        rota.addGroup(group);
    }
    return rota.SaveGroups(profile) ? 0 : 1;
}
