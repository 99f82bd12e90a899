/*
 * Keeps the process's two trees in function-local statics. The user tree sits behind a unique_ptr,
 * so setUserTreeFile() can replace it and destroy the old one.
 */
#include "Registry.h"

#include <memory>

namespace {

std::unique_ptr<SqliteKeyTree>& userTree()
{
    static std::unique_ptr<SqliteKeyTree> tree = std::make_unique<SqliteKeyTree>(QString());
    return tree;
}

} // namespace

namespace Registry {

SqliteKeyTree& user()
{
    return *userTree();
}

KeyTree& machine()
{
    static IniKeyTree tree;
    return tree;
}

void setUserTreeFile(const QString& file)
{
    userTree() = std::make_unique<SqliteKeyTree>(file);
}

} // namespace Registry
