#pragma once

#include <QStringList>

// Twelve month names, January first, in the given interface language, whatever the system's
// regional settings. Arabic names come from "Marshfield_Months_ARA.INI" in `programFolder`; a
// missing file or key gives "<ERROR>" in that month's place.
QStringList MonthNames(int language, const QString& programFolder);
