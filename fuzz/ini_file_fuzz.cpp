// Feeds arbitrary bytes to the reader of the machine-wide settings file.

#include "platform/IniFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const IniFile ini = IniFile::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (const QString& section : ini.sections()) {
        for (const auto& [key, value] : ini.entries(section))
            (void)ini.value(section, key);
    }
    return 0;
}
