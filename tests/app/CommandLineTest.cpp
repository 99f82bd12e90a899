#include "tests/support/IsolatedEnvironment.h"

#include <QProcess>

namespace {

struct Result {
    int status;
    QString out;
    QString err;
};

Result runMarshfield(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(MARSHFIELD_EXECUTABLE), args);
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

using CommandLine = IsolatedEnvironment;

TEST_F(CommandLine, ProfileCommandsReachTheUsersProfile)
{
    EXPECT_EQ(runMarshfield({QStringLiteral("profile"), QStringLiteral("set"), QStringLiteral("Options"),
                             QStringLiteral("Name"), QStringLiteral("--text"), QStringLiteral("Ünïcode")})
                  .status,
              0);
    const Result got = runMarshfield(
        {QStringLiteral("profile"), QStringLiteral("get"), QStringLiteral("Options"), QStringLiteral("Name")});
    EXPECT_EQ(got.status, 0) << got.err.toStdString();
    EXPECT_EQ(got.out, QStringLiteral("Ünïcode\n"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("config/BrambleWare/Marshfield/profile.db"))));
}

TEST_F(CommandLine, HelpAndBadUsage)
{
    const Result help = runMarshfield({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("profile")));
    EXPECT_EQ(runMarshfield({QStringLiteral("no-such-command")}).status, 2);
    EXPECT_EQ(runMarshfield({QStringLiteral("profile"), QStringLiteral("get")}).status, 2);
}
