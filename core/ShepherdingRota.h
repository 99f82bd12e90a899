#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class AppProfile;

struct FamilyEntry {
    QString name;
    // Only in a servant-led group: the elder who shepherds this family; empty for the group's
    // own overseer.
    QString shepherd;
    // Whether the next schedule lists the family; never stored.
    bool needsVisit = true;
};

struct FieldServiceGroup {
    QString name;
    QString overseer;
    QString assistant;
    bool isServant = false;
    std::vector<FamilyEntry> families;
};

// Orders groups as the page lists them: by name without regard to case, then exactly, so names
// that differ only in case are still different groups.
struct GroupDisplayOrder {
    bool operator()(const QString& a, const QString& b) const;
};

enum class GroupChange {
    Done,
    DuplicateName, // another group already has the name
    NoSuchGroup,
};

// The field service groups with their families, and the Shepherding report settings. Families
// are addressed by their position in the group, so of two families with the same name the one
// the user picked is the one that changes.
class ShepherdingRota {
public:
    using GroupMap = std::map<QString, FieldServiceGroup, GroupDisplayOrder>;

    // In display order.
    const GroupMap& groups() const { return m_groups; }
    const FieldServiceGroup* group(const QString& name) const;

    // Adds a group; every family needs a visit and, unless the group is servant-led, has no
    // shepherd. Refused when the name is taken.
    GroupChange addGroup(FieldServiceGroup group);
    // Replaces a group's contents, possibly renaming it; refused when the new name is another
    // group's.
    GroupChange replaceGroup(const QString& currentName, FieldServiceGroup contents);
    bool removeGroup(const QString& name);
    // Appends families to a group, each needing a visit and without a shepherd of its own; the
    // families already there keep their order and ticks.
    bool appendFamilies(const QString& groupName, const QStringList& families);
    // Appends the family to `to` (needing a visit, with its shepherd only when both groups are
    // servant-led) and removes it from `from`.
    bool moveFamily(const QString& from, int family, const QString& to);
    bool moveFamilyToTop(const QString& groupName, int family);
    // False when the family is already first (last) and so cannot move.
    bool moveFamilyUp(const QString& groupName, int family);
    bool moveFamilyDown(const QString& groupName, int family);
    bool toggleNeedsVisit(const QString& groupName, int family);

    void LoadGroups(const AppProfile& profile);
    // Writes every group and the group count as one change.
    bool SaveGroups(AppProfile& profile) const;

    int familiesPerMonthIndex() const { return m_familiesPerMonthIndex; }
    void setFamiliesPerMonthIndex(int index) { m_familiesPerMonthIndex = index; }
    const QString& stylesheet() const { return m_stylesheet; }
    void setStylesheet(const QString& title) { m_stylesheet = title; }
    void LoadReportSettings(const AppProfile& profile);
    bool SaveFamiliesPerMonth(AppProfile& profile) const;
    bool SaveStylesheet(AppProfile& profile) const;

    // A message for a refused change, to show the user.
    static QString describe(GroupChange change, const QString& name);

private:
    FieldServiceGroup* findGroup(const QString& name);
    FamilyEntry* findFamily(const QString& groupName, int family);
    QString uniqueName(const QString& name) const;
    static void prepareForRota(FieldServiceGroup& group);

    GroupMap m_groups;
    int m_familiesPerMonthIndex = 1;
    QString m_stylesheet;
};
