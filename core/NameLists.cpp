/*
 * Reads name lists from CSV files, works out what importing them would add, applies and stores the
 * result, and turns the rota's lists back into CSV rows. An import goes ReadFile, then PlanNames
 * or PlanGroups, which only build a plan and fail as a whole on any faulty row, then ApplyNames
 * with SaveNames or ApplyGroups. Export goes NameRows or GroupRows, then WriteFile. Names are
 * compared through one key, so the same name in another case counts as a repeat in both plans.
 */
#include "NameLists.h"

#include "AppProfile.h"
#include "ListChoice.h"
#include "ScheduleDocument.h"

#include "platform/AtomicFile.h"
#include "platform/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("NameLists", text);
}

// The key under which the same name (IsSameName) is found only once.
QString sameNameKey(const QString& name)
{
    // Names that differ only in case share a key, so "ann" and "Ann" count as the same name.
    return TidyName(name).toCaseFolded();
}

bool startsWithAny(const QString& text, const QStringList& words)
{
    return std::any_of(words.begin(), words.end(), [&text](const QString& word) {
        // Empty words are skipped because every text starts with an empty string; an empty
        // translation would otherwise make any first row a header.
        return !word.isEmpty() && text.startsWith(word, Qt::CaseInsensitive);
    });
}

bool equalsAny(const QString& text, const QStringList& words)
{
    return std::any_of(words.begin(), words.end(),
                       [&text](const QString& word) { return text.compare(word, Qt::CaseInsensitive) == 0; });
}

bool isNamesHeader(const std::vector<CsvRow>& rows)
{
    // Both the English word and the translated one are accepted, compared without regard to case.
    return !rows.empty() &&
           equalsAny(rows.front().fields.value(0).trimmed(), {QStringLiteral("Name"), NameLists::nameHeader()});
}

// "Group" alone, or a first column starting with it beside a second that starts with "Family" or
// "Name": groups are often called "Group 1", and such a first row is data.
bool isGroupsHeader(const std::vector<CsvRow>& rows)
{
    if (rows.empty())
        return false;
    const QStringList header = NameLists::groupHeader();
    const QString first = rows.front().fields.value(0).trimmed();
    const QString second = rows.front().fields.value(1).trimmed();
    // Matches the English "Group" or the translated group header.
    if (equalsAny(first, {QStringLiteral("Group"), header[0]}))
        return true;
    // "Famil" matches both "Family" and "Families".
    return startsWithAny(first, {QStringLiteral("Group"), header[0]}) &&
           startsWithAny(second, {QStringLiteral("Famil"), QStringLiteral("Name"), header[1], NameLists::nameHeader()});
}

bool fail(CsvError* error, int line, const QString& message)
{
    if (error)
        *error = {line, message};
    return false;
}

// A field as the reader gave it: unquoted ones have lost their surrounding blanks already, and
// what a quoted one keeps is part of the name. Only blanks alone count as nothing.
QString field(const CsvRow& row, int index)
{
    const QString text = row.fields.value(index);
    return text.trimmed().isEmpty() ? QString() : text;
}

} // namespace

QString NameLists::nameHeader()
{
    return tr("Name");
}

QStringList NameLists::groupHeader()
{
    return {tr("Group"), tr("Family"), tr("Overseer"), tr("Assistant")};
}

