#pragma once

#include <QString>

// A path in `folder` (which ends with "/") that names no existing file at the moment of the
// call: `prefix`, up to four hexadecimal digits, "." and `extension` ("VRE1A2B.XML"). The name is
// reserved by creating "<prefix><digits>.tmp" exclusively and removed again at once. Empty when
// no file can be created in the folder.
QString MakeTempFilePath(const QString& folder, const QString& prefix, const QString& extension);
