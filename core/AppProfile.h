#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>

#include "platform/RegistryValue.h"

// The application profile: named sections of typed entries under the application key
// "Software\<Company>\Marshfield" of the user tree. Section "" is the application key itself.
//
// What every caller relies on:
//  - a write creates the section when it is missing and replaces a value of any type;
//  - a read never fails: anything absent, unreadable or of another type gives exactly the
//    caller's default;
//  - nothing is cached, so every read sees the latest write;
//  - writes return a flag that nobody has to check. The first time the profile cannot be opened
//    or written, the user is told once (through UserMessages) that settings cannot be saved.
class AppProfile {
public:
    static QString applicationName() { return QStringLiteral("Marshfield"); }
    static QString companyName() { return QStringLiteral("BrambleWare"); }

    // Roots the profile at "Software\<company>\Marshfield" and keeps it in
    // $XDG_CONFIG_HOME/<company>/Marshfield/profile.db. Call once before any other operation.
    void SetRegistryKey(const QString& company);
    const QString& applicationKey() const { return m_applicationKey; }
    QString sectionKey(const QString& section) const;

    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    bool WriteProfileInt(const QString& section, const QString& entry, int value);
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    std::optional<QByteArray> GetProfileBinary(const QString& section, const QString& entry) const;
    bool WriteProfileBinary(const QString& section, const QString& entry, const QByteArray& bytes);

    // Every value of a section, by name; empty when it has none or cannot be read (which, as
    // with every read, readProblem() then tells).
    std::map<QString, RegistryValue> GetProfileSection(const QString& section) const;

    // Why the profile cannot be read: the file cannot be opened, or a read has failed this session
    // (so what was loaded may be defaults standing in for the user's data). Empty when it can.
    // Whatever is made from a profile that cannot be read (a schedule) must not be written.
    QString readProblem() const;
    // Whether another program (the command line, a restore) has written the profile since the
    // last call; the first call only takes note. What the window shows must then be read again
    // before it writes, or it would write the other program's change away.
    bool changedElsewhere();

    // Whether the profile's file exists but is no database at all (overwritten, cut short at the
    // start), so that nothing can ever be read from it.
    bool fileIsDamaged() const;
    // Moves such a file aside as "<file>.damaged-<moment>" (kept for whoever wants to look at it)
    // and starts afresh with no file; the name it was kept under, empty when it could not be moved.
    QString SetDamagedFileAside(const QDateTime& now);

    // The entry of the machine-wide profile as an integer; 0 when it or its section is missing.
    int GetMachineProfileInt(const QString& section, const QString& entry) const;
    // The text entry of the machine-wide profile; empty when it or its section is missing.
    QString GetMachineProfileString(const QString& section, const QString& entry) const;

private:
    friend class ProfileTransaction;

    std::optional<RegistryValue> read(const QString& section, const QString& entry) const;
    bool write(const QString& section, const QString& entry, const RegistryValue& value);
    void reportFailure() const;

    QString m_applicationKey;
    mutable bool m_failureReported = false;
    std::optional<qint64> m_seenVersion;
};

// Groups profile writes so they reach the file together or not at all: a failed write inside
// the group, an abandoned group or a crash leaves the profile as it was before it.
class ProfileTransaction {
public:
    explicit ProfileTransaction(AppProfile& profile);
    // Abandons the group unless commit() ran.
    ~ProfileTransaction();
    ProfileTransaction(const ProfileTransaction&) = delete;
    ProfileTransaction& operator=(const ProfileTransaction&) = delete;

    bool commit();

private:
    AppProfile& m_profile;
    bool m_finished = false;
};

// Reads a run of values (a whole rota) from one snapshot of the profile: the file's lock is taken
// once instead of once per value, and what is read belongs together.
class ProfileReading {
public:
    explicit ProfileReading(const AppProfile& profile);
    ~ProfileReading();
    ProfileReading(const ProfileReading&) = delete;
    ProfileReading& operator=(const ProfileReading&) = delete;
};

// Names of list entries: a stem and a zero-based index ("Elder" and 2 give "Elder2").
inline QString numberedName(const QString& stem, int index)
{
    return stem + QString::number(index);
}
