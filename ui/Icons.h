#pragma once

#include <QIcon>

// The program's pictures, each rendered for every size it is shown at.
namespace Icons {

QIcon application();
QIcon importTemplate();

} // namespace Icons
