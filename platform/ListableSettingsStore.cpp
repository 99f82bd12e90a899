#include "ListableSettingsStore.h"

#include "platform/KeyTree.h"
#include "platform/UserMessages.h"

namespace {
// Longer names cannot be fetched by the enumerations; such a value is skipped.
constexpr qsizetype kMaxNameLength = 1023;
} // namespace

bool ListableSettingsStore::fail()
{
    UserMessages::show(MessageIcon::Warning, tree().lastError());
    return false;
}

bool ListableSettingsStore::EnumSubKeys(QStringList& names)
{
    names.clear();
    if (!isOpen())
        return false;
    const std::optional<QStringList> keys = tree().subKeys(openPath());
    if (!keys)
        return fail();
    for (const QString& name : *keys) {
        if (name.size() <= kMaxNameLength)
            names.append(name);
    }
    return true;
}

bool ListableSettingsStore::EnumValues(std::map<QString, quint32>& values)
{
    values.clear();
    if (!isOpen())
        return false;
    const std::optional<KeyTree::ValueList> list = tree().values(openPath());
    if (!list)
        return fail();
    // QString's operator< compares UTF-16 code units, which is the order callers rely on.
    for (const auto& [name, type] : *list) {
        if (name.size() <= kMaxNameLength)
            values.emplace(name, type);
    }
    return true;
}
