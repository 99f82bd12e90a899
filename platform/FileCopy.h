#pragma once

#include <QString>

// Copies a file's content, permissions and modification time to `target`, replacing what is
// there only once the copy is complete. A symbolic link is copied as the file it points to.
// Returns 0 or the errno of the step that failed.
int copyFileKeepingAttributes(const QString& source, const QString& target);

// Creates a folder and any missing folders above it. Returns 0 or the errno of the failure.
int makeFolderPath(const QString& folder);
