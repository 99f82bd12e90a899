/*
 * Serves read-only settings keys from INI files in the configuration folders. Each query runs
 * locate, which maps a "Software\<Company>\<Application>\..." path to a freshly loaded file and a
 * section inside it. Values are typed by typedValue, and every write is refused with an error kept
 * for lastError.
 */
#include "IniKeyTree.h"

#include "KnownFolders.h"

#include <QFileInfo>

namespace {

RegistryValue typedValue(const QString& text)
{
    bool isNumber = false;
    // Decimal only: "011" is eleven, as people write it, and "0x0b" is text.
    const qint64 number = text.toLongLong(&isNumber, 10);
    // Accepts up to 4294967295 and keeps its bits: "4294967295" becomes -1, while "5000000000"
    // stays text.
    if (isNumber && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<quint32>::max())
        return RegistryValue::fromInt(static_cast<qint32>(static_cast<quint32>(number)));
    return RegistryValue::fromText(text);
}

} // namespace

std::optional<IniKeyTree::Location> IniKeyTree::locate(const QString& path)
{
    const QStringList parts = splitPath(path);
    if (parts.size() < 3 || parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0) {
        m_error = QStringLiteral("The machine-wide settings hold no key %1.").arg(path);
        return std::nullopt;
    }
    // "Software\A\B\Options" reads "A/B.conf" and section "Options".
    const QString relative = parts[1] + QLatin1Char('/') + parts[2] + QStringLiteral(".conf");
    // The first folder holding the file wins; a file that fails to load is an error, not a reason
    // to look further.
    for (const QString& dir : KnownFolders::configDirs()) {
        const QString file = dir + QLatin1Char('/') + relative;
        if (!QFileInfo::exists(file))
            continue;
        std::optional<IniFile> ini = IniFile::load(file, &m_error);
        if (!ini)
            return std::nullopt;
        // Deeper parts join back with '\', so "Software\A\B\X\Y" looks for section "X\Y"; the
        // application key itself uses section "".
        Location location{std::move(*ini), parts.mid(3).join(QLatin1Char('\\')), parts.size() == 3};
        // The application key exists whenever its file does, even when the file is empty.
        if (!location.isApplicationKey && !location.file.hasSection(location.section)) {
            m_error = QStringLiteral("The machine-wide settings hold no key %1.").arg(path);
            return std::nullopt;
        }
        return location;
    }
    m_error = QStringLiteral("There are no machine-wide settings.");
    return std::nullopt;
}

bool IniKeyTree::keyExists(const QString& path)
{
    return locate(path).has_value();
}

bool IniKeyTree::refuseWrite()
{
    m_error = QStringLiteral("The machine-wide settings are read-only.");
    return false;
}

bool IniKeyTree::createKey(const QString& path)
{
    // An existing key needs no writing, so createKey succeeds for it.
    return keyExists(path) || refuseWrite();
}

bool IniKeyTree::deleteKey(const QString&)
{
    return refuseWrite();
}

bool IniKeyTree::writeValue(const QString&, const QString&, const RegistryValue&)
{
    return refuseWrite();
}

std::optional<QStringList> IniKeyTree::subKeys(const QString& path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return std::nullopt;
    // Sections form a single level below the application key, so deeper keys have no subkeys.
    return location->isApplicationKey ? location->file.sections() : QStringList();
}

std::optional<KeyTree::ValueList> IniKeyTree::values(const QString& path)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return std::nullopt;
    ValueList list;
    // For the application key these are the lines before the first header.
    for (const auto& [key, text] : location->file.entries(location->section))
        list.emplace_back(key, typedValue(text).type);
    return list;
}

std::optional<RegistryValue> IniKeyTree::readValue(const QString& path, const QString& name)
{
    const std::optional<Location> location = locate(path);
    if (!location)
        return std::nullopt;
    const std::optional<QString> text = location->file.value(location->section, name);
    if (!text)
        return std::nullopt;
    return typedValue(*text);
}
