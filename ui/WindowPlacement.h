#pragma once

#include <QString>

class AppProfile;
class QWidget;

// Remembers where a window was: its normal rectangle relative to its monitor's work area and
// whether it was maximised, in the profile section named after the window.
void SaveWindowPlacement(AppProfile& profile, const QString& section, const QWidget* window);
// Puts the window back where it was, on the monitor nearest to it, inside that monitor's work
// area; with applyShowCmd it is also maximised (or minimised) as it was. Without a complete
// stored rectangle the window stays where the system puts it.
void RestoreWindowPlacement(const AppProfile& profile, const QString& section, QWidget* window, bool applyShowCmd);
// Keeps a window within the available area of the screen it is on: a minimum size its layout
// asks for is lowered to that area, and the window is made no larger than it and moved inside.
void FitWindowToScreen(QWidget* window);
