/*
 * Shows the shepherding rota as a tree under one root item: each group item holds an overseer row,
 * an assistant row and a families row whose children are the families, each with a tick marking it
 * as needing a visit. Every command changes the rota (m_rota) first, then patches only the tree
 * items it touched, and saves the groups to the profile at once. Before acting on a dialog's
 * answer, commands call catchUpWithProfile; when another program has changed the profile, they
 * look their item up again by name or stop. Items carry their kind and their group's name as data,
 * which is how handlers find their way back into the rota. scheduleRequest hands the groups, in
 * tree order, and the report settings on to the report.
 */
#include "CShepherdingPage.h"

#include "HeadingMnemonic.h"
#include "VisibleFocus.h"

#include "CGroupDlg.h"
#include "CMoveFamilyDlg.h"
#include "Icons.h"
#include "NameListFiles.h"
#include "Prompts.h"
#include "ReturnFocus.h"
#include "StylePicker.h"

#include "core/AppProfile.h"
#include "core/GroupEditor.h"
#include "core/ListChoice.h"
#include "core/MonthNames.h"
#include "core/PrintfFormat.h"
#include "core/ResourceSource.h"
#include "core/StyleChoice.h"
#include "platform/KnownFolders.h"
#include "report/DataFolders.h"
#include "report/TemplateStyles.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace {

// Numbers of strings loaded through ResourceSource::LoadString; those used with text take one
// value in their placeholder.
enum StringNumber {
    ConfirmMoveToTop = 30,
    GroupText = 31,
    ServantText = 32,
    OverseerText = 33,
    AssistantText = 34,
    FamiliesText = 35,
    RootText = 36,
};

// Every item keeps its ItemKind under kKindRole and its group's name under kGroupRole, both in
// column 0; the root has a kind but no group name.
constexpr int kGroupRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;

// Loads the string by number and fills its one placeholder with value through PrintfFormat;
// GroupText with a group's name, for example, gives that group item's label.
QString text(int number, const QString& value)
{
    return PrintfFormat(ResourceSource::LoadString(number), {value});
}

// A family's tick is its picture; the check state beside it is there for assistive technology and
// the Space key, so no second check box is drawn.
class TickAsPictureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::HasCheckIndicator;
    }
};

// The groups tree, which says what to add while it holds no group.
class GroupTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // An empty hint removes both the painted text and the accessible description; update is needed
    // because the hint changes outside any paint.
    void setEmptyHint(const QString& hint)
    {
        m_emptyHint = hint;
        setAccessibleDescription(hint);
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTreeWidget::paintEvent(event);
        if (m_emptyHint.isEmpty())
            return;
        // The hint is drawn inside the viewport inset by 8 pixels, starting 8 pixels below the
        // last top-level row, which is the root; with no top-level item, topLevelItem returns
        // nullptr and the whole inset area is used.
        QRect below = viewport()->rect().adjusted(8, 8, -8, -8);
        if (QTreeWidgetItem* last = topLevelItem(topLevelItemCount() - 1))
            below.setTop(visualItemRect(last).bottom() + 8);
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyHint);
    }

private:
    QString m_emptyHint;
};

} // namespace

