/*
 * Shows a family's name, read-only, beside a list of every other group in the rota, in the order
 * SortedNameList gives, and records the picked group when the dialog is accepted. The caller reads
 * chosenGroup after exec returns. OK, Enter and a double click on a group all go through accept,
 * which stores the selected item's text before closing.
 */
#include "CMoveFamilyDlg.h"

#include "VisibleFocus.h"

#include "core/ShepherdingRota.h"
#include "core/SortedNameList.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

CMoveFamilyDlg::CMoveFamilyDlg(QWidget* parent, const QString& family, const QString& sourceGroup,
                               const ShepherdingRota& rota)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("moveFamilyDialog"));
    setWindowTitle(tr("Move Family"));

    auto* box = new QGroupBox(this);
    auto* familyName = new QLineEdit(family, box);
    familyName->setObjectName(QStringLiteral("family"));
    familyName->setEnabled(false);
    familyName->setAccessibleName(tr("Family"));
    m_groups = new QListWidget(box);
    m_groups->setObjectName(QStringLiteral("groupList"));
    m_groups->setAccessibleName(tr("Field service group to move to"));
    ShowFocusClearly(m_groups);
    // The family's own group is left out, so with only one group in the rota the list is empty and
    // accept closes with no choice stored.
    SortedNameList targets;
    for (const auto& [name, group] : rota.groups()) {
        if (name != sourceGroup)
            targets.insert(name);
    }
    m_groups->addItems(targets.names());
    // The item under the keyboard cursor is the chosen one, so Enter moves the family at once.
    m_groups->setCurrentRow(0);
    auto* groupsLabel = new QLabel(tr("Field service &group to move to:"), box);
    groupsLabel->setBuddy(m_groups);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Family:"), box), 0, 0);
    grid->addWidget(familyName, 0, 1);
    grid->addWidget(groupsLabel, 1, 0, 1, 2);
    grid->addWidget(m_groups, 2, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMoveFamilyDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_groups, &QListWidget::itemDoubleClicked, this, &CMoveFamilyDlg::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(box, 1);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_groups->setFocus();
}

void CMoveFamilyDlg::accept()
{
    // Reads the selection, not the current item; with an empty list or nothing selected m_chosen
    // keeps its empty value, yet the dialog still closes as accepted.
    const QList<QListWidgetItem*> selected = m_groups->selectedItems();
    if (!selected.isEmpty())
        m_chosen = selected.front()->text();
    QDialog::accept();
}
