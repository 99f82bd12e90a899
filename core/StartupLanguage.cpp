#include "StartupLanguage.h"

#include "AppProfile.h"
#include "LanguageTable.h"

namespace {
constexpr int kNoLanguageStored = -999;
}

int ResolveLanguageNumber(const AppProfile& profile)
{
    int number = profile.GetProfileInt(QString(), QStringLiteral("Language"), kNoLanguageStored);
    if (number == kNoLanguageStored)
        number = profile.GetMachineProfileInt(QStringLiteral("Options"), QStringLiteral("Language"));
    return Languages::normalized(number);
}
