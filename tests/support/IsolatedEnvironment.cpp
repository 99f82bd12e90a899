/*
 * Gives each test a fresh temporary root and points HOME, the XDG folders and TMPDIR at subfolders
 * of it, saving the old values first. SetUp also clears the registry's user tree file and routes
 * user messages into m_messages. TearDown restores the handler and the variables and clears the
 * user tree file again, so it relies on SetUp having run. path and writeFile build files under the
 * same root.
 */
#include "IsolatedEnvironment.h"

#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The variables saved before SetUp overwrites them; a name set in SetUp is restored only if it is
// listed here.
const char* const kVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                  "XDG_DATA_DIRS",  "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR",
                                  "XDG_CACHE_HOME", "TMPDIR"};

} // namespace

void IsolatedEnvironment::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    const QString root = m_root.path();
    const std::pair<const char*, QString> values[] = {
        {"HOME", root + QStringLiteral("/home")},
        {"XDG_CONFIG_HOME", root + QStringLiteral("/config")},
        {"XDG_DATA_HOME", root + QStringLiteral("/data")},
        {"XDG_DATA_DIRS", root + QStringLiteral("/common")},
        {"XDG_CONFIG_DIRS", root + QStringLiteral("/etc-xdg")},
        {"XDG_RUNTIME_DIR", root + QStringLiteral("/runtime")},
        {"XDG_CACHE_HOME", root + QStringLiteral("/cache")},
        {"TMPDIR", root + QStringLiteral("/tmp")},
    };
    // qgetenv gives a null array for an unset variable, which TearDown uses to unset it again.
    for (const char* name : kVariables)
        m_savedEnvironment.emplace_back(name, qgetenv(name));
    for (const auto& [name, value] : values) {
        QDir().mkpath(value);
        qputenv(name, QFile::encodeName(value));
    }
    // Made with the others, then removed, so the test starts without a config folder at the path
    // XDG_CONFIG_HOME names.
    QDir().rmdir(root + QStringLiteral("/config")); // the program must be able to create it
    Registry::setUserTreeFile(QString());
    m_previousHandler = UserMessages::setHandler(
        [this](MessageIcon icon, const QString& text) { m_messages.emplace_back(icon, text); });
}

void IsolatedEnvironment::TearDown()
{
    UserMessages::setHandler(m_previousHandler);
    Registry::setUserTreeFile(QString());
    for (const auto& [name, value] : m_savedEnvironment) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    // Folders a test made read-only must not stop the clean-up.
    QDir root(m_root.path());
    // Gives the owner full access to each entry directly under the root, so QTemporaryDir can
    // remove them when the fixture is destroyed.
    for (const QFileInfo& info : root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        QFile::setPermissions(info.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString IsolatedEnvironment::path(const QString& relative) const
{
    return m_root.path() + QLatin1Char('/') + relative;
}

QString IsolatedEnvironment::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << file.toStdString();
    out.write(content);
    return file;
}
