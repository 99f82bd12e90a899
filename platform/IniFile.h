#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// A read-only INI file: "[Section]" headers and "Key=Value" lines. Files are UTF-8 (with or
// without a byte-order mark) or UTF-16 with a byte-order mark. Sections and keys are looked up
// without regard to case (people write "language" for "Language"); lines before the first
// header belong to section "".
// Lines starting with ';' or '#' are comments; a value in double quotes loses its quotes.
//
// Only a regular file of at most MaxFileSize bytes is read, so that a FIFO, a device or a huge file
// in its place cannot hang or exhaust the program; reading takes time linear in its size.
class IniFile {
public:
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    static std::optional<IniFile> load(const QString& path, QString* error = nullptr);
    static IniFile parse(const QByteArray& bytes);
    // A value read as a whole number the way INI readers do: the leading digits (after blanks and
    // a sign) count and whatever follows is ignored ("2;two" is 2); no digits is 0.
    static int leadingInteger(const QString& value);

    bool hasSection(const QString& section) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sections() const;
    // Keys of a section in file order; a key given twice is listed once.
    QStringList keys(const QString& section) const;
    // Keys with their values in file order; of a key given twice the first one counts.
    std::vector<std::pair<QString, QString>> entries(const QString& section) const;

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    const Section* findSection(const QString& section) const;

    std::vector<Section> m_sections;
    // Case-folded section names to their index in m_sections.
    QHash<QString, size_t> m_sectionIndex;
};
