#pragma once

#include "ShepherdingRota.h"
#include "SortedNameList.h"

#include <map>

// What the group dialog edits: one group's details, its families (shown in sorted order) and, for
// a servant-led group, which elder shepherds each family (by family name). The group keeps its
// own order of families and their ticks: the families that stay keep both, a renamed family keeps
// its place, and a new one goes at the end, needing a visit.
class GroupEditor {
public:
    // Starts empty for a new group, or from `existing`.
    GroupEditor(const ShepherdingRota& rota, const FieldServiceGroup* existing);

    QString name;
    QString overseer;
    QString assistant;
    bool isServant = false;

    const QStringList& families() const { return m_families.names(); }
    // An empty choice first, then the overseers of the groups that are not servant-led, sorted.
    QStringList shepherdChoices() const;

    // Adds a family at its sorted place, whatever its name; returns the place.
    int addFamily(const QString& family);
    // Renames unless the name is exactly the same; a servant-led group's shepherd goes with it.
    // Returns the new place, or -1 when nothing changed.
    int renameFamily(int position, const QString& family);
    // Returns the place to select next (-1 when none is left).
    int removeFamily(int position);

    QString shepherdOf(int position) const;
    void setShepherd(int position, const QString& shepherd);

    // Whether the group may take its name: no other group of the rota has it.
    GroupChange checkName() const;
    // The group as edited: families in the group's order, shepherds only when servant-led.
    FieldServiceGroup result() const;

private:
    const ShepherdingRota& m_rota;
    QString m_originalName;
    bool m_isNew;
    // Where the family at a sorted position is in m_order: equal names keep their order in both.
    size_t orderIndexOf(int position) const;

    SortedNameList m_families;
    std::vector<FamilyEntry> m_order; // the group's order, with the ticks; shepherds are kept apart
    std::map<QString, QString> m_shepherds;
};
