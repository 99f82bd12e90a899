/*
 * Watches one page's renderer with a timer that, every 200 ms after start(), compares the elapsed
 * time and the renderer's resident memory against the limits. When either is exceeded,
 * stopRenderer() kills the process with SIGKILL, records the reason and emits stoppedTheRenderer.
 * wait() runs a nested event loop until the work finishes, the renderer is stopped, abandon() is
 * called or the last window closes, keeping the timer running only during that loop.
 */
#include "RenderWatchdog.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QWebEnginePage>

#include <memory>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int kCheckIntervalMs = 200;

// Resident memory of a process, from /proc; 0 when it cannot be read.
qint64 residentBytes(qint64 pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second statm field counts resident pages; 1000 pages of 4096 bytes give 4,096,000. An
    // unreadable file yields 0, which never exceeds the limit.
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

RenderWatchdog::Limits& RenderWatchdog::defaultLimits()
{
    // The constructor copies these, so changing them affects only watchdogs made afterwards.
    static Limits limits;
    return limits;
}

RenderWatchdog::RenderWatchdog(QWebEnginePage* page, QObject* parent)
    : QObject(parent)
    , m_page(page)
    , m_limits(defaultLimits())
{
    m_timer.setInterval(kCheckIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RenderWatchdog::check);
}

void RenderWatchdog::start()
{
    m_stopped = false;
    m_reason.clear();
    m_clock.start();
    m_timer.start();
}

void RenderWatchdog::stop()
{
    m_timer.stop();
}

bool RenderWatchdog::wait(const std::function<void(const std::function<void()>& done)>& start)
{
    QEventLoop loop;
    // Shared ownership and a guarded loop pointer let a late `done` write only the flag and find
    // no loop to quit.
    auto finished = std::make_shared<bool>(false);
    QPointer<QEventLoop> waiting(&loop);
    const auto done = [finished, waiting] {
        *finished = true;
        if (waiting)
            waiting->quit();
    };
    connect(this, &RenderWatchdog::stoppedTheRenderer, &loop, &QEventLoop::quit);
    connect(this, &RenderWatchdog::abandoned, &loop, &QEventLoop::quit);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::lastWindowClosed, &loop, &QEventLoop::quit);
    start(done);
    // Work finished synchronously returns here, since a quit() called before exec() would be lost.
    if (*finished)
        return true;
    this->start();
    m_waiting = true;
    loop.exec();
    m_waiting = false;
    stop();
    if (!*finished && !m_stopped && m_page) {
        // Left before the work was done (the windows were closed): the renderer may be caught in
        // a loop, and nothing may wait for it any more.
        stopRenderer(tr("The report was closed before the browser had finished."));
    }
    return *finished && !m_stopped;
}

void RenderWatchdog::abandon()
{
    if (m_waiting)
        emit abandoned();
}

void RenderWatchdog::check()
{
    if (!m_page) {
        stop();
        return;
    }
    const qint64 pid = m_page->renderProcessPid();
    // The time limit is checked first; 20000 ms reads as "20" seconds, and 2 GiB as 2048 MB.
    if (m_clock.elapsed() > m_limits.milliseconds)
        stopRenderer(tr("The report template took longer than %1 seconds and was stopped.")
                         .arg(m_limits.milliseconds / 1000.0, 0, 'g', 3));
    else if (pid > 0 && residentBytes(pid) > m_limits.bytes)
        stopRenderer(tr("The report template needed more than %1 MB of memory and was stopped.")
                         .arg(m_limits.bytes / (1024 * 1024)));
}

void RenderWatchdog::stopRenderer(const QString& reason)
{
    stop();
    m_stopped = true;
    m_reason = reason;
    // Without a pid nothing is killed, but the signal still releases any wait.
    const qint64 pid = m_page ? m_page->renderProcessPid() : 0;
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    emit stoppedTheRenderer(reason);
}
