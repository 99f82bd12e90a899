#include "CResizingDialog.h"

#include "WindowPlacement.h"

#include <QShowEvent>

CResizingDialog::CResizingDialog(AppProfile& profile, const QString& windowId, QWidget* parent)
    : QDialog(parent)
    , m_profile(profile)
    , m_windowId(windowId)
{
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}

CResizingDialog::~CResizingDialog()
{
    savePlacement();
}

void CResizingDialog::showEvent(QShowEvent* event)
{
    if (!m_initialized && !event->spontaneous()) {
        m_initialized = true;
        // The smallest size is what the layout needs, so it can be made smaller than it opens at
        // and always fits the screen.
        FitWindowToScreen(this);
        RestoreWindowPlacement(m_profile, m_windowId, this, true);
    }
    QDialog::showEvent(event);
}

void CResizingDialog::done(int result)
{
    savePlacement();
    QDialog::done(result);
}

void CResizingDialog::savePlacement()
{
    if (m_initialized && !m_saved) {
        m_saved = true;
        SaveWindowPlacement(m_profile, m_windowId, this);
    }
}
