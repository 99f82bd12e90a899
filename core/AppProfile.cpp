/*
 * Keeps the application's settings in a user key tree stored in a SQLite file, under one
 * application key with a sub-key per section. Reads and writes go through read() and write(),
 * which act only once SetRegistryKey has set the key. After any failed read, writes are refused,
 * so defaults shown in place of lost data never overwrite it. reportFailure warns the user once
 * until the key is set again. ProfileTransaction and ProfileReading bracket runs of writes and
 * reads on the same user tree, and the machine tree is only read.
 */
#include "AppProfile.h"

#include "platform/CSettingsStore.h"
#include "platform/KnownFolders.h"
#include "platform/Registry.h"
#include "platform/SystemError.h"
#include "platform/UserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void AppProfile::SetRegistryKey(const QString& company)
{
    m_applicationKey = QStringLiteral("Software\\") + company + QLatin1Char('\\') + applicationName();
    Registry::setUserTreeFile(KnownFolders::configHome() + QLatin1Char('/') + company + QLatin1Char('/') +
                              applicationName() + QStringLiteral("/profile.db"));
    m_failureReported = false;
}

QString AppProfile::sectionKey(const QString& section) const
{
    // Example: section "Window" gives <key>\Window.
    return section.isEmpty() ? m_applicationKey : m_applicationKey + QLatin1Char('\\') + section;
}

std::optional<RegistryValue> AppProfile::read(const QString& section, const QString& entry) const
{
    // Without a key every entry counts as absent, so the getters return their defaults.
    if (m_applicationKey.isEmpty())
        return std::nullopt;
    SqliteKeyTree& tree = Registry::user();
    std::optional<RegistryValue> value = tree.readValue(sectionKey(section), entry);
    // Checked after the read, so a failure in this very read is reported too.
    if (tree.readFailureSeen())
        reportFailure();
    return value;
}

bool AppProfile::write(const QString& section, const QString& entry, const RegistryValue& value)
{
    if (m_applicationKey.isEmpty())
        return false;
    SqliteKeyTree& tree = Registry::user();
    // Once a read has failed, what is on screen may be defaults standing in for the user's data;
    // writing it back would overwrite that data, so nothing more is written this session.
    if (tree.readFailureSeen()) {
        tree.markTransactionFailed();
        reportFailure();
        return false;
    }
    // Any other failed write also warns, at most once.
    if (tree.writeValue(sectionKey(section), entry, value))
        return true;
    reportFailure();
    return false;
}

void AppProfile::reportFailure() const
{
    // The flag is mutable so that const reads can report too.
    if (m_failureReported)
        return;
    m_failureReported = true;
    const SqliteKeyTree& tree = Registry::user();
    UserMessages::show(
        MessageIcon::Warning,
        WithReason(QCoreApplication::translate("AppProfile", "Marshfield cannot save its settings in %1. Changes "
                                                             "you make now will be lost when you close it.")
                           .arg(QDir::toNativeSeparators(tree.filePath())) +
                       QStringLiteral("\n"),
                   tree.lastError()));
}

std::map<QString, RegistryValue> AppProfile::GetProfileSection(const QString& section) const
{
    std::map<QString, RegistryValue> values;
    if (m_applicationKey.isEmpty())
        return values;
    SqliteKeyTree& tree = Registry::user();
    // A section that cannot be read gives an empty map, which only readProblem() tells apart from
    // an empty section.
    if (const auto read = tree.readValues(sectionKey(section))) {
        for (const auto& [name, value] : *read)
            values.emplace(name, value);
    }
    if (tree.readFailureSeen())
        reportFailure();
    return values;
}

QString AppProfile::readProblem() const
{
    SqliteKeyTree& tree = Registry::user();
    // Readable means the tree is available and no read has failed this session. Without a key
    // there is nothing to report.
    if (m_applicationKey.isEmpty() || (!tree.readFailureSeen() && tree.isAvailable()))
        return QString();
    return WithReason(QCoreApplication::translate("AppProfile", "Marshfield cannot read its settings in %1.")
                          .arg(QDir::toNativeSeparators(tree.filePath())),
                      tree.lastError());
}

