#pragma once

#include "platform/UserMessages.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Gives a test its own HOME, XDG folders and TMPDIR inside a fresh temporary folder, starts it
// with a user tree that has no file yet, and collects the notices shown to the user.
class IsolatedEnvironment : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path below the temporary root.
    QString path(const QString& relative) const;
    QString dataHome() const { return path(QStringLiteral("data")); }
    // Writes a file (creating its folders) and returns its path.
    QString writeFile(const QString& relative, const QByteArray& content) const;

    std::vector<std::pair<MessageIcon, QString>> m_messages;

private:
    QTemporaryDir m_root;
    std::vector<std::pair<QByteArray, QByteArray>> m_savedEnvironment;
    UserMessages::Handler m_previousHandler;
};
