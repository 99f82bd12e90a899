/*
 * Keeps one key path of the user or machine key tree as plain state: Open checks for the key or
 * creates it, Read takes integer values from it, and Close only forgets the path.
 */
#include "CSettingsStore.h"

#include "Registry.h"

CSettingsStore::CSettingsStore(bool machineWide, bool readOnly)
    : m_machineWide(machineWide)
    , m_readOnly(readOnly)
{}

CSettingsStore::~CSettingsStore() = default;

KeyTree& CSettingsStore::tree() const
{
    // The cast gives both branches the common type KeyTree&, and the tree is chosen anew on each
    // call.
    return m_machineWide ? Registry::machine() : static_cast<KeyTree&>(Registry::user());
}

bool CSettingsStore::Open(const QString& keyPath)
{
    // Closing first means a failed Open leaves the store closed rather than still at its previous
    // key.
    Close();
    const QString path = KeyTree::normalizedPath(keyPath);
    const bool opened = m_readOnly ? tree().keyExists(path) : tree().createKey(path);
    if (opened) {
        m_path = path;
        m_open = true;
    }
    return opened;
}

void CSettingsStore::Close()
{
    m_open = false;
    m_path.clear();
}

bool CSettingsStore::Read(const QString& valueName, int& value)
{
    if (!m_open)
        return false;
    const std::optional<RegistryValue> stored = tree().readValue(m_path, valueName);
    if (!stored || stored->type != RegInteger)
        return false;
    value = stored->number;
    return true;
}

bool CSettingsStore::DeleteKey(const QString& keyPath)
{
    if (m_readOnly)
        return false;
    return tree().deleteKey(keyPath);
}
