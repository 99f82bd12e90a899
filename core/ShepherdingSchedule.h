#pragma once

#include "ScheduleDocument.h"
#include "ShepherdingRota.h"

#include <QDate>
#include <QStringList>

#include <vector>

struct ShepherdingScheduleRequest {
    std::vector<FieldServiceGroup> groups; // in the order the page shows them
    int startMonth = 0;                    // 0 = January
    QStringList monthNames;                // twelve, January first
    int familiesPerMonth = 2;
    int year = 0;         // of the starting month (the year of `issued` when 0)
    QString congregation; // printed in the heading; may be empty
    QDate issued;         // the day the schedule is made (today when not set)
    QString stylesheetHref;
    QString outputPath;
};

// The request for a rota as loaded: its groups in display order, every family as stored.
ShepherdingScheduleRequest MakeShepherdingScheduleRequest(const ShepherdingRota& rota, int startMonth,
                                                          const QStringList& monthNames);

// Lists each group's families to be visited under its overseer, month by month, together with
// the families of servant-led groups that this overseer shepherds, and writes the schedule.
bool WriteShepherdingSchedule(const ShepherdingScheduleRequest& request, const MessageSink& messages);
ScheduleDocument BuildShepherdingSchedule(const ShepherdingScheduleRequest& request);
