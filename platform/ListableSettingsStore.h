#pragma once

#include "platform/CSettingsStore.h"

#include <QStringList>

#include <map>

// A settings store that can also list what its open key holds. Both lists show a warning with
// the reason and return false when the key cannot be read.
class ListableSettingsStore : public CSettingsStore {
public:
    using CSettingsStore::CSettingsStore;

    // Names of the open key's subkeys, in the store's own order.
    bool EnumSubKeys(QStringList& names);
    // The open key's own values by name, ordered by UTF-16 code unit (so "A" < "a" < "b").
    bool EnumValues(std::map<QString, quint32>& values);

private:
    bool fail();
};
