#pragma once

#include "update/UpdateSite.h"

class AppProfile;
class QWidget;

// Help > Check for Update: asks the update site, offers a newer version, downloads it in the
// File Download dialog, checks its signature and version and opens the package with the
// desktop's installer. The site is asked on a worker thread: meanwhile the window keeps painting
// but takes no input, the wait cursor shows, and closing the window stops the check. True when
// the program should close: the installer was started, or the window was closed during the check.
bool CheckForUpdate(QWidget* mainWindow, AppProfile& profile);
// The same with the settings given rather than read from the machine-wide settings.
bool CheckForUpdate(QWidget* mainWindow, const UpdateSite::Settings& settings);
