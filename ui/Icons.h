#pragma once

#include <QIcon>

// The program's pictures, each rendered for every size it is shown at.
namespace Icons {

// For title bars and task switchers.
QIcon application();
// For the About box: 64 pixels and twice that.
QIcon applicationPicture();
QIcon importTemplate();

// The Shepherding tree's pictures, by their number: 0 blank, 1 an empty check box, 2 a ticked
// one, 3 a house, 4 a person, 5 a person with a plus sign, 6 a greyed person in a frame.
enum TreeImage { Blank, Unticked, Ticked, House, Person, PersonPlus, Group };
QIcon treeImage(TreeImage image);

} // namespace Icons
