#pragma once

#include <QString>

class KeyTree;

// One open key of the user tree or, when machine-wide, of the machine tree. A read-only store
// opens only a key that exists; a writable one creates it. The key is closed with the object.
class CSettingsStore {
public:
    CSettingsStore(bool machineWide, bool readOnly);
    virtual ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    // keyPath is below the tree's root, e.g. "Software\BrambleWare\Marshfield\Options".
    virtual bool Open(const QString& keyPath);
    virtual void Close();
    // Reads an integer value of the open key; `value` is left as it was on failure.
    virtual bool Read(const QString& valueName, int& value);
    // Deletes keyPath (below the root, not below the open key) with everything under it.
    virtual bool DeleteKey(const QString& keyPath);

protected:
    KeyTree& tree() const;
    bool isOpen() const { return m_open; }
    const QString& openPath() const { return m_path; }

private:
    bool m_machineWide;
    bool m_readOnly;
    bool m_open = false;
    QString m_path;
};
