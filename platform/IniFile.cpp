#include "IniFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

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
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<IniFile> IniFile::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return parse(file.readAll());
}

IniFile IniFile::parse(const QByteArray& bytes)
{
    IniFile ini;
    ini.m_sections.push_back(Section{});
    Section* current = &ini.m_sections.back();
    const QString text = decode(bytes);
    for (QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
            const qsizetype index = ini.sectionIndex(name);
            if (index < 0) {
                ini.m_sections.push_back(Section{name, {}});
                current = &ini.m_sections.back();
            } else {
                current = &ini.m_sections[static_cast<size_t>(index)];
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        const QString value = unquoted(line.mid(equals + 1).trimmed().toString());
        current->entries.emplace_back(key, value);
    }
    return ini;
}

qsizetype IniFile::sectionIndex(const QString& section) const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name.compare(section, Qt::CaseInsensitive) == 0)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

const IniFile::Section* IniFile::findSection(const QString& section) const
{
    const qsizetype index = sectionIndex(section);
    return index < 0 ? nullptr : &m_sections[static_cast<size_t>(index)];
}

bool IniFile::hasSection(const QString& section) const
{
    const Section* s = findSection(section);
    return s && (!section.isEmpty() || !s->entries.empty());
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    // The first of repeated keys wins, as with GetPrivateProfileString.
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
        if (!s.name.isEmpty())
            names.append(s.name);
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section)) {
        for (const auto& entry : s->entries) {
            if (!names.contains(entry.first, Qt::CaseInsensitive))
                names.append(entry.first);
        }
    }
    return names;
}
