#pragma once

#include "ScheduleDocument.h"
#include "ShepherdingRota.h"

#include <QStringList>

#include <vector>

class QDate;

struct ShepherdingScheduleRequest {
    std::vector<FieldServiceGroup> groups; // in the order the page shows them
    int startMonth = 0;                    // 0 = January
    QStringList monthNames;                // twelve, January first
    int familiesPerMonth = 2;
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
