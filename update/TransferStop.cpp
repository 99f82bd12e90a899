/*
 * A mutex guards the stopped flag and the close callback, so stop() on one thread never
 * interleaves with a Watch setting or clearing its callback on another.
 */
#include "TransferStop.h"

void TransferStop::stop()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    // The callback runs with the mutex held, so it must not call stop() or stopped().
    if (m_close)
        m_close();
}

bool TransferStop::stopped() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopped;
}

TransferStop::Watch::Watch(TransferStop* stop, std::function<void()> close)
    : m_stop(stop)
{
    if (!m_stop)
        return;
    const std::lock_guard<std::mutex> lock(m_stop->m_mutex);
    if (m_stop->m_stopped)
        close();
    m_stop->m_close = std::move(close);
}

TransferStop::Watch::~Watch()
{
    if (!m_stop)
        return;
    // Under the lock, so that stop() never closes a request that is gone.
    const std::lock_guard<std::mutex> lock(m_stop->m_mutex);
    m_stop->m_close = nullptr;
}
