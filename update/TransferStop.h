#pragma once

#include <functional>
#include <mutex>

// Lets another thread stop the requests of an update check: the one under way is closed at once
// and the check makes no other.
class TransferStop {
public:
    // From any thread.
    void stop();
    bool stopped() const;

    // For as long as it lives, stop() closes a request through `close` (at once when the check has
    // already been stopped). A null stop is allowed and does nothing.
    class Watch {
    public:
        Watch(TransferStop* stop, std::function<void()> close);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

    private:
        TransferStop* m_stop;
    };

private:
    mutable std::mutex m_mutex;
    bool m_stopped = false;
    std::function<void()> m_close;
};
