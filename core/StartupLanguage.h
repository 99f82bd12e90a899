#pragma once

class AppProfile;

// The interface language of this run: the user's choice in the profile, else the machine-wide
// default, else English. A number outside the language table counts as English.
int ResolveLanguageNumber(const AppProfile& profile);
