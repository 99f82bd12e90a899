/*
 * Builds the texts a printed schedule shows about itself and writes them into a document begun by
 * BeginScheduleDocument. The free text functions return strings in the interface language: the
 * period, the long issued date, a language tag and the two titles. MakeScheduleHeading bundles
 * them for ResourceSource::CurrentLanguage(). AddHeading then stores them as attributes of a
 * "Heading" element placed directly after "Labels", and AddHeadingCaptions sets caption attributes
 * on "Labels". Both writers rely on the document, root and labels pointers being set and labels
 * being a child of root.
 */
#include "ScheduleHeading.h"

#include "LanguageTable.h"
#include "ResourceSource.h"
#include "ScheduleDocument.h"

#include <QCoreApplication>
#include <QLocale>

#include <tinyxml2.h>

#include <algorithm>

namespace {

// The texts translate under one context of their own.
struct ScheduleHeadingTexts {
    Q_DECLARE_TR_FUNCTIONS(ScheduleHeading)
};

// monthNames.value() gives an empty name for an index outside the list, rather than failing; the
// "%1 %2" pattern lets a translation put the year first.
QString monthOfYear(const QStringList& monthNames, int month, int year)
{
    // Years in Latin digits without grouping, as the schedule's days are.
    return ScheduleHeadingTexts::tr("%1 %2", "a month's name and its year, as in \"December 2026\"")
        .arg(monthNames.value(month), QString::number(year));
}

} // namespace

QString SchedulePeriodText(const QStringList& monthNames, int startMonth, int startYear, int months)
{
    // An out-of-range start month is clamped, and a count of zero or less counts as one month.
    const int first = std::clamp(startMonth, 0, 11);
    const int lastIndex = first + std::max(months, 1) - 1;
    const QString from = monthOfYear(monthNames, first, startYear);
    if (lastIndex == first)
        return from;
    // For example, startMonth 11, startYear 2026 and months 12 give lastIndex 22, so the end is
    // month 22 % 12 = 10 of year 2026 + 22 / 12 = 2027.
    const QString to = monthOfYear(monthNames, lastIndex % 12, startYear + lastIndex / 12);
    return ScheduleHeadingTexts::tr("%1 \u2013 %2", "the first and the last month of a schedule").arg(from, to);
}

QString IssuedDateText(const QDate& date, int language)
{
    // The date is formatted with the locale the language table names, whatever Qt's default locale
    // is.
    return QLocale(QString::fromLatin1(Languages::info(language).locale)).toString(date, QLocale::LongFormat);
}

QString LanguageTag(int language)
{
    const LanguageInfo& info = Languages::info(language);
    const QString locale = QString::fromLatin1(info.locale);
    // Only Brazilian Portuguese needs its country to say which language it is.
    if (QLatin1String(info.code) == QLatin1String("ptb"))
        return QStringLiteral("pt-BR");
    // Otherwise the tag is the part of the locale name before '_', so "de_DE" gives "de".
    return locale.section(QLatin1Char('_'), 0, 0);
}

QString ElderlyInfirmScheduleTitle()
{
    return ScheduleHeadingTexts::tr("Elderly & Infirm Visits");
}

QString ShepherdingScheduleTitle()
{
    return ScheduleHeadingTexts::tr("Shepherding Visits");
}

ScheduleHeading MakeScheduleHeading(const QString& title, const QString& period, const QString& congregation,
                                    const QDate& issued)
{
    const int language = ResourceSource::CurrentLanguage();
    // The braces fill ScheduleHeading in its field order, so the order of the arguments must
    // follow the struct's members.
    return {title, period, congregation, IssuedDateText(issued, language), LanguageTag(language)};
}

void AddHeading(ScheduleDocument& schedule, const ScheduleHeading& heading)
{
    tinyxml2::XMLElement* element = schedule.document->NewElement("Heading");
    element->SetAttribute("Title", ToUtf8(heading.title).constData());
    element->SetAttribute("Period", ToUtf8(heading.period).constData());
    // When the congregation is empty the attribute is left out, and ReadScheduleHeading then reads
    // it back as an empty string.
    if (!heading.congregation.isEmpty())
        element->SetAttribute("Congregation", ToUtf8(heading.congregation).constData());
    element->SetAttribute("Issued", ToUtf8(heading.issued).constData());
    element->SetAttribute("Language", ToUtf8(heading.language).constData());
    // The Heading goes directly after Labels, which is where SchedulePrinter expects it so that it
    // stays on the same line as Labels.
    schedule.root->InsertAfterChild(schedule.labels, element);
}

void AddHeadingCaptions(ScheduleDocument& schedule, HeadingCaptions which)
{
    tinyxml2::XMLElement* labels = schedule.labels;
    // The captions are translated when this is called, so they come from whichever catalog is
    // loaded at that moment.
    labels->SetAttribute("Issued",
                         ToUtf8(ScheduleHeadingTexts::tr("Issued %1", "under a schedule; %1 is the date")).constData());
    if (which == HeadingCaptions::Shepherding) {
        labels->SetAttribute("Overseer",
                             ToUtf8(ScheduleHeadingTexts::tr("Overseer", "the elder who leads a group")).constData());
        labels->SetAttribute(
            "Servant",
            ToUtf8(ScheduleHeadingTexts::tr("Servant", "the ministerial servant who leads a group")).constData());
        labels->SetAttribute(
            "FromGroup",
            ToUtf8(ScheduleHeadingTexts::tr("from %1", "beside a family shepherded from another group; %1 is that "
                                                       "group's name"))
                .constData());
    }
}
