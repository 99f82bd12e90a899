// Feeds arbitrary bytes to the reader of the update site's version file: whatever a site or
// someone between it and the user sends must give an offer or nothing, never harm.

#include "core/ResourceSource.h"
#include "update/UpdateCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<UpdateOffer> offer = ReadVersionFile(file, QStringLiteral("DEU")))
        (void)ReadVersionNumber(offer->latestText);
    return 0;
}