bool AppProfile::changedElsewhere()
{
    const std::optional<qint64> version = Registry::user().dataVersion();
    // With no version to compare, nothing counts as changed, and the version seen last is kept.
    if (!version)
        return false;
    // Example: a first call with 7 stores 7 and returns false, a later 9 returns true and stores
    // 9, and another 9 returns false.
    const bool changed = m_seenVersion && *m_seenVersion != *version;
    m_seenVersion = version;
    return changed;
}

bool AppProfile::fileIsDamaged() const
{
    QFile file(Registry::user().filePath());
    // A file that is missing or cannot be opened is not called damaged, because only its contents
    // are judged.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    // Every SQLite database starts so; an empty file is a database not yet written.
    const QByteArray start = file.read(16);
    // A file shorter than 16 bytes that is not empty also counts as damaged, since it differs from
    // the header.
    return !start.isEmpty() && start != QByteArrayLiteral("SQLite format 3\0");
}

QString AppProfile::SetDamagedFileAside(const QDateTime& now)
{
    const QString file = Registry::user().filePath();
    const QString aside = file + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // The tree lets go of the file before it moves, and opens a new one at the next use.
    Registry::setUserTreeFile(file);
    // An existing file under the aside name is never overwritten. In that case nothing moves and
    // an empty name is returned.
    if (QFile::exists(aside) || !QFile::rename(file, aside))
        return QString();
    // What SQLite kept beside the damaged file belongs to it, not to the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::rename(file + QLatin1String(suffix), aside + QLatin1String(suffix));
    // Pointed at the same path again, so that the next use opens a new file there.
    Registry::setUserTreeFile(file);
    return aside;
}

int AppProfile::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    const std::optional<RegistryValue> value = read(section, entry);
    // A value of another type gives the default. Example: the text "5" read as an int gives
    // defaultValue.
    return value && value->type == RegInteger ? value->number : defaultValue;
}

bool AppProfile::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    return write(section, entry, RegistryValue::fromInt(value));
}

QString AppProfile::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    const std::optional<RegistryValue> value = read(section, entry);
    return value && value->type == RegText ? value->text : defaultValue;
}

bool AppProfile::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    return write(section, entry, RegistryValue::fromText(value));
}

std::optional<QByteArray> AppProfile::GetProfileBinary(const QString& section, const QString& entry) const
{
    const std::optional<RegistryValue> value = read(section, entry);
    if (value && value->type == RegBinary)
        return value->bytes;
    return std::nullopt;
}

bool AppProfile::WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& bytes)
{
    return write(section, entry, RegistryValue::fromBytes(bytes));
}

int AppProfile::GetMachineProfileInt(const QString& section, const QString& entry) const
{
    CSettingsStore store(true, true);
    int value = 0;
    // value stays 0 when the section cannot be opened.
    if (store.Open(sectionKey(section)))
        store.Read(entry, value);
    return value;
}

QString AppProfile::GetMachineProfileString(const QString& section, const QString& entry) const
{
    const std::optional<RegistryValue> value = Registry::machine().readValue(sectionKey(section), entry);
    if (!value)
        return QString();
    // An integer entry becomes its decimal text, and any other type gives its text field.
    return value->type == RegInteger ? QString::number(value->number) : value->text;
}

ProfileTransaction::ProfileTransaction(AppProfile& profile)
    : m_profile(profile)
{
    // A failed start only warns the user, and the object is made all the same.
    if (!Registry::user().beginTransaction())
        m_profile.reportFailure();
}

ProfileTransaction::~ProfileTransaction()
{
    // Runs when commit() never ran.
    if (!m_finished)
        Registry::user().rollbackTransaction();
}

bool ProfileTransaction::commit()
{
    // A second commit does nothing and returns false. m_finished is set before committing, so the
    // destructor does not roll back a commit that failed.
    if (m_finished)
        return false;
    m_finished = true;
    if (Registry::user().commitTransaction())
        return true;
    m_profile.reportFailure();
    return false;
}

ProfileReading::ProfileReading(const AppProfile&)
{
    // Reading begins here and ends in the destructor, so it spans this object's lifetime.
    Registry::user().beginReading();
}

ProfileReading::~ProfileReading()
{
    Registry::user().endReading();
}
