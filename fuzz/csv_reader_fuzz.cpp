// Feeds arbitrary bytes to the reader of imported name lists, and checks that whatever it reads
// survives being exported and imported again (control characters other than tab and line breaks
// come back as U+FFFD, as the writer puts them).

#include "core/CsvFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList asWritten(QStringList fields)
{
    for (QString& field : fields) {
        for (QChar& c : field) {
            if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n')
                c = QChar::ReplacementCharacter;
        }
    }
    return fields;
}

} // namespace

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
        if ((*again)[i].fields != asWritten(fields[i]))
            std::abort();
    }
    return 0;
}
