/*
 * Lets a later start of the program reach the one already running over a Unix socket named after
 * the channel. The running instance calls listen, and a QSocketNotifier on the listening socket
 * triggers answerOne for each waiting connection. answerOne reads one question line, calls the
 * activate callback and writes the answer. activateRunningInstance is the caller's side: it
 * connects, sends the question and waits for the answer before its deadline.
 */
#include "InstanceChannel.h"

#include "KnownFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kQuestion[] = "UWM_ARE_YOU_ME_7FE6910F_FBC4_4f78_947F_30FB7579C478\n";
constexpr char kAnswer[] = "YES\n";
// How long the running instance waits for a caller's question before it drops the connection.
constexpr int kQuestionTimeoutMs = 500;

bool fillAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = QFile::encodeName(path);
    // Zeroing first guarantees the terminating zero; a path that would leave no room for it is
    // refused.
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(encoded.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

// Waits until the socket is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QElapsedTimer& clock, int timeoutMs)
{
    for (;;) {
        // Measured from the clock's start, so the whole exchange, not each poll, is bounded by
        // timeoutMs.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        // Only an interrupted poll is retried, with the time left.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Reads one line of at most `limit` bytes before the deadline.
QByteArray readLine(int fd, const QElapsedTimer& clock, int timeoutMs, qsizetype limit)
{
    QByteArray line;
    char c = 0;
    // The limit is the question plus one byte, so a longer line stops past the question's length
    // and compares unequal.
    while (line.size() < limit && waitFor(fd, POLLIN, clock, timeoutMs)) {
        const ssize_t got = ::read(fd, &c, 1);
        if (got <= 0)
            break;
        line.append(c);
        if (c == '\n')
            break;
    }
    return line;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of SIGPIPE.
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

InstanceChannel::InstanceChannel(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{}

InstanceChannel::~InstanceChannel()
{
    // The notifier goes first so it never watches a closed descriptor.
    m_notifier.reset();
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(socketPath(m_name)).constData());
    }
}

QString InstanceChannel::socketPath(const QString& name)
{
    return KnownFolders::runtimeFolder() + QLatin1Char('/') + name + QStringLiteral(".socket");
}

bool InstanceChannel::listen(std::function<void()> activate)
{
    m_activate = std::move(activate);
    sockaddr_un address{};
    if (!fillAddress(socketPath(m_name), address))
        return false;
    // Non-blocking, so accept4 returns at once when the notifier fires with no connection pending.
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return false;
    // Only the holder of the instance lock listens, so a socket left by a crashed instance is
    // stale and can go.
    ::unlink(address.sun_path);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 4) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_listener, QSocketNotifier::Read);
    // Each activation accepts one connection; further pending ones fire the notifier again.
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &InstanceChannel::answerOne);
    return true;
}

void InstanceChannel::answerOne()
{
    // The connection is blocking, but readLine only reads after poll reports data, so the timeout
    // still holds.
    const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0)
        return;
    QElapsedTimer clock;
    clock.start();
    // activate runs before the answer is written, so an answered caller knows the window was
    // brought forward.
    if (readLine(connection, clock, kQuestionTimeoutMs, sizeof kQuestion) == QByteArray(kQuestion)) {
        if (m_activate)
            m_activate();
        // The trailing NUL of the literal is not sent.
        writeAll(connection, kAnswer, sizeof kAnswer - 1);
    }
    ::close(connection);
}

bool InstanceChannel::activateRunningInstance(const QString& name, int timeoutMs)
{
    sockaddr_un address{};
    if (!fillAddress(socketPath(name), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool answered = false;
    // With nobody listening, connect fails and the call returns false at once; the answer is
    // awaited only after the question went out.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        writeAll(fd, kQuestion, sizeof kQuestion - 1))
        answered = readLine(fd, clock, timeoutMs, sizeof kAnswer) == QByteArray(kAnswer);
    ::close(fd);
    return answered;
}
