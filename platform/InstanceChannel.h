#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// How a second start of the program reaches the first: the running instance listens on a Unix
// socket in the runtime folder (only this user can reach it) and, asked the question, brings its
// window forward and answers. Plain sockets rather than QtNetwork keep start-up light.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(const QString& name, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The running instance: listens and calls `activate` whenever a later start asks.
    bool listen(std::function<void()> activate);

    // A later start: asks the running instance to come forward; true when it answered in time.
    static bool activateRunningInstance(const QString& name, int timeoutMs);

private:
    void answerOne();
    static QString socketPath(const QString& name);

    QString m_name;
    int m_listener = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_activate;
};
