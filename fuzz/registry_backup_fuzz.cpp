// Feeds arbitrary bytes to the reader of "Registry.BIN": it must reject or accept them without
// crashing, leaking or reading out of bounds, and what it accepts must be written back the same.

#include "backup/CRegBackup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto entries = CRegBackup::Decode(bytes, nullptr);
    if (entries) {
        const auto again = CRegBackup::Decode(CRegBackup::Encode(*entries), nullptr);
        if (!again || *again != *entries)
            std::abort();
    }
    return 0;
}
