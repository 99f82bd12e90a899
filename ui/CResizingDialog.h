#pragma once

#include <QDialog>

class AppProfile;

// A dialog the user can resize by its frame or by the grip in its corner, never below what its
// layout needs, and which reopens where (and as maximised as) it was left, always inside the
// screen.
class CResizingDialog : public QDialog {
    Q_OBJECT
public:
    CResizingDialog(AppProfile& profile, const QString& windowId, QWidget* parent);
    ~CResizingDialog() override;

    const QString& windowId() const { return m_windowId; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void savePlacement();

    AppProfile& m_profile;
    QString m_windowId;
    bool m_initialized = false;
    bool m_saved = false;
};
