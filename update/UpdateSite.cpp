#include "UpdateSite.h"

#include "core/AppProfile.h"

namespace {
const QString kOptions = QStringLiteral("Options");
}

namespace UpdateSite {

QString Root(const AppProfile& profile)
{
    QString root = profile.GetMachineProfileString(kOptions, QStringLiteral("UpdateSiteRoot")).trimmed();
    if (root.isEmpty())
        root = DefaultRoot;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

QByteArray PublicKey(const AppProfile& profile)
{
    const QString configured = profile.GetMachineProfileString(kOptions, QStringLiteral("UpdatePublicKey")).trimmed();
    return QByteArray::fromBase64(configured.isEmpty() ? ReleasePublicKey : configured.toLatin1());
}

} // namespace UpdateSite