// buildLayout must run before initialize, which fills the widgets it creates.
CShepherdingPage::CShepherdingPage(AppProfile& profile, Clock today, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_today(std::move(today))
{
    setObjectName(QStringLiteral("shepherdingPage"));
    buildLayout();
    initialize();
}

void CShepherdingPage::buildLayout()
{
    m_groupsBox = new QGroupBox(tr("Field Service &Groups ..."), this);
    m_groupsBox->setObjectName(QStringLiteral("groupsBox"));
    auto* groupsBox = m_groupsBox;
    m_tree = new GroupTree(groupsBox);
    m_tree->setObjectName(QStringLiteral("groupTree"));
    m_tree->setAccessibleName(tr("Field service groups"));
    m_tree->setHeaderLabels({m_tree->accessibleName()});
    m_tree->setHeaderHidden(true);
    m_tree->setItemDelegate(new TickAsPictureDelegate(m_tree));
    // The page watches the tree's keys so that Enter edits the group (eventFilter).
    m_tree->installEventFilter(this);
    HeadingMnemonic::sendTo(m_groupsBox, m_tree);
    m_tree->setToolTip(tr("Space ticks or unticks a family; Enter edits the group."));
    ShowFocusClearly(m_tree);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setMouseTracking(true); // hot tracking
    m_tree->header()->setStretchLastSection(true);

    // Makes one command button in the groups box, wired to a slot; autoDefault is off so a focused
    // button does not become the default button of the dialog holding the page.
    const auto command = [this, groupsBox](const QString& label, const char* name, void (CShepherdingPage::*slot)()) {
        auto* button = new QPushButton(label, groupsBox);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_addGroup = command(tr("&Add Group"), "addGroup", &CShepherdingPage::addGroup);
    m_editGroup = command(tr("&Edit Group"), "editGroup", &CShepherdingPage::editGroup);
    m_deleteGroup = command(tr("&Delete Group"), "deleteGroup", &CShepherdingPage::deleteGroup);
    m_moveFamily = command(tr("Move &Family"), "moveFamily", &CShepherdingPage::moveFamily);
    m_needsVisit = command(tr("&Needs Visit"), "needsVisit", &CShepherdingPage::toggleNeedsVisit);
    m_moveToTop = command(tr("Move to &Top"), "moveToTop", &CShepherdingPage::moveToTop);
    m_moveUp = command(tr("Move &Up"), "moveUp", &CShepherdingPage::moveUp);
    m_moveDown = command(tr("Move Do&wn"), "moveDown", &CShepherdingPage::moveDown);
    auto* buttons = new QVBoxLayout;
    // All eight buttons get the widest size hint as their fixed width, so the column is even
    // whatever the lengths of the translated labels.
    int buttonWidth = 0;
    for (QPushButton* button :
         {m_addGroup, m_editGroup, m_deleteGroup, m_moveFamily, m_needsVisit, m_moveToTop, m_moveUp, m_moveDown}) {
        buttons->addWidget(button);
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
        // Only Add Group starts enabled; selectionChanged sets the others once an item is current.
        button->setEnabled(button == m_addGroup);
    }
    for (QPushButton* button : groupsBox->findChildren<QPushButton*>())
        button->setFixedWidth(buttonWidth);
    buttons->addStretch(1);
    auto* groupsLayout = new QHBoxLayout(groupsBox);
    groupsLayout->addWidget(m_tree, 1);
    groupsLayout->addLayout(buttons);

    auto* settings = new QGroupBox(tr("Report &Settings ..."), this);
    settings->setObjectName(QStringLiteral("settingsGroup"));
    m_startMonth = new QComboBox(settings);
    m_startMonth->setObjectName(QStringLiteral("startMonth"));
    m_familiesPerMonth = new QComboBox(settings);
    m_familiesPerMonth->setObjectName(QStringLiteral("familiesPerMonth"));
    // Offers the counts 1 to 5; the rota keeps the combo index, so item 0 stands for one family.
    for (int n = 1; n <= 5; ++n)
        m_familiesPerMonth->addItem(QString::number(n));
    auto* startMonthLabel = new QLabel(tr("Starting &month:"), settings);
    auto* perMonthLabel = new QLabel(tr("Families &per month:"), settings);
    startMonthLabel->setBuddy(m_startMonth);
    perMonthLabel->setBuddy(m_familiesPerMonth);
    // On Linux a combo box is otherwise named by its current text, which says nothing of its role.
    m_startMonth->setAccessibleName(SpokenText(startMonthLabel->text()));
    m_familiesPerMonth->setAccessibleName(SpokenText(perMonthLabel->text()));
    auto* grid = new QGridLayout(settings);
    grid->addWidget(startMonthLabel, 0, 0, 1, 2);
    grid->addWidget(m_startMonth, 1, 0, 1, 2);
    grid->addWidget(perMonthLabel, 2, 0, 1, 2);
    grid->addWidget(m_familiesPerMonth, 3, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);

    auto* columns = new QHBoxLayout;
    columns->addWidget(groupsBox, 2);
    columns->addWidget(settings, 1);

    m_style = new StylePicker(TemplatePatterns::ShepherdingImportPrefix, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_style);

    // A combo box keeps Ctrl+Tab to itself; the page hands it on, so that it switches pages.
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->installEventFilter(this);

    // itemChanged fires for every change of any item, icon and text included, so familyTickChanged
    // filters what it receives.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CShepherdingPage::selectionChanged);
    connect(m_tree, &QTreeWidget::itemChanged, this, &CShepherdingPage::familyTickChanged);
    // Each choice is saved at once; showFamiliesPerMonth blocks this signal so that showing the
    // rota's value does not write it back.
    connect(m_familiesPerMonth, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_rota.setFamiliesPerMonthIndex(index);
        m_rota.SaveFamiliesPerMonth(m_profile);
    });
    // A negative index, meaning no style, stores an empty stylesheet name.
    connect(m_style, &StylePicker::styleChosen, this, [this](int index) {
        m_rota.setStylesheet(index >= 0 ? m_style->titles().at(index) : QString());
        m_rota.SaveStylesheet(m_profile);
    });
}

void CShepherdingPage::initialize()
{
    // Report settings load before the style list, so the saved stylesheet title can pick the style
    // shown.
    m_rota.LoadReportSettings(m_profile);
    const ReportStyles styles = ListReportStyles(GetUserDataFolder(), TemplatePatterns::ShepherdingStyles);
    m_style->setStyles(styles, ChooseStyle(TitlesOf(styles), m_rota.stylesheet()));

    m_tree->setIconSize(QSize(16, 16));
    m_root = new QTreeWidgetItem(m_tree, {ResourceSource::LoadString(RootText)});
    m_root->setIcon(0, Icons::treeImage(Icons::House));
    m_root->setData(0, kKindRole, static_cast<int>(ItemKind::Root));
    // insertGroup keeps the root's children sorted by label whatever order groups() yields.
    m_rota.LoadGroups(m_profile);
    for (const auto& [name, group] : m_rota.groups())
        insertGroup(group);
    m_root->setExpanded(true);
    groupCountChanged();

    m_monthNames = MonthNames(ResourceSource::CurrentLanguage(), KnownFolders::programDataFolder());
    m_startMonth->addItems(m_monthNames);
    // Opens on today's month: month() counts from 1 and the list from 0, so month 3 selects index
    // 2.
    m_startMonth->setCurrentIndex(m_today().month() - 1);
    showFamiliesPerMonth();
}

void CShepherdingPage::showFamiliesPerMonth()
{
    // A count from a hand-edited profile that the list does not offer shows no selection.
    const QSignalBlocker block(m_familiesPerMonth);
    // With five items, an index below 0 or of 5 and above becomes -1. The blocker keeps the
    // connected handler from saving the shown value.
    const int index = m_rota.familiesPerMonthIndex();
    m_familiesPerMonth->setCurrentIndex(index >= 0 && index < m_familiesPerMonth->count() ? index : -1);
}

// Returns whether the profile changed elsewhere since this page last looked, emitting
// profileChangedElsewhere first; callers then do not use items they held from before without
// finding them again.
bool CShepherdingPage::catchUpWithProfile()
{
    if (!m_profile.changedElsewhere())
        return false;
    emit profileChangedElsewhere();
    return true;
}

// Rebuilds the tree from the profile while keeping what only this run knows: which groups are
// open, which group is current and which families are unticked.
void CShepherdingPage::reloadFromProfile()
{
    // The ticks belong to this run only: they go over to the families that are still there.
    std::set<std::pair<QString, QString>> unticked;
    // Records unticked families as (group, family) name pairs; after the load, each pair still
    // present is toggled, so family B of group A unticked before is handled again if A still holds
    // B.
    for (const auto& [name, group] : m_rota.groups()) {
        for (const FamilyEntry& family : group.families) {
            if (!family.needsVisit)
                unticked.emplace(name, family.name);
        }
    }
    QSet<QString> open;
    for (int i = 0; i < m_root->childCount(); ++i) {
        if (m_root->child(i)->isExpanded())
            open.insert(groupOf(m_root->child(i)));
    }
    // Only the group name is kept, so a current family or overseer row comes back as its group
    // item.
    const QString current =
        m_tree->currentItem() && m_tree->currentItem() != m_root ? groupOf(m_tree->currentItem()) : QString();
    // Signals stay blocked while items are deleted and made, so familyTickChanged and
    // selectionChanged do not run on half-built items; selectionChanged is called once at the end.
    const QSignalBlocker block(m_tree);
    m_rota.LoadReportSettings(m_profile);
    m_rota.LoadGroups(m_profile);
    while (m_root->childCount() > 0)
        delete m_root->takeChild(0);
    for (const auto& [name, group] : m_rota.groups()) {
        for (size_t f = 0; f < group.families.size(); ++f) {
            if (unticked.count({name, group.families[f].name}))
                m_rota.toggleNeedsVisit(name, static_cast<int>(f));
        }
        QTreeWidgetItem* item = insertGroup(*m_rota.group(name));
        item->setExpanded(open.contains(name));
        if (name == current)
            m_tree->setCurrentItem(item);
    }
    groupCountChanged();
    showFamiliesPerMonth();
    // The stylesheet may have changed too; its title is matched against the titles already in the
    // picker, which are not reread.
    m_style->setCurrentIndex(ChooseStyle(m_style->titles(), m_rota.stylesheet()));
    selectionChanged();
}

CShepherdingPage::ItemKind CShepherdingPage::kindOf(const QTreeWidgetItem* item)
{
    return static_cast<ItemKind>(item->data(0, kKindRole).toInt());
}

QString CShepherdingPage::groupOf(const QTreeWidgetItem* item)
{
    return item->data(0, kGroupRole).toString();
}

// Inserts before the first group whose label sorts after this one, ignoring case, so a label equal
// to an existing one goes after it; labels for B and D with C added give B, C, D. The children are
// always in the order overseer, assistant, families row, which fillGroupItem and familiesItemOf
// rely on.
QTreeWidgetItem* CShepherdingPage::insertGroup(const FieldServiceGroup& group)
{
    auto* item = new QTreeWidgetItem;
    const QString label = text(GroupText, group.name);
    int position = 0;
    while (position < m_root->childCount() &&
           QString::compare(m_root->child(position)->text(0), label, Qt::CaseInsensitive) <= 0)
        ++position;
    m_root->insertChild(position, item);
    item->setIcon(0, Icons::treeImage(Icons::Group));
    item->setData(0, kKindRole, static_cast<int>(ItemKind::Group));

    const auto child = [item](ItemKind kind, Icons::TreeImage image) {
        auto* c = new QTreeWidgetItem(item);
        c->setIcon(0, Icons::treeImage(image));
        c->setData(0, kKindRole, static_cast<int>(kind));
        return c;
    };
    child(ItemKind::Overseer, Icons::Person);
    child(ItemKind::Assistant, Icons::Person);
    // fillGroupItem writes into the first two children, so it runs after they exist.
    fillGroupItem(item, group);
    addFamiliesItem(item, group);
    return item;
}

// Also used after an edit, when the name may have changed: the item and each direct child get the
// new name, but the family items under the families row do not, which is why editGroup replaces
// that row.
void CShepherdingPage::fillGroupItem(QTreeWidgetItem* groupItem, const FieldServiceGroup& group)
{
    groupItem->setText(0, text(GroupText, group.name));
    // The first row reads as servant or overseer according to group.isServant.
    groupItem->child(0)->setText(0, text(group.isServant ? ServantText : OverseerText, group.overseer));
    groupItem->child(1)->setText(0, text(AssistantText, group.assistant));
    for (int i = 0; i < groupItem->childCount(); ++i)
        groupItem->child(i)->setData(0, kGroupRole, group.name);
    groupItem->setData(0, kGroupRole, group.name);
}

// Appended as the group item's last child, which after insertGroup, or after editGroup deletes the
// old row, is index 2; the count label is set once all families are added.
QTreeWidgetItem* CShepherdingPage::addFamiliesItem(QTreeWidgetItem* groupItem, const FieldServiceGroup& group)
{
    auto* families = new QTreeWidgetItem(groupItem);
    families->setIcon(0, Icons::treeImage(Icons::PersonPlus));
    families->setData(0, kKindRole, static_cast<int>(ItemKind::Families));
    families->setData(0, kGroupRole, group.name);
    for (const FamilyEntry& family : group.families)
        addFamilyItem(families, family);
    updateFamilyCount(groupItem);
    return families;
}

QTreeWidgetItem* CShepherdingPage::addFamilyItem(QTreeWidgetItem* familiesItem, const FamilyEntry& family)
{
    // Filled before it joins the tree, where each change would be reported (familyTickChanged).
    auto* item = new QTreeWidgetItem({family.name});
    item->setData(0, kKindRole, static_cast<int>(ItemKind::Family));
    item->setData(0, kGroupRole, groupOf(familiesItem));
    // Checkable so that Space and screen readers can change the tick, which reaches
    // familyTickChanged.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, family.needsVisit ? Qt::Checked : Qt::Unchecked);
    item->setIcon(0, Icons::treeImage(family.needsVisit ? Icons::Ticked : Icons::Unticked));
    familiesItem->addChild(item);
    return item;
}

void CShepherdingPage::familyTickChanged(QTreeWidgetItem* item)
{
    // Every change of an item comes here; only a family whose tick differs from the rota's mark
    // is one the user (or a screen reader) ticked or unticked.
    if (kindOf(item) != ItemKind::Family)
        return;
    const QString group = groupOf(item);
    // The row's index under the families row is the family's index in group.families; the move
    // commands keep the two in step.
    const int index = item->parent()->indexOfChild(item);
    const FieldServiceGroup* owner = m_rota.group(group);
    // A row with no matching family in the rota is ignored.
    if (!owner || index < 0 || static_cast<size_t>(index) >= owner->families.size())
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    // Toggling only when the mark differs keeps a repeated itemChanged from flipping the rota
    // back.
    if (owner->families[static_cast<size_t>(index)].needsVisit != ticked)
        m_rota.toggleNeedsVisit(group, index);
    const QIcon picture = Icons::treeImage(ticked ? Icons::Ticked : Icons::Unticked);
    // When the icon already matches, nothing is set, since setIcon raises itemChanged again and
    // would call this handler once more.
    if (item->icon(0).cacheKey() != picture.cacheKey())
        item->setIcon(0, picture);
}

void CShepherdingPage::groupCountChanged()
{
    // The cast holds because buildLayout always makes m_tree as a GroupTree.
    static_cast<GroupTree*>(m_tree)->setEmptyHint(
        m_root->childCount() == 0 ? tr("Add a field service group with Add Group, then add its families.") : QString());
}

void CShepherdingPage::updateFamilyCount(QTreeWidgetItem* groupItem)
{
    QTreeWidgetItem* families = familiesItemOf(groupItem);
    // A families row with three children fills the placeholder with 3.
    families->setText(
        0, PrintfFormat(ResourceSource::LoadString(FamiliesText), {QString::number(families->childCount())}));
}

QTreeWidgetItem* CShepherdingPage::familiesItemOf(QTreeWidgetItem* groupItem) const
{
    // Relies on the families row being child 2, as insertGroup and addFamiliesItem place it.
    return groupItem->child(2);
}

// Searches the root's children by stored name; nullptr when no group has it, such as one removed
// by a reload.
QTreeWidgetItem* CShepherdingPage::groupItemNamed(const QString& name) const
{
    for (int i = 0; i < m_root->childCount(); ++i) {
        if (groupOf(m_root->child(i)) == name)
            return m_root->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* CShepherdingPage::selected(ItemKind kind) const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    // nullptr when nothing is current or the current item is of another kind.
    return item && kindOf(item) == kind ? item : nullptr;
}

QTreeWidgetItem* CShepherdingPage::selectedGroupToEdit() const
{
    // A family sits under the families row, so its grandparent is the group item; an overseer,
    // assistant or families row gives nullptr.
    if (QTreeWidgetItem* family = selected(ItemKind::Family))
        return family->parent()->parent();
    return selected(ItemKind::Group);
}

void CShepherdingPage::selectionChanged()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    // With nothing or the root current, the buttons keep whatever states they had.
    if (!item || item == m_root)
        return; // the buttons keep their states
    const bool isFamily = kindOf(item) == ItemKind::Family;
    const bool isGroup = kindOf(item) == ItemKind::Group;
    QTreeWidgetItem* parent = item->parent();
    m_moveFamily->setEnabled(isFamily);
    m_needsVisit->setEnabled(isFamily);
    m_moveToTop->setEnabled(isFamily);
    // Up is off on the first family and Down on the last; the second of three families enables
    // both.
    m_moveUp->setEnabled(isFamily && parent->indexOfChild(item) > 0);
    m_moveDown->setEnabled(isFamily && parent->indexOfChild(item) < parent->childCount() - 1);
    // Edit works from a family too, through selectedGroupToEdit.
    m_editGroup->setEnabled(isGroup || isFamily);
    m_deleteGroup->setEnabled(isGroup);
}

void CShepherdingPage::addGroup()
{
    const ReturnFocus returnFocus;
    GroupEditor editor(m_rota, nullptr);
    CGroupDlg dialog(this, editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result is not needed here: no item held from before the dialog is used afterwards.
    catchUpWithProfile();
    const FieldServiceGroup group = editor.result();
    // Any outcome other than Done leaves tree and profile untouched.
    if (m_rota.addGroup(group) != GroupChange::Done)
        return;
    QTreeWidgetItem* item = insertGroup(*m_rota.group(group.name));
    m_tree->setCurrentItem(item);
    item->setExpanded(true);
    familiesItemOf(item)->setExpanded(true);
    groupCountChanged();
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::editGroup()
{
    const ReturnFocus returnFocus;
    QTreeWidgetItem* item = selectedGroupToEdit();
    if (!item)
        return;
    const QString name = groupOf(item);
    GroupEditor editor(m_rota, m_rota.group(name));
    CGroupDlg dialog(this, editor);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tree was made again should another program have changed the groups meanwhile.
    if (catchUpWithProfile() && !(item = groupItemNamed(name)))
        return;
    const FieldServiceGroup edited = editor.result();
    // Replacing under the old name allows a rename; on any outcome but Done nothing is saved.
    if (m_rota.replaceGroup(name, edited) != GroupChange::Done)
        return;
    // The item keeps its place among the groups, even under a new name.
    const FieldServiceGroup& group = *m_rota.group(edited.name);
    // If a family was current, the group item becomes current before the families row is deleted,
    // so the current item is never a deleted one.
    if (m_tree->currentItem() && m_tree->currentItem()->parent() == familiesItemOf(item))
        m_tree->setCurrentItem(item);
    fillGroupItem(item, group);
    delete familiesItemOf(item);
    // The families row is made again because its family items still carry the old group name; it
    // opens expanded.
    addFamiliesItem(item, group)->setExpanded(true);
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::importNames()
{
    const ReturnFocus returnFocus;
    const std::optional<std::vector<CsvRow>> rows = NameListFiles::open(this);
    if (!rows)
        return;
    CsvError error;
    // PlanGroups works out new groups and families to add without changing the rota, so the plan
    // can be shown for confirmation first.
    std::optional<NameLists::GroupsPlan> plan = NameLists::PlanGroups(*rows, m_rota, &error);
    if (!plan) {
        NameListFiles::refuse(this, error.message);
        return;
    }
    if (!NameListFiles::confirmGroups(this, *plan))
        return;
    // The plan is made again against the reloaded rota, since the confirmed one was built from
    // groups that may have changed; the user is not asked again.
    if (catchUpWithProfile()) {
        plan = NameLists::PlanGroups(*rows, m_rota, &error);
        if (!plan) {
            NameListFiles::refuse(this, error.message);
            return;
        }
    }
    NameLists::ApplyGroups(m_rota, *plan);
    // New groups are inserted whole; groups that gained families have only their families row
    // rebuilt, keeping whether it was open.
    for (const FieldServiceGroup& made : plan->newGroups)
        insertGroup(*m_rota.group(made.name));
    groupCountChanged();
    for (const auto& [name, families] : plan->addedTo) {
        QTreeWidgetItem* item = groupItemNamed(name);
        const bool expanded = familiesItemOf(item)->isExpanded();
        delete familiesItemOf(item);
        addFamiliesItem(item, *m_rota.group(name))->setExpanded(expanded);
    }
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::exportNames()
{
    const ReturnFocus returnFocus;
    // Rows come from the rota, not from the tree.
    NameListFiles::save(this, NameLists::GroupRows(m_rota));
}

void CShepherdingPage::deleteGroup()
{
    const ReturnFocus returnFocus;
    QTreeWidgetItem* item = selected(ItemKind::Group);
    // The question defaults to No.
    if (!item || !Prompts::askDefaultNo(this, tr("Delete the group %1?").arg(groupOf(item))))
        return;
    // After a change elsewhere, the group is found again by name, and the deletion stops if it is
    // gone.
    if (catchUpWithProfile() && !(item = groupItemNamed(groupOf(item))))
        return;
    m_rota.removeGroup(groupOf(item));
    delete item;
    groupCountChanged();
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::moveFamily()
{
    const ReturnFocus returnFocus;
    QTreeWidgetItem* item = selected(ItemKind::Family);
    if (!item)
        return;
    const QString source = groupOf(item);
    CMoveFamilyDlg dialog(this, item->text(0), source, m_rota);
    // Cancel, or OK with no group chosen, ends the command.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenGroup())
        return;
    if (catchUpWithProfile())
        return; // the tree was made again; the family is to be chosen anew
    const QString target = *dialog.chosenGroup();
    // The family's row gives its index in the source group; the target's item is then built from
    // the last family of the target group.
    if (!m_rota.moveFamily(source, item->parent()->indexOfChild(item), target))
        return;
    QTreeWidgetItem* sourceGroup = groupItemNamed(source);
    QTreeWidgetItem* targetGroup = groupItemNamed(target);
    // The target's item is made before the moved one is deleted; after the delete, item is not
    // used again.
    addFamilyItem(familiesItemOf(targetGroup), m_rota.group(target)->families.back());
    updateFamilyCount(targetGroup);
    delete item;
    updateFamilyCount(sourceGroup);
    m_rota.SaveGroups(m_profile);
    // The source collapses and the target opens on its families, so the moved family is in view.
    sourceGroup->setExpanded(false);
    targetGroup->setExpanded(true);
    familiesItemOf(targetGroup)->setExpanded(true);
}

void CShepherdingPage::toggleNeedsVisit()
{
    // Acts only on a current family, matching when the button is enabled.
    QTreeWidgetItem* item = selected(ItemKind::Family);
    if (!item)
        return;
    // The rota follows the tick (familyTickChanged).
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool CShepherdingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; all else goes to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool controlTab =
        (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier);
    if (controlTab && qobject_cast<QComboBox*>(watched)) {
        // A copy goes to the page itself so that Ctrl+Tab travels on from there instead of staying
        // in the combo box; the original is consumed.
        QKeyEvent handedOn(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                           static_cast<ushort>(key->count()));
        QApplication::sendEvent(this, &handedOn);
        return true;
    }
    // Only plain or keypad Enter; with Shift, Ctrl or Alt held the key passes on.
    if (watched == m_tree && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // On an overseer, assistant or families row, Enter does nothing but is still swallowed.
        if (m_editGroup->isEnabled() && selectedGroupToEdit())
            editGroup();
        return true; // nothing else in the tree to confirm
    }
    return QWidget::eventFilter(watched, event);
}

void CShepherdingPage::moveFamilyItem(QTreeWidgetItem* item, int to)
{
    // The target index counts after the item is taken out, so moving row 2 up passes 1; the item
    // is made current again after taking it out of the tree.
    QTreeWidgetItem* parent = item->parent();
    parent->takeChild(parent->indexOfChild(item));
    parent->insertChild(to, item);
    m_tree->setCurrentItem(item);
}

void CShepherdingPage::moveToTop()
{
    QTreeWidgetItem* item = selected(ItemKind::Family);
    // After the confirmation, a change elsewhere ends the command rather than moving a family
    // picked from an older tree.
    if (!item || !Prompts::ask(this, ResourceSource::LoadString(ConfirmMoveToTop)) || catchUpWithProfile())
        return;
    const int index = item->parent()->indexOfChild(item);
    // The rota moves first, then the row follows to index 0.
    m_rota.moveFamilyToTop(groupOf(item), index);
    moveFamilyItem(item, 0);
    // Stored at once, as every other change: closing right after would otherwise lose the order.
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::moveUp()
{
    QTreeWidgetItem* item = selected(ItemKind::Family);
    if (!item)
        return;
    const int index = item->parent()->indexOfChild(item);
    // The rota refuses a move it cannot make, such as index 0 upward; the page beeps, and the tree
    // moves only after the rota did.
    if (!m_rota.moveFamilyUp(groupOf(item), index)) {
        QApplication::beep();
        return;
    }
    moveFamilyItem(item, index - 1);
    m_rota.SaveGroups(m_profile);
}

void CShepherdingPage::moveDown()
{
    QTreeWidgetItem* item = selected(ItemKind::Family);
    if (!item)
        return;
    const int index = item->parent()->indexOfChild(item);
    // The rota refuses a move it cannot make, such as the last family downward; the page beeps.
    if (!m_rota.moveFamilyDown(groupOf(item), index)) {
        QApplication::beep();
        return;
    }
    moveFamilyItem(item, index + 1);
    m_rota.SaveGroups(m_profile);
}

QString CShepherdingPage::GetStylesheetFileName() const
{
    return m_style->stylesheetFileName();
}

ShepherdingScheduleRequest CShepherdingPage::scheduleRequest() const
{
    ShepherdingScheduleRequest request;
    // Groups are listed in the tree's order, sorted by label, not in the order the rota keeps
    // them.
    for (int i = 0; i < m_root->childCount(); ++i) {
        if (const FieldServiceGroup* group = m_rota.group(groupOf(m_root->child(i))))
            request.groups.push_back(*group);
    }
    // The start month is the 0-based combo index; the month names go along so the report can spell
    // them.
    request.startMonth = m_startMonth->currentIndex();
    request.monthNames = m_monthNames;
    // The count comes from the rota's stored index, not the combo, so a value from the profile
    // that the list does not show still reaches the report.
    request.familiesPerMonth = CountFromChoiceIndex(m_rota.familiesPerMonthIndex());
    return request;
}
