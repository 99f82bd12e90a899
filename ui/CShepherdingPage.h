#pragma once

#include "CElderlyInfirmPage.h"

#include "core/ShepherdingRota.h"
#include "core/ShepherdingSchedule.h"

#include <QWidget>

class AppProfile;
class QComboBox;
class QGroupBox;
class QPushButton;
class StylePicker;
class QTreeWidget;
class QTreeWidgetItem;

// The Shepherding page: the field service groups as a tree (group, overseer, assistant, families)
// with the commands that add, edit and delete groups and move and mark families, and the report
// settings. Group changes are saved at once; the order of families within a group is saved with
// the next group change, and the needs-visit marks only live for this run.
class CShepherdingPage : public QWidget {
    Q_OBJECT
public:
    CShepherdingPage(AppProfile& profile, Clock today, QWidget* parent = nullptr);

    QString GetStylesheetFileName() const;
    // The groups in the order the tree shows them, with their families and marks.
    ShepherdingScheduleRequest scheduleRequest() const;
    const ShepherdingRota& rota() const { return m_rota; }
    QTreeWidget* tree() const { return m_tree; }
    // Reads the groups and settings again (another program changed the profile), keeping this
    // run's ticks, the open groups and the selected group.
    void reloadFromProfile();

public slots:
    void addGroup();
    void editGroup();
    void deleteGroup();
    void moveFamily();
    void toggleNeedsVisit();
    void moveToTop();
    void moveUp();
    void moveDown();
    // Options > Import Names / Export Names on this page: groups with their families, as CSV.
    void importNames();
    void exportNames();

private:
    // True when another program wrote the profile (the window then read every page again).
    bool catchUpWithProfile();

signals:
    // Another program wrote the profile while a dialog of this page was open; the window reads
    // every page again before the page goes on.
    void profileChangedElsewhere();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class ItemKind { Root, Group, Overseer, Assistant, Families, Family };

    void buildLayout();
    void initialize();
    QTreeWidgetItem* insertGroup(const FieldServiceGroup& group);
    void fillGroupItem(QTreeWidgetItem* groupItem, const FieldServiceGroup& group);
    QTreeWidgetItem* addFamiliesItem(QTreeWidgetItem* groupItem, const FieldServiceGroup& group);
    QTreeWidgetItem* addFamilyItem(QTreeWidgetItem* familiesItem, const FamilyEntry& family);
    void updateFamilyCount(QTreeWidgetItem* groupItem);
    QTreeWidgetItem* groupItemNamed(const QString& name) const;
    QTreeWidgetItem* familiesItemOf(QTreeWidgetItem* groupItem) const;
    QTreeWidgetItem* selected(ItemKind kind) const;
    // The group item of the selected group or family; nullptr for any other item.
    QTreeWidgetItem* selectedGroupToEdit() const;
    void familyTickChanged(QTreeWidgetItem* item);
    void groupCountChanged();
    void showFamiliesPerMonth();
    static ItemKind kindOf(const QTreeWidgetItem* item);
    static QString groupOf(const QTreeWidgetItem* item);
    void selectionChanged();
    void moveFamilyItem(QTreeWidgetItem* item, int to);

    AppProfile& m_profile;
    Clock m_today;
    ShepherdingRota m_rota;
    QStringList m_monthNames;

    QGroupBox* m_groupsBox = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    QPushButton* m_addGroup = nullptr;
    QPushButton* m_editGroup = nullptr;
    QPushButton* m_deleteGroup = nullptr;
    QPushButton* m_moveFamily = nullptr;
    QPushButton* m_needsVisit = nullptr;
    QPushButton* m_moveToTop = nullptr;
    QPushButton* m_moveUp = nullptr;
    QPushButton* m_moveDown = nullptr;
    QComboBox* m_startMonth = nullptr;
    QComboBox* m_familiesPerMonth = nullptr;
    StylePicker* m_style = nullptr;
};
