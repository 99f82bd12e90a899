/*
 * Builds the update Settings from the Options section of the machine-wide profile. Each entry is
 * trimmed, and an empty entry falls back to its built-in default.
 */
#include "UpdateSite.h"

#include "core/AppProfile.h"

namespace UpdateSite {

namespace {

QString root(const AppProfile& profile)
{
    QString root = profile.GetMachineProfileString(OptionsSection, RootEntry).trimmed();
    if (root.isEmpty())
        root = DefaultRoot;
    // Paths are later appended to the root, so a root without a trailing slash gains one.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

QByteArray publicKey(const AppProfile& profile)
{
    const QString configured = profile.GetMachineProfileString(OptionsSection, PublicKeyEntry).trimmed();
    // Any invalid base64 character aborts the decoding, which gives an empty key; the key's length
    // is not checked here.
    const QByteArray::FromBase64Result key = QByteArray::fromBase64Encoding(
        configured.isEmpty() ? ReleasePublicKey : configured.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return key ? *key : QByteArray();
}

qint64 maxPackageBytes(const AppProfile& profile)
{
    const QString configured = profile.GetMachineProfileString(OptionsSection, MaxPackageBytesEntry).trimmed();
    if (configured.isEmpty())
        return DefaultMaxPackageBytes;
    bool ok = false;
    const qint64 bytes = configured.toLongLong(&ok);
    // A non-number, zero or a negative value gives 0, so "abc" or "-5" becomes 0 while "1048576"
    // stays 1048576.
    return ok && bytes > 0 ? bytes : 0;
}

} // namespace

Settings Read(const AppProfile& profile)
{
    Settings settings;
    settings.root = root(profile);
    settings.publicKey = publicKey(profile);
    settings.maxPackageBytes = maxPackageBytes(profile);
    return settings;
}

} // namespace UpdateSite
