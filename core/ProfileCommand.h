#pragma once

#include <QStringList>

class AppProfile;
class QTextStream;

// "marshfield profile ...": lists, reads, writes and deletes entries of the user profile.
// Returns the exit status: 0 done, 1 failed (with a message on `err`), 2 bad usage.
int runProfileCommand(const QStringList& arguments, AppProfile& profile, QTextStream& out, QTextStream& err);

QString profileCommandUsage();
