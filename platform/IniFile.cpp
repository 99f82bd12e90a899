/*
 * Reads an INI file into memory and answers lookups on it. load opens and checks the path, reads
 * at most the size recorded for it and hands the bytes to parse. parse decodes them and builds a
 * list of sections, each with its key and value pairs in file order, plus a hash from each
 * case-folded section name to its position in that list. Every lookup goes through findSection,
 * and section "" is always present at position 0.
 */
#include "IniFile.h"

#include <limits>

#include "SystemError.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Picks the encoding from a byte-order mark and drops the mark; bytes without a mark are read as
// UTF-8, so UTF-16 without a mark is not recognized.
QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

QString unquoted(const QString& value)
{
    // Strips one pair of enclosing quotes only; a lone '"' is left alone because both ends must be
    // distinct characters.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<IniFile> IniFile::load(const QString& path, QString* error)
{
    const auto fail = [error](const QString& reason) -> std::optional<IniFile> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    // Opened without blocking and checked before reading: a FIFO would wait for a writer forever
    // and /dev/zero would never end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(systemErrorText(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("%1 is not a regular file.").arg(path));
    }
    // Checked before allocating, so the buffer below never exceeds MaxFileSize bytes.
    if (info.st_size > MaxFileSize) {
        ::close(fd);
        return fail(QStringLiteral("%1 is larger than %2 bytes.").arg(path).arg(MaxFileSize));
    }
    QByteArray bytes;
    // Sized from fstat: a file that grew since then is read only up to its old size.
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        // A signal interrupting the read is not a failure; the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int readError = errno;
            ::close(fd);
            return fail(systemErrorText(readError));
        }
        if (got == 0)
            break; // the file shrank while it was read
        done += got;
    }
    ::close(fd);
    // Drops the unfilled tail when the file shrank, so parse sees only bytes actually read.
    bytes.truncate(done);
    return parse(bytes);
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile ini;
    // Section "" at index 0 gives lines before the first header a home, so current is never null.
    ini.m_sections.push_back(Section{});
    ini.m_sectionIndex.insert(QString(), 0);
    // Points into m_sections; a push_back can move the vector, so current is reassigned after
    // every header.
    Section* current = &ini.m_sections.back();
    const QString text = decode(bytes);
    for (QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        // Trimming also removes the '\r' of CRLF line ends.
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // Without ']' the rest of the line is the name: "[Options" gives "Options", and "[a]b"
            // gives "a".
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
            const QString folded = name.toCaseFolded();
            auto it = ini.m_sectionIndex.constFind(folded);
            // A repeated header, in any case, continues the earlier section, which keeps its first
            // spelling.
            if (it == ini.m_sectionIndex.constEnd()) {
                it = ini.m_sectionIndex.insert(folded, ini.m_sections.size());
                ini.m_sections.push_back(Section{name, {}});
            }
            current = &ini.m_sections[it.value()];
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines with no '=' or an empty key ("=x") are skipped.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        // Trimmed before unquoting, so quotes keep inner blanks: k = " a " gives " a ".
        const QString value = unquoted(line.mid(equals + 1).trimmed().toString());
        current->entries.emplace_back(key, value);
    }
    return ini;
}

const IniFile::Section* IniFile::findSection(const QString& section) const
{
    const auto it = m_sectionIndex.constFind(section.toCaseFolded());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

bool IniFile::hasSection(const QString& section) const
{
    const Section* s = findSection(section);
    // Section "" always exists in the index, so it counts only when it holds entries.
    return s && (!section.isEmpty() || !s->entries.empty());
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    // Of repeated keys the first one counts.
    for (const auto& [name, value] : s->entries) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& s : m_sections) {
        // The unnamed section, which also takes a "[]" header, is never listed.
        if (!s.name.isEmpty())
            names.append(s.name);
    }
    return names;
}

std::vector<std::pair<QString, QString>> IniFile::entries(const QString& section) const
{
    std::vector<std::pair<QString, QString>> result;
    if (const Section* s = findSection(section)) {
        // Case-folded names: of "Lang" and "lang" only the first entry is kept.
        QSet<QString> seen;
        for (const auto& entry : s->entries) {
            const QString folded = entry.first.toCaseFolded();
            if (!seen.contains(folded)) {
                seen.insert(folded);
                result.push_back(entry);
            }
        }
    }
    return result;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    for (const auto& entry : entries(section))
        names.append(entry.first);
    return names;
}

int IniFile::leadingInteger(const QString& value)
{
    qsizetype at = 0;
    while (at < value.size() && (value[at] == QLatin1Char(' ') || value[at] == QLatin1Char('\t')))
        ++at;
    bool negative = false;
    if (at < value.size() && (value[at] == QLatin1Char('-') || value[at] == QLatin1Char('+')))
        negative = value[at++] == QLatin1Char('-');
    qint64 number = 0;
    for (; at < value.size() && value[at] >= QLatin1Char('0') && value[at] <= QLatin1Char('9'); ++at) {
        // Checked after each digit, so the qint64 stays far from overflow: "99999999999" stops at
        // eleven digits' worth and clamps.
        number = number * 10 + (value[at].unicode() - u'0');
        if (number > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // " -12ab" gives -12; "-2147483648" clamps to the int minimum, which is the exact value.
    return static_cast<int>(negative ? -number : number);
}
