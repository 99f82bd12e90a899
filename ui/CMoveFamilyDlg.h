#pragma once

#include <QDialog>

#include <optional>

class QListWidget;
class ShepherdingRota;

// Chooses the group a family moves to: every group but the family's own, sorted.
class CMoveFamilyDlg : public QDialog {
    Q_OBJECT
public:
    CMoveFamilyDlg(QWidget* parent, const QString& family, const QString& sourceGroup, const ShepherdingRota& rota);

    // The group chosen when the dialog closed with OK; none without a choice.
    const std::optional<QString>& chosenGroup() const { return m_chosen; }

    void accept() override;

private:
    QListWidget* m_groups;
    std::optional<QString> m_chosen;
};
