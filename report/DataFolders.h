#pragma once

#include <QString>

// Where the program keeps its files. Both paths end with "/"; looking them up creates nothing.
//
// The user data folder holds the report templates, the temporary report files and backup work:
// $XDG_DATA_HOME/Marshfield/. The common data folder holds what the installation provides (the
// default templates): the first <dir>/Marshfield/ along $XDG_DATA_DIRS that exists, else the
// program's own <executable folder>/../share/Marshfield/.
QString GetUserDataFolder();
QString GetCommonDataFolder();
