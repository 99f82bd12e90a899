#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct ScheduleDocument;

// What a printed schedule says about itself: what it is, the months it covers, for whom, when it
// was made, and the language its texts are in.
struct ScheduleHeading {
    QString title;
    QString period;
    QString congregation; // left out of the document when empty
    QString issued;
    QString language;
};

// The months from `startMonth` (0 = January) of `startYear` on, `months` of them, with their
// years: "December 2026 – November 2027", or "March 2026" for one month.
QString SchedulePeriodText(const QStringList& monthNames, int startMonth, int startYear, int months);
// The date in the interface language's long form.
QString IssuedDateText(const QDate& date, int language);
// The interface language as a BCP 47 tag ("en", "el", "pt-BR"), for a page's lang attribute.
QString LanguageTag(int language);

// The titles of the two schedules in the interface language.
QString ElderlyInfirmScheduleTitle();
QString ShepherdingScheduleTitle();

// A heading for a schedule made today in the interface language.
ScheduleHeading MakeScheduleHeading(const QString& title, const QString& period, const QString& congregation,
                                    const QDate& issued);

// Appends <Heading Title Period Congregation Issued Language/> to "ScheduleData". It holds
// attributes only, so a template that copies the document's text shows nothing new.
void AddHeading(ScheduleDocument& schedule, const ScheduleHeading& heading);

// Words the default templates put around the data, as attributes of "Labels" (again no text):
// Issued="Issued %1"; for the Shepherding schedule also Overseer, Servant and FromGroup="from %1".
enum class HeadingCaptions { ElderlyInfirm, Shepherding };
void AddHeadingCaptions(ScheduleDocument& schedule, HeadingCaptions which);
