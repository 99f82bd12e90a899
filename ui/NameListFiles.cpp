/*
 * Carries Import Names and Export Names through the program's prompts. open asks for a CSV file
 * through Prompts::current() and hands it to NameLists::ReadFile, and save asks where to write and
 * hands the rows to NameLists::WriteFile; each reports its own failure to the user instead of
 * returning it. askElders and the two confirm functions sit between reading and storing: the
 * caller asks which list the names belong to, then shows the summary of a NamesPlan or GroupsPlan
 * before anything changes. Every dialog goes through Prompts, so a test that installs its own
 * prompts can answer all of them.
 */
#include "NameListFiles.h"

#include "Prompts.h"

#include "core/NameLists.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Translates under the "NameListFiles" context, so these free functions outside any QObject still
// share one translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("NameListFiles", text);
}

QString csvFilter()
{
    return QCoreApplication::translate("NameListFiles", "CSV Files (*.csv *.CSV)");
}

// Shared by both confirmations. With nothing to add, the summary is only shown with an Ok button
// and false comes back, so the caller stores nothing. Otherwise Cancel, or closing the box, also
// gives false.
bool confirm(QWidget* parent, const QString& summary, bool somethingToAdd)
{
    if (!somethingToAdd) {
        Prompts::tell(parent, Prompts::Icon::Information, summary);
        return false;
    }
    return Prompts::current().message(parent, Prompts::Icon::Question, summary, Prompts::Buttons::OkCancel) ==
           Prompts::Answer::Ok;
}

} // namespace

std::optional<std::vector<CsvRow>> NameListFiles::open(QWidget* parent)
{
    const std::optional<QString> file =
        Prompts::current().openFile(parent, tr("Import Names"), csvFilter(), QStringLiteral("csv"), QString());
    if (!file)
        return std::nullopt;
    CsvError error;
    // On failure ReadFile fills error, and its message goes to refuse. The empty optional is
    // returned either way, so a caller only checks whether there are rows.
    std::optional<std::vector<CsvRow>> rows = NameLists::ReadFile(*file, &error);
    if (!rows)
        refuse(parent, error.message);
    return rows;
}

void NameListFiles::refuse(QWidget* parent, const QString& message)
{
    Prompts::tell(parent, Prompts::Icon::Warning, tr("%1\n\nNothing was imported.").arg(message));
}

void NameListFiles::save(QWidget* parent, const std::vector<QStringList>& rows)
{
    const std::optional<QString> file =
        Prompts::current().saveFile(parent, tr("Export Names"), csvFilter(), QStringLiteral("csv"), true, QString());
    if (!file)
        return;
    QString error;
    if (NameLists::WriteFile(*file, rows, &error))
        Prompts::tell(parent, Prompts::Icon::Information,
                      tr("The names were saved to %1.").arg(QDir::toNativeSeparators(*file)));
    else
        Prompts::tell(parent, Prompts::Icon::Error, error);
}

std::optional<bool> NameListFiles::askElders(QWidget* parent, bool importing)
{
    const std::optional<int> choice = Prompts::current().choose(
        parent,
        importing ? tr("Are the names to import publishers or elders?") : tr("Which names do you want to export?"),
        {tr("&Publishers"), tr("&Elders")});
    if (!choice)
        return std::nullopt;
    // Indices follow the order of the buttons: 0 is Publishers and 1 is Elders, so clicking Elders
    // gives 1 and the result is true.
    return *choice == 1;
}

bool NameListFiles::confirmNames(QWidget* parent, bool elders, const NameLists::NamesPlan& plan)
{
    const QString added = elders ? tr("Elders to add: %1") : tr("Publishers to add: %1");
    // For example, 3 elders to add and 2 skipped show "Elders to add: 3", then "Already in the
    // list, skipped: 2", with Ok and Cancel. With 0 to add, the same text is shown as information
    // only.
    return confirm(parent,
                   added.arg(plan.added.size()) + QLatin1Char('\n') +
                       tr("Already in the list, skipped: %1").arg(plan.skipped),
                   !plan.added.isEmpty());
}

bool NameListFiles::confirmGroups(QWidget* parent, const NameLists::GroupsPlan& plan)
{
    return confirm(parent,
                   tr("New field service groups: %1").arg(plan.newGroups.size()) + QLatin1Char('\n') +
                       tr("Families to add: %1").arg(plan.addedFamilies) + QLatin1Char('\n') +
                       tr("Already in their group, skipped: %1").arg(plan.skipped),
                   !plan.newGroups.empty() || plan.addedFamilies > 0);
}
