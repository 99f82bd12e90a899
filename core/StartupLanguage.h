#pragma once

class AppProfile;

// The interface language of this run: the user's choice in the profile, else the machine-wide
// default, else English. A number outside the language table counts as English.
int ResolveLanguageNumber(const AppProfile& profile);
// Loads that language's texts from the program's data folder.
void LoadInterfaceLanguage(const AppProfile& profile);
// Stores the user's choice for the next start; false when it could not be stored.
bool StoreLanguageNumber(AppProfile& profile, int number);
