#pragma once

#include <QString>
#include <QStringList>

// The XDG base directories, read from the environment on every call so a test that points them
// at a temporary folder is obeyed at once. Relative values are ignored, as the XDG rules say.
namespace KnownFolders {

QString homeFolder();
QString configHome();
QStringList configDirs();
QString dataHome();
QStringList dataDirs();
// $XDG_RUNTIME_DIR when files can be created in it, else a private folder under the temporary
// folder (created on demand).
QString runtimeFolder();
// Folder of the running executable.
QString executableFolder();
// What is installed with the program: catalogs, the Arabic month names, help, default templates.
// <executable folder>/../share/Marshfield/, with a trailing "/"; the build tree has the same layout.
QString programDataFolder();

} // namespace KnownFolders
