/*
 * Builds the Elderly & Infirm schedule as an XML document. MakeElderlyInfirmScheduleRequest copies
 * the rota's lists and start choice and turns its two choice indexes into counts.
 * BuildElderlyInfirmSchedule clamps those counts, adds labels and a heading, and gives each elder
 * one calendar per month naming perMonth publishers, each with that month's Mondays.
 * WriteElderlyInfirmSchedule builds the document and hands it to FinishScheduleDocument.
 * Publishers are dealt in turn, wrapping to the first after the last, and each elder starts
 * perMonth places after the previous elder's start.
 */
#include "ElderlyInfirmSchedule.h"

#include "ElderlyInfirmRota.h"
#include "ListChoice.h"
#include "ScheduleHeading.h"

#include <QCoreApplication>
#include <QDate>

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

using tinyxml2::XMLElement;

namespace {

QDate firstMondayOf(int year, int month)
{
    // month counts from 0, so 0 is January; the loop moves forward at most six days.
    QDate day(year, month + 1, 1);
    while (day.dayOfWeek() != Qt::Monday)
        day = day.addDays(1);
    return day;
}

} // namespace

ElderlyInfirmScheduleRequest MakeElderlyInfirmScheduleRequest(const ElderlyInfirmRota& rota, int startMonth, int year,
                                                              const QStringList& monthNames)
{
    ElderlyInfirmScheduleRequest request;
    request.elders = rota.elders();
    request.publishers = rota.publishers();
    request.startPublisher = rota.startPublisher();
    // -1 when there are no choices.
    request.lastPublisher = static_cast<int>(rota.startingPublisherChoices().size()) - 1;
    request.startMonth = startMonth;
    request.monthNames = monthNames;
    request.perMonth = CountFromChoiceIndex(rota.pubPerMonthIndex());
    request.months = CountFromChoiceIndex(rota.numMonthsIndex());
    request.year = year;
    return request;
}

std::optional<ScheduleDocument> BuildElderlyInfirmSchedule(const ElderlyInfirmScheduleRequest& request,
                                                           const MessageSink& messages)
{
    // Elders with no publishers to share out stop the build; with no elders, the schedule still
    // gets its heading but no Elder elements.
    if (!request.elders.isEmpty() && request.publishers.isEmpty()) {
        messages(MessageIcon::Warning,
                 QCoreApplication::translate("ElderlyInfirmSchedule",
                                             "There are no publishers to share out among the elders.\n\n"
                                             "Add the publishers to be visited, then make the schedule again."));
        return std::nullopt;
    }

    ScheduleDocument schedule = BeginScheduleDocument(request.stylesheetHref);
    const std::pair<const char*, int> labels[] = {{"Month", 17}, {"Name", 18},  {"Week1", 22}, {"Week2", 23},
                                                  {"Week3", 24}, {"Week4", 25}, {"Week5", 26}};
    for (const auto& [name, number] : labels)
        AddLabel(schedule.labels, name, number);
    AddHeadingCaptions(schedule, HeadingCaptions::ElderlyInfirm);

    // Counts from a profile edited by hand are brought into the range the page offers.
    const int perMonth = std::clamp(request.perMonth, 1, 5);
    const int months = std::clamp(request.months, 1, 12);
    const int startMonth = std::clamp(request.startMonth, 0, 11);
    AddHeading(schedule, MakeScheduleHeading(ElderlyInfirmScheduleTitle(),
                                             SchedulePeriodText(request.monthNames, startMonth, request.year, months),
                                             request.congregation,
                                             request.issued.isValid() ? request.issued : QDate::currentDate()));
    // Capped by the publisher count so that every index dealt below stays inside publishers.
    const int last = std::min(request.lastPublisher, static_cast<int>(request.publishers.size()) - 1);
    // Without a chosen starting publisher the sharing starts at the first one.
    int elderStart = request.startPublisher >= 0 ? request.startPublisher : 0;

    std::vector<QByteArray> monthNames;
    // Indexed by calendar month; a missing name becomes empty.
    for (int k = 0; k < 12; ++k)
        monthNames.push_back(ToUtf8(request.monthNames.value(k)));
    std::vector<QByteArray> publishers;
    for (const QString& name : request.publishers)
        publishers.push_back(ToUtf8(name));
    // Every elder's calendar has the same Mondays, and every publisher in a month lists them all:
    // worked out once, they cost nothing per row (date arithmetic and number formatting for each
    // of the tens of thousands of Week elements were most of the time spent building).
    std::vector<std::vector<QByteArray>> mondays(static_cast<size_t>(months));
    // The Monday carries on from month to month, so each month gets exactly its own Mondays, and
    // the year rolls over: starting at 10 (November) for 3 months gives November, December and the
    // next January.
    QDate monday = firstMondayOf(request.year, startMonth);
    for (int k = 0; k < months; ++k) {
        const int month = (startMonth + k) % 12;
        for (; monday.month() == month + 1; monday = monday.addDays(7))
            mondays[static_cast<size_t>(k)].push_back(QByteArray::number(monday.day()));
    }

    for (const QString& elderName : request.elders) {
        XMLElement* elder = AppendElement(schedule.root, "Elder");
        elder->SetAttribute("Name", ToUtf8(elderName).constData());
        XMLElement* calendars = AppendElement(elder, "Calendars");

        int next = elderStart;
        for (int k = 0; k < months; ++k) {
            const int month = (startMonth + k) % 12;
            XMLElement* calendar = AppendElement(calendars, "Calendar");
            calendar->SetAttribute("Month", monthNames[static_cast<size_t>(month)].constData());
            XMLElement* publisherList = AppendElement(calendar, "Publishers");

            for (int slot = 0; slot < perMonth; ++slot) {
                // Wraps to the first publisher: with last 2, a next of 3 deals publisher 0. A
                // start past last also gives 0.
                const int chosen = next <= last ? next : 0;
                XMLElement* publisher = AppendElement(publisherList, "Publisher");
                publisher->SetAttribute("Name", publishers[static_cast<size_t>(chosen)].constData());
                XMLElement* weeks = AppendElement(publisher, "Weeks");
                for (const QByteArray& day : mondays[static_cast<size_t>(k)])
                    AppendElement(weeks, "Week")->SetAttribute("Day", day.constData());
                next = chosen + 1;
            }
            // Wrapped here too, so the next month starts inside the list.
            next = next <= last ? next : 0;
        }
        // Each elder starts perMonth publishers later. With five publishers and two per month, the
        // starts run 0, 2, 4, 0, resetting to 0 rather than taking the remainder.
        elderStart = elderStart + perMonth <= last ? elderStart + perMonth : 0;
    }
    return schedule;
}

bool WriteElderlyInfirmSchedule(const ElderlyInfirmScheduleRequest& request, const MessageSink& messages)
{
    const std::optional<ScheduleDocument> schedule = BuildElderlyInfirmSchedule(request, messages);
    // Nothing is written when the build fails; the warning has already gone to messages.
    return schedule && FinishScheduleDocument(*schedule, request.outputPath, messages);
}
