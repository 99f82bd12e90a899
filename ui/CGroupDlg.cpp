/*
 * Edits one field service group through a GroupEditor held by reference. The group's name,
 * overseer, assistant and servant flag sit in line edits and a check box, beside a family list
 * with Add, Delete and Edit and a shepherd drop-down. Family and shepherd changes, and the servant
 * flag as it is toggled, go to the editor at once, so they are already there when Cancel is
 * pressed. The text fields are copied only in accept(), which checks the name and keeps the dialog
 * open on a problem. The shepherd drop-down follows the selected family and is enabled only while
 * the servant box is checked.
 */
#include "CGroupDlg.h"

#include "HeadingMnemonic.h"
#include "VisibleFocus.h"

#include "CEditTextDlg.h"
#include "Prompts.h"
#include "ReturnFocus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Prompt number handed to CEditTextDlg for a family name.
constexpr int kFamilyPrompt = 28;

QPushButton* familyButton(const QString& text, const QString& accessibleName, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    // Not auto-default, so a focused family button does not take Enter away from the dialog's OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CGroupDlg::CGroupDlg(QWidget* parent, GroupEditor& editor)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("groupDialog"));
    setWindowTitle(tr("Field Service Group"));

    auto* details = new QGroupBox(tr("Group details ..."), this);
    m_name = new QLineEdit(editor.name, details);
    m_name->setObjectName(QStringLiteral("groupName"));
    m_overseer = new QLineEdit(editor.overseer, details);
    m_overseer->setObjectName(QStringLiteral("overseer"));
    m_assistant = new QLineEdit(editor.assistant, details);
    m_assistant->setObjectName(QStringLiteral("assistant"));
    m_isServant = new QCheckBox(tr("Is &Ministerial Servant"), details);
    m_isServant->setObjectName(QStringLiteral("isServant"));
    m_isServant->setChecked(editor.isServant);
    auto* nameLabel = new QLabel(tr("&Group:"), details);
    auto* overseerLabel = new QLabel(tr("&Overseer:"), details);
    auto* assistantLabel = new QLabel(tr("A&ssistant:"), details);
    nameLabel->setBuddy(m_name);
    overseerLabel->setBuddy(m_overseer);
    assistantLabel->setBuddy(m_assistant);
    auto* detailsGrid = new QGridLayout(details);
    detailsGrid->addWidget(nameLabel, 0, 0);
    detailsGrid->addWidget(m_name, 0, 1);
    detailsGrid->addWidget(overseerLabel, 1, 0);
    detailsGrid->addWidget(m_overseer, 1, 1);
    detailsGrid->addWidget(m_isServant, 2, 1);
    detailsGrid->addWidget(assistantLabel, 3, 0);
    detailsGrid->addWidget(m_assistant, 3, 1);
    detailsGrid->setColumnStretch(1, 1);
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 32);

    // A vertical button box so OK and Cancel stand beside the details.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CGroupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_familiesBox = new QGroupBox(tr("&Families ..."), this);
    auto* familiesBox = m_familiesBox;
    m_families = new QListWidget(familiesBox);
    m_families->setObjectName(QStringLiteral("familyList"));
    m_families->setAccessibleName(tr("Families"));
    m_families->installEventFilter(this);
    HeadingMnemonic::sendTo(m_familiesBox, m_families);
    m_families->setToolTip(tr("Insert adds, F2 renames and Delete deletes the selected family."));
    ShowFocusClearly(m_families);
    auto* add = familyButton(tr("A&dd"), tr("Add family"), QStringLiteral("familyAdd"), familiesBox);
    auto* remove = familyButton(tr("De&lete"), tr("Delete family"), QStringLiteral("familyDelete"), familiesBox);
    auto* edit = familyButton(tr("&Edit"), tr("Edit family"), QStringLiteral("familyEdit"), familiesBox);
    m_shepherdLabel = new QLabel(tr("Family s&hepherded by:"), familiesBox);
    m_shepherdLabel->setObjectName(QStringLiteral("shepherdLabel"));
    m_shepherd = new QComboBox(familiesBox);
    m_shepherd->setObjectName(QStringLiteral("shepherd"));
    // On Linux a combo box is otherwise named by its current text, here often empty.
    m_shepherd->setAccessibleName(tr("Family shepherded by"));
    // Sized for names as people have them: a very long one must not widen the dialog off the screen.
    m_shepherd->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_shepherd->setMinimumContentsLength(16);
    // The shepherd choices are filled once, here, from the editor; nothing below refills them when
    // families change.
    m_shepherd->addItems(editor.shepherdChoices());
    m_shepherdLabel->setBuddy(m_shepherd);
    auto* familyButtons = new QVBoxLayout;
    familyButtons->addWidget(add);
    familyButtons->addWidget(remove);
    familyButtons->addWidget(edit);
    familyButtons->addStretch(1);
    auto* familiesGrid = new QGridLayout(familiesBox);
    familiesGrid->addWidget(m_families, 0, 0);
    familiesGrid->addLayout(familyButtons, 0, 1);
    familiesGrid->addWidget(m_shepherdLabel, 1, 0);
    familiesGrid->addWidget(m_shepherd, 2, 0);

    auto* top = new QHBoxLayout;
    top->addWidget(details, 1);
    top->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(familiesBox, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the screen: the details, then the families, and OK and Cancel last.
    QWidget* const order[] = {m_name,
                              m_overseer,
                              m_isServant,
                              m_assistant,
                              m_families,
                              add,
                              remove,
                              edit,
                              m_shepherd,
                              buttons->button(QDialogButtonBox::Ok),
                              buttons->button(QDialogButtonBox::Cancel)};
    // Each widget is chained to the next, so the eleven entries make ten setTabOrder calls.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(add, &QPushButton::clicked, this, &CGroupDlg::addFamily);
    connect(remove, &QPushButton::clicked, this, &CGroupDlg::deleteFamily);
    connect(edit, &QPushButton::clicked, this, &CGroupDlg::editFamily);
    connect(m_isServant, &QCheckBox::toggled, this, &CGroupDlg::servantChanged);
    connect(m_families, &QListWidget::itemSelectionChanged, this, &CGroupDlg::familySelected);
    // activated fires only for a user choice, not for the setCurrentIndex in familySelected, so
    // showing a family's shepherd never writes it back.
    connect(m_shepherd, &QComboBox::activated, this, &CGroupDlg::shepherdChosen);

    // showFamilies ends in familySelected, which reads the editor's servant flag as loaded;
    // servantChanged then enables or disables the shepherd controls to match.
    showFamilies(-1);
    servantChanged(editor.isServant);
}

