#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back, when a dialog opened from a button has closed, to the widget that
// had it: what the dialog changed in the window around it (a new tree item, buttons enabled or
// disabled) must not leave a keyboard user somewhere else.
class ReturnFocus {
public:
    ReturnFocus()
        : m_widget(QApplication::focusWidget())
    {}
    ~ReturnFocus()
    {
        if (!m_widget || !m_widget->isEnabled() || !m_widget->isVisible())
            return;
        // Without a window manager (or with one that does not do it) the closed dialog's window
        // leaves nobody with the keyboard; the window that opened it takes it back.
        if (!m_widget->window()->isActiveWindow())
            m_widget->window()->activateWindow();
        m_widget->setFocus(Qt::OtherFocusReason);
    }
    ReturnFocus(const ReturnFocus&) = delete;
    ReturnFocus& operator=(const ReturnFocus&) = delete;

private:
    QPointer<QWidget> m_widget;
};
