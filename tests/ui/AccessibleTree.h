#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QWidget>

// Reads a window as assistive technology does, through Qt's accessibility interfaces, to find the
// controls a screen reader could not name.
namespace AccessibleTree {

// Controls a user works with, as opposed to labels, frames, scroll bars and list items.
inline bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTabList:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// One line for a control: its role, object name and class ("PushButton importTemplates QToolButton").
inline QString describe(QAccessibleInterface* control)
{
    QString text = QString::number(control->role(), 16).prepend(QStringLiteral("role 0x"));
    if (QObject* object = control->object())
        text += QLatin1Char(' ') + object->objectName() + QLatin1Char(' ') +
                QString::fromLatin1(object->metaObject()->className());
    return text;
}

namespace detail {
inline void collectNameless(QAccessibleInterface* node, QStringList& found, int depth)
{
    // Deep enough for any window; a cycle in a broken tree must not hang the test.
    if (!node || depth > 64)
        return;
    if (node->state().invisible)
        return;
    if (isInteractive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        found.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), found, depth + 1);
}
} // namespace detail

// The visible interactive controls of `window` (and of all it contains) that have no accessible
// name, one line each; empty when every control can be named.
inline QStringList namelessControls(QWidget* window)
{
    QStringList found;
    detail::collectNameless(QAccessible::queryAccessibleInterface(window), found, 0);
    return found;
}

// What a screen reader says for `widget`: its accessible name, or its description.
inline QString text(QWidget* widget, QAccessible::Text which = QAccessible::Name)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    return control ? control->text(which) : QString();
}

// The names of what labels `widget` (a label whose buddy it is, the group box it sits in).
inline QStringList labels(QWidget* widget)
{
    QStringList names;
    if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget)) {
        for (const auto& [label, relation] : control->relations(QAccessible::Label))
            names.append(label->text(QAccessible::Name));
    }
    return names;
}

} // namespace AccessibleTree
