/*
 * Turns the groups of a request into a schedule document in which each group has an Elder element
 * with a Calendar of months, and each month lists at most familiesPerMonth families.
 * adoptedFamilies first indexes, by shepherd name, the families that servant-led groups hand to
 * elders. scheduleList then merges each overseer's own families with the ones he shepherds
 * elsewhere. BuildShepherdingSchedule writes the months and only at the end fills in the heading's
 * period, since that period depends on the longest group. The pointers stored along the way point
 * into request.groups, so the request must outlive the lists built from it.
 */
#include "ShepherdingSchedule.h"

#include "ListChoice.h"
#include "ScheduleHeading.h"

#include <QDate>
#include <QHash>

#include <tinyxml2.h>

#include <algorithm>
#include <deque>

using tinyxml2::XMLElement;

namespace {

// The families of servant-led groups that an elder shepherds, by the elder's name, each with the
// group it belongs to, in group order.
using AdoptedFamilies = QHash<QString, std::vector<std::pair<size_t, const FamilyEntry*>>>;

AdoptedFamilies adoptedFamilies(const ShepherdingScheduleRequest& request)
{
    AdoptedFamilies adopted;
    // Groups are keyed by their index in request.groups, so scheduleList can skip an overseer's
    // own group and name the group each adopted family comes from.
    for (size_t h = 0; h < request.groups.size(); ++h) {
        const FieldServiceGroup& group = request.groups[h];
        if (!group.isServant)
            continue;
        for (const FamilyEntry& family : group.families) {
            if (family.needsVisit && !family.shepherd.isEmpty())
                adopted[family.shepherd].emplace_back(h, &family);
        }
    }
    return adopted;
}

// A family on an overseer's list, with the group it comes from when that is another group.
struct ScheduledFamily {
    const FamilyEntry* family;
    const FieldServiceGroup* fromGroup;
};

// Own families (those a servant-led group hands to an elder excluded) interleaved with the
// families this overseer shepherds in other groups; surplus adopted families come last.
std::vector<ScheduledFamily> scheduleList(const ShepherdingScheduleRequest& request, size_t groupIndex,
                                          const AdoptedFamilies& adoptedByShepherd)
{
    const FieldServiceGroup& group = request.groups[groupIndex];
    std::deque<ScheduledFamily> adopted;
    if (!group.overseer.isEmpty()) {
        // An empty overseer name never looks anything up, so families with an empty shepherd
        // cannot be attached to an overseer-less group.
        for (const auto& [h, family] : adoptedByShepherd.value(group.overseer)) {
            if (h != groupIndex)
                adopted.push_back({family, &request.groups[h]});
        }
    }
    std::vector<ScheduledFamily> list;
    for (const FamilyEntry& family : group.families) {
        if (!family.needsVisit || (group.isServant && !family.shepherd.isEmpty()))
            continue;
        list.push_back({&family, nullptr});
        // Each own family is followed by one adopted family, if any remain: own [A, B] with
        // adopted [X, Y, Z] gives A, X, B, Y, Z.
        if (!adopted.empty()) {
            list.push_back(adopted.front());
            adopted.pop_front();
        }
    }
    list.insert(list.end(), adopted.begin(), adopted.end());
    return list;
}

} // namespace

ShepherdingScheduleRequest MakeShepherdingScheduleRequest(const ShepherdingRota& rota, int startMonth,
                                                          const QStringList& monthNames)
{
    ShepherdingScheduleRequest request;
    // Groups are copied in the rota's map order, which is display order, with every family exactly
    // as stored.
    for (const auto& entry : rota.groups())
        request.groups.push_back(entry.second);
    request.startMonth = startMonth;
    request.monthNames = monthNames;
    request.familiesPerMonth = CountFromChoiceIndex(rota.familiesPerMonthIndex());
    return request;
}

ScheduleDocument BuildShepherdingSchedule(const ShepherdingScheduleRequest& request)
{
    ScheduleDocument schedule = BeginScheduleDocument(request.stylesheetHref);
    const std::pair<const char*, int> labels[] = {{"Month", 17}, {"Name", 18}, {"Date", 19}, {"Notes", 20}};
    for (const auto& [name, number] : labels)
        AddLabel(schedule.labels, name, number);
    AddHeadingCaptions(schedule, HeadingCaptions::Shepherding);

    // A hand-edited index below zero still lists one family a month.
    const int perMonth = std::max(request.familiesPerMonth, 1);
    // A start month outside 0 to 11 is clamped, so it can safely index monthNames.
    const int startMonth = std::clamp(request.startMonth, 0, 11);
    std::vector<QByteArray> monthNames;
    for (int k = 0; k < 12; ++k)
        monthNames.push_back(ToUtf8(request.monthNames.value(k)));

    // The heading goes before the groups, but the period it names is known only once they are
    // laid out: it is filled in at the end.
    const QDate issued = request.issued.isValid() ? request.issued : QDate::currentDate();
    AddHeading(schedule, MakeScheduleHeading(ShepherdingScheduleTitle(), QString(), request.congregation, issued));
    int monthsCovered = 1;

    const AdoptedFamilies adopted = adoptedFamilies(request);
    for (size_t g = 0; g < request.groups.size(); ++g) {
        const FieldServiceGroup& group = request.groups[g];
        XMLElement* elder = AppendElement(schedule.root, "Elder");
        elder->SetAttribute("Name", ToUtf8(group.overseer).constData());
        elder->SetAttribute("Group", ToUtf8(group.name).constData());
        if (group.isServant)
            elder->SetAttribute("ServantLed", 1);
        XMLElement* calendar = AppendElement(elder, "Calendar");

        int month = startMonth;
        // The lambda captures `month` by reference, so each new Month element takes the month
        // current at the moment it is called.
        const auto startMonthElement = [&] {
            XMLElement* monthElement = AppendElement(calendar, "Month");
            monthElement->SetAttribute("Month", monthNames[static_cast<size_t>(month)].constData());
            return AppendElement(monthElement, "Families");
        };
        // Each group opens its first month at startMonth, so a group with no families still gets
        // one empty month.
        XMLElement* families = startMonthElement();
        int count = 0;
        int monthsOfGroup = 1;
        for (const ScheduledFamily& entry : scheduleList(request, g, adopted)) {
            // A new month opens only when another family arrives, so no empty trailing month
            // appears: 5 families at 2 a month give 3 months. After December (11) the month wraps
            // to January (0).
            if (count == perMonth) {
                month = (month + 1) % 12;
                families = startMonthElement();
                count = 0;
                ++monthsOfGroup;
            }
            XMLElement* family = AppendElement(families, "Family");
            family->SetText(ToUtf8(entry.family->name).constData());
            if (entry.fromGroup)
                family->SetAttribute("FromGroup", ToUtf8(entry.fromGroup->name).constData());
            ++count;
        }
        // The period covers the longest group: groups needing 2, 4 and 1 months give monthsCovered
        // 4.
        monthsCovered = std::max(monthsCovered, monthsOfGroup);
    }
    const int year = request.year != 0 ? request.year : issued.year();
    // Sets Period on the first Heading element under the root, now that monthsCovered is known.
    schedule.root->FirstChildElement("Heading")->SetAttribute(
        "Period", ToUtf8(SchedulePeriodText(request.monthNames, startMonth, year, monthsCovered)).constData());
    return schedule;
}

bool WriteShepherdingSchedule(const ShepherdingScheduleRequest& request, const MessageSink& messages)
{
    return FinishScheduleDocument(BuildShepherdingSchedule(request), request.outputPath, messages);
}
