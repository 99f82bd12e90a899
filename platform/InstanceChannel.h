#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// How a second start of the program reaches the first: the running instance listens on a local
// socket (in the runtime folder, so only this user reaches it) and, asked the question, brings
// its window forward and answers.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The running instance: listens and calls `activate` whenever a later start asks.
    bool listen(std::function<void()> activate);

    // A later start: asks the running instance to come forward; true when it answered in time.
    static bool activateRunningInstance(const QString& name, int timeoutMs);

    static const char* question();

private:
    QString socketPath() const;
    static QString socketPath(const QString& name);

    QString m_name;
    QLocalServer* m_server = nullptr;
    std::function<void()> m_activate;
};
