/*
 * Works on an already printed schedule. It splits the schedule into one standalone document per
 * "Elder" section, reads its Heading back, and turns texts into file names. SplitScheduleSections
 * parses the bytes once and strips every Elder from a copy to get a frame. For each Elder it
 * copies the frame, appends that one section, and prints the result with PrintScheduleDocument.
 * FileNameFromText cleans one name, and DistinctFileNames runs it over a list and numbers any
 * clashes.
 */
#include "ScheduleSections.h"

#include "ScheduleDocument.h"

#include <QSet>

#include <tinyxml2.h>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

bool parse(XMLDocument& document, const QByteArray& bytes)
{
    // A parse error or a document without a "ScheduleData" root counts as unreadable, and the
    // callers then return nullopt.
    return document.Parse(bytes.constData(), static_cast<size_t>(bytes.size())) == tinyxml2::XML_SUCCESS &&
           document.FirstChildElement("ScheduleData");
}

QString attribute(const XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? QString::fromUtf8(value) : QString();
}

// File names longer than this many bytes are cut: most file systems take 255, and the suffix
// and a clash number need room.
constexpr int kMaxFileNameBytes = 200;

} // namespace

std::optional<std::vector<ScheduleSection>> SplitScheduleSections(const QByteArray& bytes)
{
    XMLDocument source;
    if (!parse(source, bytes))
        return std::nullopt;

    // The frame without any section, copied once for every section.
    XMLDocument frame;
    source.DeepCopy(&frame);
    XMLElement* frameRoot = frame.FirstChildElement("ScheduleData");
    // Only the Elder sections are removed; Labels, Heading and any other children stay in the
    // frame, so every section keeps them.
    while (XMLElement* elder = frameRoot->FirstChildElement("Elder"))
        frameRoot->DeleteChild(elder);

    std::vector<ScheduleSection> sections;
    for (const XMLElement* elder = source.FirstChildElement("ScheduleData")->FirstChildElement("Elder"); elder;
         elder = elder->NextSiblingElement("Elder")) {
        XMLDocument single;
        frame.DeepCopy(&single);
        // The section is cloned into `single` so that its nodes belong to the document they are
        // printed from.
        single.FirstChildElement("ScheduleData")->InsertEndChild(elder->DeepClone(&single));
        // A present but empty Group attribute gives an empty name; it does not fall back to Name.
        // A section with neither attribute also gets an empty name.
        const QString name = elder->Attribute("Group") ? attribute(elder, "Group") : attribute(elder, "Name");
        sections.push_back({name, PrintScheduleDocument(single)});
    }
    // A readable schedule with no Elder sections gives an empty vector, not nullopt.
    return sections;
}

std::optional<ScheduleHeading> ReadScheduleHeading(const QByteArray& bytes)
{
    XMLDocument document;
    if (!parse(document, bytes))
        return std::nullopt;
    // Only a Heading directly under the root is read; missing attributes come back as null
    // strings.
    const XMLElement* heading = document.FirstChildElement("ScheduleData")->FirstChildElement("Heading");
    if (!heading)
        return std::nullopt;
    return ScheduleHeading{attribute(heading, "Title"), attribute(heading, "Period"),
                           attribute(heading, "Congregation"), attribute(heading, "Issued"),
                           attribute(heading, "Language")};
}

QString ScheduleDisplayName(const ScheduleHeading& heading)
{
    if (heading.period.isEmpty())
        return heading.title;
    // For example, "Shepherding Visits, March 2026".
    return heading.title + QStringLiteral(", ") + heading.period;
}

QString FileNameFromText(const QString& name, const QString& fallback)
{
    // Characters that Linux refuses (/ and NUL) and those that a memory stick's file system or a
    // Windows machine the file is mailed to refuses.
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString result;
    result.reserve(name.size());
    // For example, "A/B: C" becomes "A_B_ C".
    for (const QChar c : name)
        result += (c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c)) ? QLatin1Char('_') : c;
    result = result.trimmed();
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    // A leading '.' would make the file hidden on Linux.
    while (result.startsWith(QLatin1Char('.')) || result.startsWith(QLatin1Char(' ')))
        result.remove(0, 1);
    while (result.toUtf8().size() > kMaxFileNameBytes) {
        // A surrogate pair is dropped as a whole, so that no lone high surrogate is left. The
        // UTF-8 length is measured again on each pass.
        result.chop(result.size() >= 2 && result.at(result.size() - 1).isLowSurrogate() ? 2 : 1);
        result = result.trimmed();
    }
    return result.isEmpty() ? fallback : result;
}

QStringList DistinctFileNames(const QStringList& names, const QString& fallback, const QString& suffix)
{
    QStringList result;
    QSet<QString> taken;
    for (const QString& name : names) {
        const QString base = FileNameFromText(name, fallback);
        QString candidate = base + suffix;
        for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
            candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        taken.insert(candidate.toCaseFolded());
        // The result has one name per input, in the same order.
        result.push_back(candidate);
    }
    return result;
}