std::optional<NameLists::NamesPlan> NameLists::PlanNames(const std::vector<CsvRow>& rows, const QStringList& existing,
                                                         CsvError* error)
{
    NamesPlan plan;
    QSet<QString> known;
    for (const QString& name : existing)
        known.insert(sameNameKey(name));
    // A header row is skipped; any other first row is data.
    const size_t first = isNamesHeader(rows) ? 1 : 0;
    for (size_t i = first; i < rows.size(); ++i) {
        // Kept as every name is: without surrounding blanks, even those a quoted field held.
        const QString name = TidyName(field(rows[i], 0));
        if (name.isEmpty()) {
            fail(error, rows[i].line, tr("Line %1 has no name in its first column.").arg(rows[i].line));
            return std::nullopt;
        }
        // Names already seen, in `existing` or earlier in the file, are counted and left out; a
        // name added here goes into `known`, so a repeat later in the file is skipped too.
        if (known.contains(sameNameKey(name))) {
            ++plan.skipped;
            continue;
        }
        known.insert(sameNameKey(name));
        plan.added.append(name);
    }
    // Checked once all rows are read: 990 existing names and 11 new ones make 1001 and fail, and
    // then nothing is added.
    if (existing.size() + plan.added.size() > MaxListEntries) {
        fail(error, 0, tr("The list would hold more than %1 names.").arg(MaxListEntries));
        return std::nullopt;
    }
    return plan;
}

std::optional<NameLists::GroupsPlan> NameLists::PlanGroups(const std::vector<CsvRow>& rows, const ShepherdingRota& rota,
                                                           CsvError* error)
{
    GroupsPlan plan;
    // Families per group, existing ones first, to find repeats.
    std::map<QString, QSet<QString>> known;
    // Where each new group is in plan.newGroups, so later rows of that group add to the same
    // entry.
    std::map<QString, size_t> newGroupIndex;
    // Where each existing group's added families are in plan.addedTo, which keeps the groups in
    // the order the file first names them.
    std::map<QString, size_t> addedToIndex;
    const size_t first = isGroupsHeader(rows) ? 1 : 0;
    for (size_t i = first; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        // Stored as every name is: without surrounding blanks, even those a quoted field held.
        const QString group = TidyName(field(row, 0));
        const QString family = TidyName(field(row, 1));
        const QString overseer = TidyName(field(row, 2));
        const QString assistant = TidyName(field(row, 3));
        if (group.isEmpty()) {
            fail(error, row.line, tr("Line %1 names no field service group.").arg(row.line));
            return std::nullopt;
        }
        // A row needs at least a family or a leader; one with only leaders just names its group.
        if (family.isEmpty() && overseer.isEmpty() && assistant.isEmpty()) {
            fail(error, row.line, tr("Line %1 names no family.").arg(row.line));
            return std::nullopt;
        }

        const FieldServiceGroup* existing = rota.group(group);
        // The first row of a group sets up its family set: an existing group brings its own
        // families; a new group is made here with this row's overseer and assistant, and leaders
        // on its later rows are ignored.
        if (!known.count(group)) {
            QSet<QString>& families = known[group];
            if (existing) {
                for (const FamilyEntry& entry : existing->families)
                    families.insert(sameNameKey(entry.name));
            } else {
                // Counted before the group is added: with 99 groups in the rota the first new
                // group is allowed (99 + 0) and a second fails (99 + 1 reaches 100), so the rota
                // never exceeds 100 groups.
                if (rota.groups().size() + plan.newGroups.size() >= static_cast<size_t>(MaxGroups)) {
                    fail(error, row.line,
                         tr("Line %1 would make more than %2 field service groups.").arg(row.line).arg(MaxGroups));
                    return std::nullopt;
                }
                FieldServiceGroup made;
                made.name = group;
                made.overseer = overseer;
                made.assistant = assistant;
                newGroupIndex[group] = plan.newGroups.size();
                plan.newGroups.push_back(std::move(made));
            }
        }
        if (family.isEmpty())
            continue;
        QSet<QString>& families = known[group];
        if (families.contains(sameNameKey(family))) {
            ++plan.skipped;
            continue;
        }
        // The set also holds the group's existing families, so the limit covers the group as it
        // would be after the import.
        if (families.size() >= MaxListEntries) {
            fail(error, row.line,
                 tr("Line %1 would give the group %2 more than %3 families.")
                     .arg(row.line)
                     .arg(group)
                     .arg(MaxListEntries));
            return std::nullopt;
        }
        families.insert(sameNameKey(family));
        ++plan.addedFamilies;
        if (existing) {
            if (!addedToIndex.count(group)) {
                addedToIndex[group] = plan.addedTo.size();
                plan.addedTo.emplace_back(group, QStringList());
            }
            plan.addedTo[addedToIndex[group]].second.append(family);
        } else {
            // A family new to a new group goes into it needing a visit and without a shepherd.
            plan.newGroups[newGroupIndex[group]].families.push_back({family, QString(), true});
        }
    }
    return plan;
}

