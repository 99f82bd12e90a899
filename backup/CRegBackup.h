#pragma once

#include "platform/RegistryValue.h"
#include "platform/UserMessages.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

class AppProfile;

// One value of the profile as a backup holds it. `section` is the subkey of the profile root
// that holds it, "" for the root itself; which of text, number and data carries the value
// follows from the type (1 text, 3 binary, 4 number).
struct RegBackupEntry {
    QString section;
    QString entry;
    quint32 type = 1;
    QString text;
    qint32 number = 0;
    QByteArray data;

    bool operator==(const RegBackupEntry& other) const;
};

// The profile as a flat list of typed values, and the file "Registry.BIN" that holds such a list:
// the profile root's sections (immediate subkeys) with their values, then the root's own values.
// Deeper keys and sections whose names start with "ScheduleType" are not part of it.
//
// A file is read and checked as a whole before anything of it is used, and a restore replaces
// the profile in one transaction: a file that is damaged, cut short or hostile leaves the
// profile exactly as it was, and no count or length in it makes the reader allocate more than
// the file holds.
class CRegBackup {
public:
    // No settings file comes near this; a larger one is refused before it is read.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;

    explicit CRegBackup(AppProfile& profile, UserMessages::Handler messages = UserMessages::defaultSink());

    // Captures the profile at `keyPath` ("Software\BrambleWare\Marshfield") and writes it to
    // `fileName`. 0 on failure (the reason has been shown), else non-zero.
    int SaveKeyToFile(const QString& keyPath, const QString& fileName);
    // Captures the profile at `keyPath` into entries() without writing a file. False when the
    // profile cannot be read.
    bool CaptureKey(const QString& keyPath);
    // Reads `fileName` and replaces the whole profile with its values. 0 on failure; the profile
    // is then untouched.
    int RestoreFromFile(const QString& fileName);
    int WriteBackupFile(const QString& fileName);
    int ReadBackupFile(const QString& fileName);
    // Reads one value through the profile and appends it; a type other than 1, 3 and 4 is shown
    // as unsupported and left out.
    void CaptureValue(const QString& section, const QString& entry, quint32 type);

    const std::vector<RegBackupEntry>& entries() const { return m_entries; }

    // The file format on its own.
    static QByteArray Encode(const std::vector<RegBackupEntry>& entries);
    // Nothing, with the reason in `error`, when the bytes are not a whole, correct file.
    static std::optional<std::vector<RegBackupEntry>> Decode(const QByteArray& bytes, QString* error);

private:
    void capture(const QString& section, const QString& entry, const RegistryValue& value);
    void captureSection(const QString& section, const std::map<QString, quint32>& names);

    AppProfile& m_profile;
    UserMessages::Handler m_messages;
    std::vector<RegBackupEntry> m_entries;
};
