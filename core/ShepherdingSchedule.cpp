#include "ShepherdingSchedule.h"

#include "ListChoice.h"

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

// Own families (those a servant-led group hands to an elder excluded) interleaved with the
// families this overseer shepherds in other groups; surplus adopted families come last.
std::vector<const FamilyEntry*> scheduleList(const ShepherdingScheduleRequest& request, size_t groupIndex,
                                             const AdoptedFamilies& adoptedByShepherd)
{
    const FieldServiceGroup& group = request.groups[groupIndex];
    std::deque<const FamilyEntry*> adopted;
    if (!group.overseer.isEmpty()) {
        for (const auto& [h, family] : adoptedByShepherd.value(group.overseer)) {
            if (h != groupIndex)
                adopted.push_back(family);
        }
    }
    std::vector<const FamilyEntry*> list;
    for (const FamilyEntry& family : group.families) {
        if (!family.needsVisit || (group.isServant && !family.shepherd.isEmpty()))
            continue;
        list.push_back(&family);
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

    // A hand-edited index below zero still lists one family a month.
    const int perMonth = std::max(request.familiesPerMonth, 1);
    const int startMonth = std::clamp(request.startMonth, 0, 11);
    std::vector<QByteArray> monthNames;
    for (int k = 0; k < 12; ++k)
        monthNames.push_back(ToUtf8(request.monthNames.value(k)));

    const AdoptedFamilies adopted = adoptedFamilies(request);
    for (size_t g = 0; g < request.groups.size(); ++g) {
        const FieldServiceGroup& group = request.groups[g];
        XMLElement* elder = AppendElement(schedule.root, "Elder");
        elder->SetAttribute("Name", ToUtf8(group.overseer).constData());
        elder->SetAttribute("Group", ToUtf8(group.name).constData());
        XMLElement* calendar = AppendElement(elder, "Calendar");

        int month = startMonth;
        const auto startMonthElement = [&] {
            XMLElement* monthElement = AppendElement(calendar, "Month");
            monthElement->SetAttribute("Month", monthNames[static_cast<size_t>(month)].constData());
            return AppendElement(monthElement, "Families");
        };
        XMLElement* families = startMonthElement();
        int count = 0;
        for (const FamilyEntry* family : scheduleList(request, g, adopted)) {
            if (count == perMonth) {
                month = (month + 1) % 12;
                families = startMonthElement();
                count = 0;
            }
            AppendElement(families, "Family")->SetText(ToUtf8(family->name).constData());
            ++count;
        }
    }
    return schedule;
}

bool WriteShepherdingSchedule(const ShepherdingScheduleRequest& request, const MessageSink& messages)
{
    return FinishScheduleDocument(BuildShepherdingSchedule(request), request.outputPath, messages);
}
