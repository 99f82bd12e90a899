#pragma once

#include <QString>

#include <optional>

// The version a Debian package gives itself in its control file ("23.0-1"), read with dpkg-deb.
// Nothing, with the reason in `error`, when the file is not a package, its version is not a
// Debian version, or dpkg-deb cannot be run; what the system or dpkg-deb said goes to `detail`.
std::optional<QString> ReadPackageVersion(const QString& package, QString* error, QString* detail = nullptr);

// A Debian version without its revision: "23.0-1" is "23.0", "23.0" stays "23.0".
QString WithoutDebianRevision(const QString& version);
