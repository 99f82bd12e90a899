#pragma once

#include "CsvFile.h"
#include "ElderlyInfirmRota.h"
#include "ShepherdingRota.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class AppProfile;

// Name lists exchanged with spreadsheets as CSV: the elders or the publishers of the Elderly &
// Infirm rota (one name a row, in the first column), and the field service groups with their
// families (group, family, overseer, assistant). An import is worked out in full first, so that
// the user can see what it will do, and a file with a fault changes nothing.
namespace NameLists {

// The header words, in the interface language; the English ones are always recognised too.
QString nameHeader();
QStringList groupHeader(); // group, family, overseer, assistant

struct NamesPlan {
    QStringList added; // in the order of the file
    int skipped = 0;   // already in the list, or earlier in the file
};

// The names of the first column, without surrounding blanks, that `existing` lacks (IsSameName). A first
// row reading "Name" is a header. Fails, naming the line, on a row without a name in its first
// column, and when the list would grow beyond what the program keeps.
std::optional<NamesPlan> PlanNames(const std::vector<CsvRow>& rows, const QStringList& existing, CsvError* error);

struct GroupsPlan {
    std::vector<FieldServiceGroup> newGroups;             // with their families, in the order of the file
    std::vector<std::pair<QString, QStringList>> addedTo; // families for groups that exist
    int addedFamilies = 0;
    int skipped = 0; // families already in their group, or earlier in the file
};

// Each row: group, family, and optionally overseer and assistant. A group that does not exist is
// made, with the overseer and assistant of its first row; a row with an overseer or assistant but
// no family only names its group (Export writes a group without families so). Families are
// compared without regard to case within their group. A first row reading "Group", or whose first
// two fields start with "Group" and "Family" (or "Name"), is a header. Fails, naming the line, on a row without a group
// or without a family, and when a group or the number of groups would grow beyond what the program keeps.
std::optional<GroupsPlan> PlanGroups(const std::vector<CsvRow>& rows, const ShepherdingRota& rota, CsvError* error);
void ApplyGroups(ShepherdingRota& rota, const GroupsPlan& plan);

// The Elderly & Infirm list the names go into, then stored as the page stores a change to it.
void ApplyNames(ElderlyInfirmRota& rota, bool elders, const NamesPlan& plan);
bool SaveNames(const ElderlyInfirmRota& rota, bool elders, AppProfile& profile);

// A name list file read whole, or nothing with the reason (a file that cannot be read, is too
// large to be a name list, or is not CSV text).
std::optional<std::vector<CsvRow>> ReadFile(const QString& path, CsvError* error);
// Writes the rows so that the file is either the old one or the whole new one. False with the
// reason in `error`.
bool WriteFile(const QString& path, const std::vector<QStringList>& rows, QString* error);

// The lists as CSV rows, header first.
std::vector<QStringList> NameRows(const QStringList& names);
std::vector<QStringList> GroupRows(const ShepherdingRota& rota);

} // namespace NameLists
