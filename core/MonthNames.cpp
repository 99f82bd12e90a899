/*
 * Gives the twelve month names for an interface language, from the language table's locale or, for
 * Arabic, from a file next to the program.
 */
#include "MonthNames.h"

#include "LanguageTable.h"

#include "platform/IniFile.h"

#include <QLocale>

QStringList MonthNames(int language, const QString& programFolder)
{
    QStringList names;
    if (Languages::normalized(language) == Languages::Arabic) {
        const std::optional<IniFile> ini = IniFile::load(programFolder + QStringLiteral("/Marshfield_Months_ARA.INI"));
        // If the file cannot be loaded, every month reads "<ERROR>"; a missing key affects only
        // its month.
        for (int month = 1; month <= 12; ++month) {
            const std::optional<QString> name =
                ini ? ini->value(QStringLiteral("Months"), QStringLiteral("Month%1").arg(month)) : std::nullopt;
            names.append(name.value_or(QStringLiteral("<ERROR>")));
        }
        return names;
    }
    // The locale comes from the language table, not from the system, so regional settings do not
    // change the names.
    const QLocale locale(QString::fromLatin1(Languages::info(language).locale));
    for (int month = 1; month <= 12; ++month)
        names.append(locale.standaloneMonthName(month, QLocale::LongFormat));
    return names;
}
