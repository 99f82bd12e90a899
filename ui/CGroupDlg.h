#pragma once

#include "core/GroupEditor.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// Edits one field service group: its name, overseer and assistant, whether the overseer is a
// ministerial servant, its families and, for a servant-led group, who shepherds each family.
// A name another group already has is refused; the dialog then stays open.
class CGroupDlg : public QDialog {
    Q_OBJECT
public:
    CGroupDlg(QWidget* parent, GroupEditor& editor);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void addFamily();
    void deleteFamily();
    void editFamily();
    void servantChanged(bool isServant);
    void familySelected();
    void shepherdChosen(int index);

private:
    void showFamilies(int select);
    int selectedFamily() const;

    GroupEditor& m_editor;
    QLineEdit* m_name;
    QLineEdit* m_overseer;
    QLineEdit* m_assistant;
    QCheckBox* m_isServant;
    QGroupBox* m_familiesBox;
    QListWidget* m_families;
    QLabel* m_shepherdLabel;
    QComboBox* m_shepherd;
};
