#pragma once

#include <QString>

// The C library's text for an error number (what strerror gives), in the user's language when
// the system has it.
QString systemErrorText(int errorNumber);
