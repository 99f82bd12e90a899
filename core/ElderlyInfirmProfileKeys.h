/*
 * Names the profile sections, count entries and name stems under which ElderlyInfirmRota keeps its
 * elder and publisher lists and its settings, with the defaults it reads back when an entry is
 * missing.
 */
#pragma once

#include <QString>

// Where the Elderly & Infirm rota lives in the profile.
namespace ElderlyInfirmKeys {

inline const QString ElderSection = QStringLiteral("ElderElderly");
inline const QString ElderCount = QStringLiteral("NumberElders");
// Each list entry's name is a stem combined with its index by numberedName.
inline const QString ElderStem = QStringLiteral("Elder");

inline const QString PublisherSection = QStringLiteral("PublisherElderly");
inline const QString PublisherCount = QStringLiteral("NumberPublishers");
inline const QString PublisherStem = QStringLiteral("Publisher");

inline const QString SettingsSection = QStringLiteral("ElderlySettings");
inline const QString StartPublisher = QStringLiteral("StartPublisher");
inline const QString PubPerMonth = QStringLiteral("PubPerMonth");
inline const QString NumMonths = QStringLiteral("NumMonths");
inline const QString Stylesheet = QStringLiteral("Stylesheet");

// -1 means no starting publisher.
constexpr int DefaultStartPublisher = -1;
constexpr int DefaultPubPerMonthIndex = 1;
constexpr int DefaultNumMonthsIndex = 11;

} // namespace ElderlyInfirmKeys
