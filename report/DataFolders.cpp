/*
 * Builds the user data folder under the data home and finds the common one: the first existing
 * Marshfield folder along the data directories, else the program's own.
 */
#include "DataFolders.h"

#include "platform/KnownFolders.h"

#include <QFileInfo>

QString GetUserDataFolder()
{
    return KnownFolders::dataHome() + QStringLiteral("/Marshfield/");
}

QString GetCommonDataFolder()
{
    for (const QString& dir : KnownFolders::dataDirs()) {
        const QString candidate = dir + QStringLiteral("/Marshfield/");
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return KnownFolders::programDataFolder();
}
