/*
 * Keeps a group's families in two forms while the dialog edits them: a sorted name list for
 * showing and selecting, and the group's own order with each family's visit tick. Edits by sorted
 * position reach the matching entry of the group's order through orderIndexOf, so both change
 * together. Shepherds are kept by family name, and only for a servant-led group. result() joins
 * the three back into one group.
 */
#include "GroupEditor.h"

#include <algorithm>

GroupEditor::GroupEditor(const ShepherdingRota& rota, const FieldServiceGroup* existing)
    : m_rota(rota)
    , m_isNew(existing == nullptr)
{
    // A new group starts with empty details and no families.
    if (!existing)
        return;
    name = existing->name;
    m_originalName = existing->name;
    overseer = existing->overseer;
    assistant = existing->assistant;
    isServant = existing->isServant;
    for (const FamilyEntry& family : existing->families) {
        m_families.insert(family.name);
        // The order entry holds no shepherd; for a servant-led group the shepherd is kept in
        // m_shepherds, and result() reads it from there.
        m_order.push_back(FamilyEntry{family.name, QString(), family.needsVisit});
        // Of two families with one name, the first one's shepherd is the one shown.
        if (isServant)
            m_shepherds.emplace(family.name, family.shepherd);
    }
}

QStringList GroupEditor::shepherdChoices() const
{
    SortedNameList overseers;
    for (const auto& [groupName, group] : m_rota.groups()) {
        if (!group.isServant)
            overseers.insert(group.overseer);
    }
    QStringList choices = overseers.names();
    // The empty first entry lets a family have no shepherd at all.
    choices.prepend(QString());
    return choices;
}

size_t GroupEditor::orderIndexOf(int position) const
{
    const QString& name = m_families.at(position);
    // Equal names lie next to each other in the sorted list, so the count of equal names just
    // before `position` says which of them this is, and the same count picks the matching entry of
    // m_order. For sorted "Ames", "Ames", "Brown", position 1 has one before it, so the second
    // "Ames" of m_order is returned.
    int sameBefore = 0;
    for (int i = position - 1; i >= 0 && m_families.at(i) == name; --i)
        ++sameBefore;
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (m_order[i].name == name && sameBefore-- == 0)
            return i;
    }
    // Not found; every caller compares the result with m_order.size() before using it.
    return m_order.size();
}

int GroupEditor::addFamily(const QString& family)
{
    m_order.push_back(FamilyEntry{family, QString(), true});
    return m_families.insert(family);
}

int GroupEditor::renameFamily(int position, const QString& family)
{
    if (!m_families.isValidPosition(position) || m_families.at(position) == family)
        return -1;
    const QString old = m_families.at(position);
    // The entry is renamed where it stands, so the family keeps its place and its tick.
    if (const size_t at = orderIndexOf(position); at < m_order.size())
        m_order[at].name = family;
    m_families.removeAt(position);
    if (isServant) {
        const auto it = m_shepherds.find(old);
        const QString shepherd = it == m_shepherds.end() ? QString() : it->second;
        if (it != m_shepherds.end())
            m_shepherds.erase(it);
        // The old shepherd, or an empty one when there was none, is stored under the new name.
        m_shepherds[family] = shepherd;
    }
    return m_families.insert(family);
}

int GroupEditor::removeFamily(int position)
{
    if (!m_families.isValidPosition(position))
        return -1;
    if (isServant)
        m_shepherds.erase(m_families.at(position));
    if (const size_t at = orderIndexOf(position); at < m_order.size())
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(at));
    m_families.removeAt(position);
    // The family after the removed one now has its position; when the last one was removed this
    // selects the one before, and an empty list gives -1.
    return std::min(position, m_families.size() - 1);
}

QString GroupEditor::shepherdOf(int position) const
{
    if (!m_families.isValidPosition(position))
        return QString();
    const auto it = m_shepherds.find(m_families.at(position));
    return it == m_shepherds.end() ? QString() : it->second;
}

void GroupEditor::setShepherd(int position, const QString& shepherd)
{
    if (m_families.isValidPosition(position))
        m_shepherds[m_families.at(position)] = shepherd;
}

GroupChange GroupEditor::checkName() const
{
    // An existing group that keeps its own name does not clash with itself; a new or renamed group
    // clashes with any rota group of that name.
    if ((m_isNew || name != m_originalName) && m_rota.group(name))
        return GroupChange::DuplicateName;
    return GroupChange::Done;
}

FieldServiceGroup GroupEditor::result() const
{
    FieldServiceGroup group;
    group.name = name;
    group.overseer = overseer;
    group.assistant = assistant;
    group.isServant = isServant;
    for (const FamilyEntry& family : m_order) {
        // A group that is not servant-led gets empty shepherds even if m_shepherds still holds
        // some.
        const auto shepherd = isServant ? m_shepherds.find(family.name) : m_shepherds.end();
        group.families.push_back(
            FamilyEntry{family.name, shepherd == m_shepherds.end() ? QString() : shepherd->second, family.needsVisit});
    }
    return group;
}
