/*
 * The factory functions fill only the member that matches the type, and equality compares only
 * that member, so leftovers in the other members are ignored.
 */
#include "RegistryValue.h"

RegistryValue RegistryValue::fromInt(qint32 value)
{
    RegistryValue v;
    v.type = RegInteger;
    v.number = value;
    return v;
}

RegistryValue RegistryValue::fromText(const QString& value, quint32 type)
{
    RegistryValue v;
    v.type = type;
    v.text = value;
    return v;
}

RegistryValue RegistryValue::fromBytes(const QByteArray& value, quint32 type)
{
    RegistryValue v;
    v.type = type;
    v.bytes = value;
    return v;
}

bool RegistryValue::operator==(const RegistryValue& other) const
{
    if (type != other.type)
        return false;
    if (type == RegInteger)
        return number == other.number;
    // A RegText and a RegExpandText with the same string differ, because the type check above
    // comes first.
    if (isTextType(type))
        return text == other.text;
    return bytes == other.bytes;
}
