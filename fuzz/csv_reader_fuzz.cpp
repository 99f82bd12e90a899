// Feeds arbitrary bytes to the reader of imported name lists, and checks that whatever it reads
// survives being exported and imported again.

#include "core/CsvFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CsvError error;
    const std::optional<std::vector<CsvRow>> rows =
        ReadCsv(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &error);
    if (!rows) {
        if (error.line < 1 || !error.message.contains(QString::number(error.line)))
            std::abort();
        return 0;
    }
    std::vector<QStringList> fields;
    for (const CsvRow& row : *rows)
        fields.push_back(row.fields);
    const std::optional<std::vector<CsvRow>> again = ReadCsv(WriteCsv(fields), nullptr);
    if (!again || again->size() != fields.size())
        std::abort();
    for (size_t i = 0; i < fields.size(); ++i) {
        if ((*again)[i].fields != fields[i])
            std::abort();
    }
    return 0;
}
