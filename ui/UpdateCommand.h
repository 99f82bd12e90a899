#pragma once

class AppProfile;
class QWidget;

// Help > Check for Update: asks the maker's site, offers a newer version, downloads it in the
// File Download dialog, checks its signature and opens the package with the desktop's installer.
// True when the installer was started and the program should close.
bool CheckForUpdate(QWidget* mainWindow, AppProfile& profile);
