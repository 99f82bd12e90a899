/*
 * Works out the interface language number from the user profile, falling back to the machine
 * profile, and stores the user's choice.
 */
#include "StartupLanguage.h"

#include "AppProfile.h"
#include "LanguageTable.h"
#include "ResourceSource.h"

#include "platform/KnownFolders.h"

namespace {
// A sentinel that no stored language is expected to match, so it tells an absent entry apart from
// any real choice.
constexpr int kNoLanguageStored = -999;
const QString kLanguageEntry = QStringLiteral("Language");
} // namespace

int ResolveLanguageNumber(const AppProfile& profile)
{
    int number = profile.GetProfileInt(QString(), kLanguageEntry, kNoLanguageStored);
    if (number == kNoLanguageStored)
        number = profile.GetMachineProfileInt(QStringLiteral("Options"), QStringLiteral("Language"));
    // The result of either lookup goes through Languages::normalized.
    return Languages::normalized(number);
}

void LoadInterfaceLanguage(const AppProfile& profile)
{
    ResourceSource::LoadLanguageLibrary(ResolveLanguageNumber(profile), KnownFolders::programDataFolder());
}

bool StoreLanguageNumber(AppProfile& profile, int number)
{
    return profile.WriteProfileInt(QString(), kLanguageEntry, number);
}
