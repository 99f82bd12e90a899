#pragma once

#include "TemplateStyles.h"
#include "platform/FileError.h"

#include <QStringList>

#include <functional>
#include <optional>

// The default templates the installation provides, in the order they are installed.
QStringList DefaultTemplateFiles();

// Makes sure the user data folder holds the default templates: a missing one is copied from the
// common data folder, an older one is replaced by a strictly newer common one (a read-only copy
// included), a copy as new or newer is left alone. Copies keep the source's permissions and
// modification time. The first failure throws FileError; files handled before it stay.
void InstallDefaultTemplates();

// What to tell the user when the default templates cannot be installed at the start: what went
// wrong, in the interface language, what to do about it, and the system's own reason.
QString TemplateInstallationProblem(const FileError& error);

// Asks the user for files (name filter in Qt's form, default suffix); nothing when cancelled.
using ChooseFilesToOpen =
    std::function<std::optional<QStringList>(const QString& nameFilter, const QString& defaultSuffix)>;

// Lets the user pick template files (offered: "<prefix>*.xsl" and "<prefix>*.css") and copies
// each into the user data folder under its own file name, replacing a file of that name; a ".xsl"
// file whose name does not begin "<prefix>Schedule" (which the Style list reads) is stored as
// "<prefix>Schedule-<the rest of its name>". Every copied ".xsl" file (any case) whose title
// `styles` lacks, ignoring case, is appended to it.
// Returns false when the user cancelled. A failed copy throws FileError at once; the files
// before it are copied and listed.
bool ImportTemplates(const QString& prefix, ReportStyles& styles, const ChooseFilesToOpen& chooseFiles);
