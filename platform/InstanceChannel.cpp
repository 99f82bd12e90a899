#include "InstanceChannel.h"

#include "KnownFolders.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr char kAnswer[] = "YES\n";
}

const char* InstanceChannel::question()
{
    return "UWM_ARE_YOU_ME_7FE6910F_FBC4_4f78_947F_30FB7579C478\n";
}

InstanceChannel::InstanceChannel(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::socketPath(const QString& name)
{
    return KnownFolders::runtimeFolder() + QLatin1Char('/') + name + QStringLiteral(".socket");
}

QString InstanceChannel::socketPath() const
{
    return socketPath(m_name);
}

bool InstanceChannel::listen(std::function<void()> activate)
{
    m_activate = std::move(activate);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the instance lock listens, so a socket file left by a crashed instance
    // is stale and can go.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath()))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                if (socket->readLine() == question()) {
                    if (m_activate)
                        m_activate();
                    socket->write(kAnswer);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool InstanceChannel::activateRunningInstance(const QString& name, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath(name));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(question());
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine() == kAnswer;
}
