#pragma once

#include "IniKeyTree.h"
#include "SqliteKeyTree.h"

// The two trees of the process: the user tree (read and write) and the machine tree (read only).
namespace Registry {

// The user tree's file; the tree has no file until setUserTreeFile() has run.
SqliteKeyTree& user();
KeyTree& machine();

// Closes the current user tree and uses the given file from now on.
void setUserTreeFile(const QString& file);

} // namespace Registry
