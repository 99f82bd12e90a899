#pragma once

#include <QString>

class AppProfile;

// The congregation's name, printed on every schedule. A root text value of the profile, so that
// backups and the profile command carry it like every other setting.
namespace CongregationName {

inline const QString Entry = QStringLiteral("CongregationName");
constexpr int MaxLength = 100;

// Trimmed and cut to MaxLength characters (never inside a surrogate pair).
QString normalized(const QString& name);
QString load(const AppProfile& profile);
// False when it could not be stored (the profile has said why).
bool store(AppProfile& profile, const QString& name);

} // namespace CongregationName
