#pragma once

#include "ScheduleDocument.h"

#include <QDate>
#include <QStringList>

#include <optional>

class ElderlyInfirmRota;

struct ElderlyInfirmScheduleRequest {
    QStringList elders;
    QStringList publishers;
    int startPublisher = -1; // position in publishers; -1 when none is chosen
    int lastPublisher = -1;  // number of publishers minus one
    int startMonth = 0;      // 0 = January
    QStringList monthNames;  // twelve, January first
    int perMonth = 2;        // publishers each elder visits a month, 1 to 5
    int months = 12;         // months the schedule covers, 1 to 12
    int year = 0;            // of the first month's Mondays
    QString congregation;    // printed in the heading; may be empty
    QDate issued;            // the day the schedule is made (today when not set)
    QString stylesheetHref;
    QString outputPath;
};

// The earliest and latest year a schedule can start in.
constexpr int MinScheduleYear = 1900;
constexpr int MaxScheduleYear = 9999;

// The request for the rota as it stands, starting in `startMonth` (0 = January) of `year`.
ElderlyInfirmScheduleRequest MakeElderlyInfirmScheduleRequest(const ElderlyInfirmRota& rota, int startMonth, int year,
                                                              const QStringList& monthNames);

// Shares the publishers out among the elders month by month and writes the schedule to the
// request's output path. False, after telling `messages` why, when nothing usable was written.
bool WriteElderlyInfirmSchedule(const ElderlyInfirmScheduleRequest& request, const MessageSink& messages);

// The schedule as a document, or none (after telling `messages` why) when it cannot be made.
std::optional<ScheduleDocument> BuildElderlyInfirmSchedule(const ElderlyInfirmScheduleRequest& request,
                                                           const MessageSink& messages);
