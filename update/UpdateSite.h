#pragma once

#include "platform/ErrorLog.h"

#include <QByteArray>
#include <QString>

#include <chrono>

class AppProfile;

// Where updates come from, whose signature they must carry and how much of them is taken. The
// machine-wide settings may name another site ("Options"/"UpdateSiteRoot") and another key
// ("Options"/"UpdatePublicKey", the 32 raw bytes of an Ed25519 public key in base64) for a
// distributor who builds and signs packages of their own, and a largest package
// ("Options"/"UpdateMaxPackageBytes"); otherwise the maker's site and release key are used.
namespace UpdateSite {

inline const QString DefaultRoot = QStringLiteral("https://updates.marshfield.example.org/");
// The public half of the maker's release key (the private half never leaves the maker).
inline const QByteArray ReleasePublicKey = QByteArrayLiteral("wJSEFNDwGWBm1akkvMM9n26vG6P3GC8/Tw49sZMsfFc=");
inline constexpr qint64 DefaultMaxPackageBytes = qint64(512) * 1024 * 1024;

inline const QString OptionsSection = QStringLiteral("Options");
inline const QString RootEntry = QStringLiteral("UpdateSiteRoot");
inline const QString PublicKeyEntry = QStringLiteral("UpdatePublicKey");
inline const QString MaxPackageBytesEntry = QStringLiteral("UpdateMaxPackageBytes");

inline const QString VersionFile = QStringLiteral("version_marshfield.ini");
inline const QString InstallerPath = QStringLiteral("/downloads/MarshfieldSetup.deb");
inline const QString SignatureSuffix = QStringLiteral(".sig");
inline const QString InstallerFileName = QStringLiteral("MarshfieldSetup.deb");
inline const QString DownloadFolderName = QStringLiteral("AutoUpdate");
inline const QString ErrorLogName = ErrorLog::FileName;

// What an update check goes by.
struct Settings {
    QString root; // the site's root address, ending in "/"
    // The raw public key that packages must be signed with; empty when the setting is not a key.
    QByteArray publicKey;
    // The most a package may have; 0 when the setting is not a size.
    qint64 maxPackageBytes = DefaultMaxPackageBytes;
    // How long the version file and the signature may take, from the request to the last byte.
    std::chrono::milliseconds versionFileTimeLimit{30000};
    std::chrono::milliseconds signatureTimeLimit{30000};
};

// The settings as the machine-wide settings give them.
Settings Read(const AppProfile& profile);

} // namespace UpdateSite
