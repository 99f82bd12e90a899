#pragma once

#include "RegistryValue.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// A registry-shaped tree: keys addressed by backslash-separated paths below the tree's root,
// each holding named, typed values and subkeys. Names are matched exactly (case matters).
// Empty path components are ignored, so "A\B\" and "A\B" are the same key.
class KeyTree {
public:
    using ValueList = std::vector<std::pair<QString, quint32>>;

    virtual ~KeyTree() = default;

    virtual bool keyExists(const QString& path) = 0;
    // Creates the key and every missing key above it.
    virtual bool createKey(const QString& path) = 0;
    // Deletes the key with everything below it; false when it did not exist or could not go.
    virtual bool deleteKey(const QString& path) = 0;
    // Names of the key's immediate subkeys; nothing when the key is missing or unreadable.
    virtual std::optional<QStringList> subKeys(const QString& path) = 0;
    // Names and types of the key's own values, in no particular order.
    virtual std::optional<ValueList> values(const QString& path) = 0;
    // Nothing when the key or value is missing or cannot be read.
    virtual std::optional<RegistryValue> readValue(const QString& path, const QString& name) = 0;
    // Creates the key when it is missing and replaces a value of that name, whatever its type.
    virtual bool writeValue(const QString& path, const QString& name, const RegistryValue& value) = 0;
    // Readable description of the latest failure.
    virtual QString lastError() const = 0;

    static QStringList splitPath(const QString& path);
    static QString normalizedPath(const QString& path);
};
