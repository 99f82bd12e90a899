#pragma once

#include <QStringList>

#include <vector>

// Qt's own dialogs as the program opens them, and every text a user can see in them: window
// titles, labels, buttons, actions and their tooltips, combo items, tabs and header texts.
namespace QtDialogTexts {

struct Dialog {
    const char* name;
    // Opens the dialog offscreen, visits each of its pages and lists the texts.
    QStringList (*collect)();
    // Qt's translation contexts of the texts the dialog shows.
    std::vector<const char*> contexts;
};

const std::vector<Dialog>& dialogs();

} // namespace QtDialogTexts
