#pragma once

#include "platform/ErrorLog.h"

#include <QByteArray>
#include <QString>

class AppProfile;

// Where updates come from and whose signature they must carry. The machine-wide settings may name
// another site ("Options"/"UpdateSiteRoot") and another key ("Options"/"UpdatePublicKey", the 32
// raw bytes of an Ed25519 public key in base64) for a distributor who builds and signs packages
// of their own; otherwise the maker's site and release key are used.
namespace UpdateSite {

inline const QString DefaultRoot = QStringLiteral("https://updates.marshfield.example.org/");
// The public half of the maker's release key (the private half never leaves the maker).
inline const QByteArray ReleasePublicKey = QByteArrayLiteral("wJSEFNDwGWBm1akkvMM9n26vG6P3GC8/Tw49sZMsfFc=");

inline const QString VersionFile = QStringLiteral("version_marshfield.ini");
inline const QString InstallerPath = QStringLiteral("/downloads/MarshfieldSetup.deb");
inline const QString SignatureSuffix = QStringLiteral(".sig");
inline const QString InstallerFileName = QStringLiteral("MarshfieldSetup.deb");
inline const QString DownloadFolderName = QStringLiteral("AutoUpdate");
inline const QString ErrorLogName = ErrorLog::FileName;

// The site's root address, ending in "/".
QString Root(const AppProfile& profile);
// The raw public key that installers must be signed with.
QByteArray PublicKey(const AppProfile& profile);

} // namespace UpdateSite
