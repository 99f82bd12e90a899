#pragma once

#include <QEvent>
#include <QGroupBox>
#include <QObject>
#include <QPointer>
#include <QString>

// A group box's mnemonic would go to the control last focused in the box (a button, a drop-down);
// where its heading names a list, Alt and the letter should go to that list.
class HeadingMnemonic : public QObject {
public:
    // Owned by `box`.
    static void sendTo(QGroupBox* box, QWidget* list) { box->installEventFilter(new HeadingMnemonic(box, list)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut || !m_list)
            return QObject::eventFilter(watched, event);
        m_list->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    HeadingMnemonic(QGroupBox* box, QWidget* list)
        : QObject(box)
        , m_list(list)
    {}

    QPointer<QWidget> m_list;
};

// A label's text as a screen reader should say it: without its mnemonic mark and colon.
inline QString SpokenText(const QString& label)
{
    return QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
}
