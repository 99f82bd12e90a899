#pragma once

#include <QString>

// Temporary files and folders that carry the id of the process that made them, so that a later
// run can tell what a killed process left behind from what another running one is still writing,
// and remove only the former.
namespace Temporaries {

// A name beside `target` for a file written before it takes the target's place:
// ".<name>.<pid>.<random>.tmp". Hidden, so a folder listing does not show it.
QString siblingName(const QString& target);

// Removes such files in `folder` whose process has ended, and what a library appended to their
// names while writing them (".tmp.XXXXXX").
void removeStale(const QString& folder);
// The same for the files beside `target` only, before a new one is written there.
void removeStaleBeside(const QString& target);

// A QTemporaryDir template for a private work folder of this process in `folder` (the temporary
// folder unless another is named, e.g. one on the same file system as the files it prepares), and
// the removal of such folders in `folder` whose process has ended.
QString workFolderTemplate(const QString& folder = QString());
void removeStaleWorkFolders(const QString& folder = QString());

// Files whose names cannot carry a process id (the preview's report files, "VRE1A2B.XML"): every
// run of the program counts itself among the running ones for as long as it lives, and such
// files matching `pattern` in `folder` are removed only by a run that finds itself the only one.
void joinRunningPrograms();
void removeIfAlone(const QString& folder, const QString& pattern);

} // namespace Temporaries