int CGroupDlg::selectedFamily() const
{
    const QList<QListWidgetItem*> selected = m_families->selectedItems();
    // The first selected item is used, so with more than one selected only the earliest picked
    // counts.
    return selected.isEmpty() ? -1 : m_families->row(selected.front());
}

void CGroupDlg::showFamilies(int select)
{
    {
        // Blocked so the refill does not call familySelected for each change. The inner braces end
        // the blocker before the single explicit call below.
        const QSignalBlocker block(m_families);
        m_families->clear();
        m_families->addItems(m_editor.families());
        if (select >= 0)
            m_families->setCurrentRow(select);
    }
    familySelected();
}

void CGroupDlg::servantChanged(bool isServant)
{
    m_editor.isServant = isServant;
    m_shepherdLabel->setEnabled(isServant);
    m_shepherd->setEnabled(isServant);
}

void CGroupDlg::familySelected()
{
    // While the group is not a servant's, the drop-down is disabled and left as it is.
    if (!m_editor.isServant)
        return;
    const int family = selectedFamily();
    // With no family selected, item 0 is shown, and the same happens when the shepherd is not
    // found. MatchFixedString ignores case, so a stored "smith" finds "Smith".
    const int item = family < 0 ? 0 : m_shepherd->findText(m_editor.shepherdOf(family), Qt::MatchFixedString);
    m_shepherd->setCurrentIndex(item < 0 ? 0 : item);
}

void CGroupDlg::shepherdChosen(int index)
{
    const int family = selectedFamily();
    // Skips a choice made with no family selected and the −1 index of an empty drop-down.
    if (family >= 0 && index >= 0)
        m_editor.setShepherd(family, m_shepherd->itemText(index));
}

void CGroupDlg::addFamily()
{
    const ReturnFocus returnFocus;
    CEditTextDlg dialog(this, kFamilyPrompt);
    // The dialog is not in name mode, so the text reaches addFamily exactly as typed, blank or
    // padded. The position addFamily returns becomes the selection.
    if (dialog.exec() == QDialog::Accepted)
        showFamilies(m_editor.addFamily(dialog.text()));
}

void CGroupDlg::deleteFamily()
{
    const ReturnFocus returnFocus;
    const int family = selectedFamily();
    // By short-circuiting, the question is asked only when a family is selected; No leaves the
    // list unchanged.
    if (family < 0 || !Prompts::askDefaultNo(this, tr("Delete the family %1?").arg(m_editor.families().at(family))))
        return;
    showFamilies(m_editor.removeFamily(family));
}

void CGroupDlg::editFamily()
{
    const ReturnFocus returnFocus;
    const int family = selectedFamily();
    if (family < 0)
        return;
    CEditTextDlg dialog(this, kFamilyPrompt);
    dialog.setText(m_editor.families().at(family));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A negative position means the list is not redrawn.
    const int position = m_editor.renameFamily(family, dialog.text());
    if (position >= 0)
        showFamilies(position);
}

bool CGroupDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only unmodified keys are taken, so combinations such as Shift+Delete reach the list itself.
    if (watched == m_families && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Insert:
            addFamily();
            return true;
        case Qt::Key_F2:
            editFamily();
            return true;
        case Qt::Key_Delete:
            deleteFamily();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CGroupDlg::accept()
{
    // Stored as every name is, without surrounding blanks, so "North " is found as "North".
    m_editor.name = TidyName(m_name->text());
    m_editor.overseer = TidyName(m_overseer->text());
    m_editor.assistant = TidyName(m_assistant->text());
    m_editor.isServant = m_isServant->isChecked();
    // The fields are written to the editor before the check, so a refused OK leaves them there
    // too. Anything but Done shows the reason and selects the name for retyping, keeping the
    // dialog open.
    const GroupChange check = m_editor.checkName();
    if (check != GroupChange::Done) {
        Prompts::tell(this, Prompts::Icon::Warning, ShepherdingRota::describe(check, m_editor.name));
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    QDialog::accept();
}
