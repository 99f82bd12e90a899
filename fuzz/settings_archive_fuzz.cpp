// Feeds arbitrary files to the checks a restore makes of an archive before it extracts anything,
// and reads every entry the plan would extract.

#include "backup/SettingsArchive.h"
#include "platform/ZipArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("archive.zip"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    out.close();
    try {
        ZipArchive archive;
        archive.openReadOnly(file);
        std::vector<SettingsArchive::PlannedEntry> plan;
        QString problem;
        if (SettingsArchive::PlanRestore(archive, plan, &problem)) {
            for (const SettingsArchive::PlannedEntry& entry : plan)
                archive.read(entry.index, ZipArchive::MaxEntrySize);
        }
    } catch (const ZipError&) {
    }
    return 0;
}