void NameLists::ApplyGroups(ShepherdingRota& rota, const GroupsPlan& plan)
{
    // New groups are added before families are appended to existing ones; the plan never appends
    // to a group it is making.
    for (const FieldServiceGroup& group : plan.newGroups)
        rota.addGroup(group);
    for (const auto& [group, families] : plan.addedTo)
        rota.appendFamilies(group, families);
}

void NameLists::ApplyNames(ElderlyInfirmRota& rota, bool elders, const NamesPlan& plan)
{
    for (const QString& name : plan.added) {
        if (elders)
            rota.addElder(name);
        else
            rota.addPublisher(name);
    }
}

bool NameLists::SaveNames(const ElderlyInfirmRota& rota, bool elders, AppProfile& profile)
{
    // Elders and publishers are stored by different calls of the rota, in the way the page stores
    // a change to each list.
    return elders ? rota.SaveElderlyInfirmRota(profile, true, false) : rota.SavePublisherChange(profile);
}

std::optional<std::vector<CsvRow>> NameLists::ReadFile(const QString& path, CsvError* error)
{
    // Far beyond any congregation's lists; a larger file is something else.
    constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
    // The path as shown to the user, with the platform's separators.
    const QString shown = QDir::toNativeSeparators(path);
    // Opened without blocking and looked at before reading: a FIFO would wait for a writer
    // forever, and a device may never end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(error, 0,
             WithReason(tr("%1 cannot be read. Check that the file is there and that you may read it.").arg(shown),
                        systemErrorText(errno)));
        return std::nullopt;
    }
    // A failing fstat is reported with the same message as a file that is not a regular one.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(error, 0, tr("%1 is a folder, a pipe or a device, not a file of names.").arg(shown));
        return std::nullopt;
    }
    QFile file;
    // Once open, the QFile owns the descriptor and closes it; only when opening fails is it closed
    // here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(error, 0,
             WithReason(tr("%1 cannot be read. Check that the file is there and that you may read it.").arg(shown),
                        file.errorString()));
        return std::nullopt;
    }
    // One byte more than allowed tells a file that is too large, without reading all of it.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        fail(error, 0, tr("%1 is too large to be a name list.").arg(shown));
        return std::nullopt;
    }
    // The size check leaves only text that still has to pass as CSV; ReadCsv reports its own
    // faults through `error`.
    return ReadCsv(bytes, error);
}

bool NameLists::WriteFile(const QString& path, const std::vector<QStringList>& rows, QString* error)
{
    const AtomicWriteResult written = writeFileAtomically(path, WriteCsv(rows));
    // The error text is built only when a caller asked for it; the result is the same either way.
    if (!written.ok() && error)
        *error = FileWriteFailureText(path, written.errorNumber);
    return written.ok();
}

std::vector<QStringList> NameLists::NameRows(const QStringList& names)
{
    // The header goes first, so reading the file back skips it as a header row.
    std::vector<QStringList> rows{{nameHeader()}};
    for (const QString& name : names)
        rows.push_back({name});
    return rows;
}

std::vector<QStringList> NameLists::GroupRows(const ShepherdingRota& rota)
{
    std::vector<QStringList> rows{groupHeader()};
    for (const auto& [name, group] : rota.groups()) {
        for (const FamilyEntry& family : group.families)
            rows.push_back({name, family.name, group.overseer, group.assistant});
        // A group without families still has its name and leaders to keep.
        if (group.families.empty() && !(group.overseer.isEmpty() && group.assistant.isEmpty()))
            rows.push_back({name, QString(), group.overseer, group.assistant});
    }
    return rows;
}
