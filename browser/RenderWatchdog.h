#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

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
    // Runs `start`, which sets the renderer to work and calls the function it is given once that
    // work is done, and waits for it within the limits. False when the renderer had to be stopped
    // first, or the program's last window was closed while waiting: a renderer caught in a loop
    // (a template's script in "beforeprint", a timer it started) must never hold the program.
    // The function given to `start` may still be called late; it then finds nothing to disturb.
    bool wait(const std::function<void(const std::function<void()>& done)>& start);

    // Gives up the wait under way, if any (the window it serves is closing), stopping the renderer
    // that may be caught in a loop.
    void abandon();

    // Whether this watchdog ended the renderer since the last start.
    bool hasStoppedTheRenderer() const { return m_stopped; }
    // Why it did.
    const QString& reason() const { return m_reason; }

signals:
    // The renderer was ended; `reason` says why, in words for the user.
    void stoppedTheRenderer(const QString& reason);
    // A wait was given up.
    void abandoned();

private:
    void check();
    void stopRenderer(const QString& reason);

    QPointer<QWebEnginePage> m_page;
    Limits m_limits;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_stopped = false;
    bool m_waiting = false;
    QString m_reason;
};
