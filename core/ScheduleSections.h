#pragma once

#include "ScheduleHeading.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One elder's or group's part of a saved schedule: the whole frame (stylesheet, labels, heading)
// with that one section, so that the template prints it as a sheet of its own.
struct ScheduleSection {
    QString name; // the group for a Shepherding schedule, else the elder
    QByteArray document;
};

// The sections of a saved schedule document, in its order; nothing when it cannot be read.
std::optional<std::vector<ScheduleSection>> SplitScheduleSections(const QByteArray& document);

// The heading a saved schedule document carries; nothing when it has none.
std::optional<ScheduleHeading> ReadScheduleHeading(const QByteArray& document);

// "Elderly & Infirm Visits, December 2026 – November 2027": what the schedule is called in a
// window title or a file name.
QString ScheduleDisplayName(const ScheduleHeading& heading);

// A file name made of `name` that every common file system takes: no path separators, control
// or reserved characters, no leading or trailing spaces or dots, not too long; `fallback` when
// nothing is left.
QString FileNameFromText(const QString& name, const QString& fallback);

// File names for `names`, each made as above and ending in `suffix` (".pdf"); a name that would
// clash with an earlier one, ignoring case, gets " (2)", " (3)" ...
QStringList DistinctFileNames(const QStringList& names, const QString& fallback, const QString& suffix);
