#pragma once

#include "core/CsvFile.h"
#include "core/NameLists.h"

#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

// The files of Import Names and Export Names, asked for and read or written with the program's
// prompts. Each tells the user what went wrong itself.
namespace NameListFiles {

// Asks for a CSV file and reads it; nothing when cancelled or when the file cannot be used.
std::optional<std::vector<CsvRow>> open(QWidget* parent);

// Tells the user why a file's names cannot be imported (`message` names the line); nothing was stored.
void refuse(QWidget* parent, const QString& message);

// Asks where to write the rows, then writes them.
void save(QWidget* parent, const std::vector<QStringList>& rows);

// Whether the Elderly & Infirm names are the elders (true) or the publishers; nothing when cancelled.
std::optional<bool> askElders(QWidget* parent, bool importing);

// Shows what an import will add and skip. True when the user goes ahead; when there is nothing
// to add, the summary is only shown, and the answer is false.
bool confirmNames(QWidget* parent, bool elders, const NameLists::NamesPlan& plan);
bool confirmGroups(QWidget* parent, const NameLists::GroupsPlan& plan);

} // namespace NameListFiles
