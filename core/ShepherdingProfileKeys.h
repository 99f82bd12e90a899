#pragma once

#include <QString>

// Where the Shepherding rota lives in the profile. The group count and the families-per-month
// index sit directly under the application key (section "").
namespace ShepherdingKeys {

inline const QString RootSection = QString();
inline const QString GroupCount = QStringLiteral("NumGroups");
inline const QString FamiliesPerMonth = QStringLiteral("FamiliesPerMonth");

inline const QString SettingsSection = QStringLiteral("ShepherdSettings");
inline const QString Stylesheet = QStringLiteral("Stylesheet");

// One section per group: "Group0", "Group1", ...
inline const QString GroupSectionStem = QStringLiteral("Group");
inline const QString GroupName = QStringLiteral("Group");
inline const QString Overseer = QStringLiteral("Overseer");
inline const QString Assistant = QStringLiteral("Assistant");
inline const QString IsServant = QStringLiteral("IsServant");
inline const QString FamilyCount = QStringLiteral("NumFamily");
inline const QString FamilyStem = QStringLiteral("Family");
inline const QString FamilyShepherdStem = QStringLiteral("FamilyShepherd");

constexpr int DefaultFamiliesPerMonthIndex = 1;

} // namespace ShepherdingKeys
