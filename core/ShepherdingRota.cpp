/*
 * Keeps the field service groups in a map sorted for display and edits them in place: groups are
 * added, replaced, renamed or removed by name, and families are addressed by group name and
 * position within the group. The private lookups findGroup and findFamily check the group and the
 * position before any family edit touches the vector, so a bad name or index yields false rather
 * than a change. LoadGroups rebuilds the whole map from numbered profile sections, and SaveGroups
 * writes it back in map order inside one ProfileTransaction. The report settings load and save on
 * their own, and describe turns a refused GroupChange into a message for the user.
 */
#include "ShepherdingRota.h"

#include "AppProfile.h"
#include "ListChoice.h"
#include "ShepherdingProfileKeys.h"

#include <QCoreApplication>

#include <algorithm>

using namespace ShepherdingKeys;

// Case is ignored first and exact order only breaks ties, so "alpha" sorts before "Beta", and
// "Alpha" and "alpha" stay two separate keys, with "Alpha" first because 'A' is the lower code
// unit.
bool GroupDisplayOrder::operator()(const QString& a, const QString& b) const
{
    const int ignoringCase = QString::compare(a, b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

// Null when no group has exactly this name, since the map's ordering treats names that differ only
// in case as different.
const FieldServiceGroup* ShepherdingRota::group(const QString& name) const
{
    const auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : &it->second;
}

FieldServiceGroup* ShepherdingRota::findGroup(const QString& name)
{
    const auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : &it->second;
}

// Null when the group is missing or the position is negative or past the end; every family edit
// below relies on this check before it indexes the vector.
FamilyEntry* ShepherdingRota::findFamily(const QString& groupName, int family)
{
    FieldServiceGroup* g = findGroup(groupName);
    if (!g || family < 0 || static_cast<size_t>(family) >= g->families.size())
        return nullptr;
    return &g->families[static_cast<size_t>(family)];
}

// A new group starts with every family to be visited; shepherds are dropped unless the group is
// servant-led, because only such groups hand families to other elders.
void ShepherdingRota::prepareForRota(FieldServiceGroup& group)
{
    for (FamilyEntry& family : group.families) {
        family.needsVisit = true;
        if (!group.isServant)
            family.shepherd.clear();
    }
}

// The name is copied before the group is moved, so the key stays intact whatever order emplace's
// arguments are evaluated in.
GroupChange ShepherdingRota::addGroup(FieldServiceGroup group)
{
    if (m_groups.count(group.name))
        return GroupChange::DuplicateName;
    prepareForRota(group);
    QString name = group.name;
    m_groups.emplace(std::move(name), std::move(group));
    return GroupChange::Done;
}

bool ShepherdingRota::appendFamilies(const QString& groupName, const QStringList& families)
{
    FieldServiceGroup* group = findGroup(groupName);
    if (!group)
        return false;
    for (const QString& family : families)
        group->families.push_back({family, QString(), true});
    return true;
}

GroupChange ShepherdingRota::replaceGroup(const QString& currentName, FieldServiceGroup contents)
{
    const auto it = m_groups.find(currentName);
    if (it == m_groups.end())
        return GroupChange::NoSuchGroup;
    // Keeping the same name is always allowed; only a new name that another group already has is
    // refused.
    if (contents.name != currentName && m_groups.count(contents.name))
        return GroupChange::DuplicateName;
    // The families keep the ticks they come with: an edit of the group does not undo which of
    // them the user marked as visited.
    if (!contents.isServant) {
        for (FamilyEntry& family : contents.families)
            family.shepherd.clear();
    }
    // Same name: the contents are assigned over the existing entry. A new name needs erase and
    // emplace because a map key cannot change in place; `it` is not used after the erase.
    if (contents.name == currentName) {
        it->second = std::move(contents);
    } else {
        m_groups.erase(it);
        QString name = contents.name;
        m_groups.emplace(std::move(name), std::move(contents));
    }
    return GroupChange::Done;
}

bool ShepherdingRota::removeGroup(const QString& name)
{
    return m_groups.erase(name) > 0;
}

bool ShepherdingRota::moveFamily(const QString& from, int family, const QString& to)
{
    FieldServiceGroup* source = findGroup(from);
    FieldServiceGroup* target = findGroup(to);
    // findFamily also proves that `source` is not null; moving a family into its own group is
    // refused.
    if (!findFamily(from, family) || !target || source == target)
        return false;
    // The entry is built from `position` before the erase, and pushing into the other group's
    // vector leaves this iterator valid.
    const auto position = source->families.begin() + family;
    FamilyEntry moved{position->name, QString(), true};
    if (target->isServant && source->isServant)
        moved.shepherd = position->shepherd;
    target->families.push_back(std::move(moved));
    source->families.erase(position);
    return true;
}

bool ShepherdingRota::moveFamilyToTop(const QString& groupName, int family)
{
    if (!findFamily(groupName, family))
        return false;
    auto& families = findGroup(groupName)->families;
    // Rotation brings the chosen family to the front and shifts the ones before it down by one:
    // moving position 2 of [A, B, C, D] gives [C, A, B, D].
    std::rotate(families.begin(), families.begin() + family, families.begin() + family + 1);
    return true;
}

bool ShepherdingRota::moveFamilyUp(const QString& groupName, int family)
{
    if (!findFamily(groupName, family) || family == 0)
        return false;
    auto& families = findGroup(groupName)->families;
    std::swap(families[static_cast<size_t>(family)], families[static_cast<size_t>(family - 1)]);
    return true;
}

bool ShepherdingRota::moveFamilyDown(const QString& groupName, int family)
{
    if (!findFamily(groupName, family))
        return false;
    auto& families = findGroup(groupName)->families;
    // The last family cannot move further down, so this returns false without changing anything.
    if (static_cast<size_t>(family) + 1 >= families.size())
        return false;
    std::swap(families[static_cast<size_t>(family)], families[static_cast<size_t>(family + 1)]);
    return true;
}

bool ShepherdingRota::toggleNeedsVisit(const QString& groupName, int family)
{
    FamilyEntry* entry = findFamily(groupName, family);
    if (!entry)
        return false;
    // needsVisit lives only in memory, so toggling it changes the next schedule but nothing in the
    // profile.
    entry->needsVisit = !entry->needsVisit;
    return true;
}

QString ShepherdingRota::uniqueName(const QString& name) const
{
    // The loop tries " (2)", " (3)" and so on until a name is free: with "North" and "North (2)"
    // already taken, it returns "North (3)".
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (!m_groups.count(candidate))
            return candidate;
    }
}

void ShepherdingRota::LoadGroups(const AppProfile& profile)
{
    const ProfileReading reading(profile);
    // Loading replaces the map entirely, so no group from an earlier load survives.
    m_groups.clear();
    const int count = BoundedListCount(profile.GetProfileInt(RootSection, GroupCount, 0), MaxGroups);
    for (int k = 0; k < count; ++k) {
        const QString section = numberedName(GroupSectionStem, k);
        FieldServiceGroup group;
        group.name = profile.GetProfileString(section, GroupName, QString());
        group.overseer = profile.GetProfileString(section, Overseer, QString());
        group.assistant = profile.GetProfileString(section, Assistant, QString());
        // Any stored value other than 0 counts as servant-led.
        group.isServant = profile.GetProfileInt(section, IsServant, 0) != 0;
        const int families = BoundedListCount(profile.GetProfileInt(section, FamilyCount, 0));
        for (int j = 0; j < families; ++j) {
            FamilyEntry family;
            family.name = profile.GetProfileString(section, numberedName(FamilyStem, j), QString());
            // Shepherd entries are read only for servant-led groups; in other groups they are
            // ignored and stay empty.
            if (group.isServant)
                family.shepherd = profile.GetProfileString(section, numberedName(FamilyShepherdStem, j), QString());
            // Families come back with needsVisit true, the default in FamilyEntry, because ticks
            // are never stored.
            group.families.push_back(std::move(family));
        }
        // A profile edited by hand may name two groups alike: keep both, the later one renamed,
        // so that nothing the user entered disappears.
        if (m_groups.count(group.name))
            group.name = uniqueName(group.name);
        QString name = group.name;
        m_groups.emplace(std::move(name), std::move(group));
    }
}

bool ShepherdingRota::SaveGroups(AppProfile& profile) const
{
    ProfileTransaction transaction(profile);
    profile.WriteProfileInt(RootSection, GroupCount, static_cast<int>(m_groups.size()));
    // Sections are numbered in map order, so after a save Group0 is the first group by display
    // order, not necessarily the first one loaded.
    int k = 0;
    for (const auto& [name, group] : m_groups) {
        const QString section = numberedName(GroupSectionStem, k++);
        profile.WriteProfileString(section, GroupName, group.name);
        profile.WriteProfileString(section, Overseer, group.overseer);
        profile.WriteProfileString(section, Assistant, group.assistant);
        profile.WriteProfileInt(section, IsServant, group.isServant ? 1 : 0);
        profile.WriteProfileInt(section, FamilyCount, static_cast<int>(group.families.size()));
        for (size_t j = 0; j < group.families.size(); ++j) {
            const FamilyEntry& family = group.families[j];
            profile.WriteProfileString(section, numberedName(FamilyStem, static_cast<int>(j)), family.name);
            if (group.isServant)
                profile.WriteProfileString(section, numberedName(FamilyShepherdStem, static_cast<int>(j)),
                                           family.shepherd);
        }
    }
    // The result is the commit's, so a failure of any write inside the transaction shows up here.
    return transaction.commit();
}

void ShepherdingRota::LoadReportSettings(const AppProfile& profile)
{
    // An absent entry gives DefaultFamiliesPerMonthIndex, and an absent stylesheet gives an empty
    // title.
    m_familiesPerMonthIndex = profile.GetProfileInt(RootSection, FamiliesPerMonth, DefaultFamiliesPerMonthIndex);
    m_stylesheet = profile.GetProfileString(SettingsSection, Stylesheet, QString());
}

bool ShepherdingRota::SaveFamiliesPerMonth(AppProfile& profile) const
{
    return profile.WriteProfileInt(RootSection, FamiliesPerMonth, m_familiesPerMonthIndex);
}

bool ShepherdingRota::SaveStylesheet(AppProfile& profile) const
{
    return profile.WriteProfileString(SettingsSection, Stylesheet, m_stylesheet);
}

QString ShepherdingRota::describe(GroupChange change, const QString& name)
{
    switch (change) {
    case GroupChange::DuplicateName:
        return QCoreApplication::translate("ShepherdingRota",
                                           "There is already a group named \"%1\". Please choose another name.")
            .arg(name);
    case GroupChange::NoSuchGroup:
        return QCoreApplication::translate("ShepherdingRota", "The group \"%1\" no longer exists.").arg(name);
    case GroupChange::Done:
        break;
    }
    // Done has no message, so the caller gets an empty string.
    return QString();
}
