#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWebEnginePage;

// Stops a report whose template runs away (a script that never ends, output that doubles without
// end) by ending the page's renderer process: when the report has not been shown within the time
// limit, or when the renderer takes more memory than the memory limit. No real schedule comes
// near either limit; a runaway template reaches them long before a minute has passed.
class RenderWatchdog : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int milliseconds = 20000;
        qint64 bytes = qint64(2) * 1024 * 1024 * 1024;
    };
    // The limits new watchdogs use (tests make them smaller).
    static Limits& defaultLimits();

    RenderWatchdog(QWebEnginePage* page, QObject* parent);

    // A report starts loading.
    void start();
    // It has been shown, or the page has gone: nothing to watch.
    void stop();
    // Whether this watchdog ended the renderer since the last start.
    bool hasStoppedTheRenderer() const { return m_stopped; }
    // Why it did.
    const QString& reason() const { return m_reason; }

signals:
    // The renderer was ended; `reason` says why, in words for the user.
    void stoppedTheRenderer(const QString& reason);

private:
    void check();
    void stopRenderer(const QString& reason);

    QPointer<QWebEnginePage> m_page;
    Limits m_limits;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_stopped = false;
    QString m_reason;
};
