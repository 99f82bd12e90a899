/*
 * Describes each interface language by number, menu command, menu text, code and locale, and maps
 * between them. Any number outside the table is treated as English by normalized(), which info()
 * and catalogName() both go through.
 */
#include "LanguageTable.h"

namespace {

// Each entry's number equals its position in the table, which info() relies on when it indexes by
// number.
const LanguageInfo kLanguages[Languages::Count] = {
    {0, 32791, "English (English)", "eng", "en_US"},
    {1, 32790, "Español (Spanish)", "esp", "es_ES"},
    {2, 32792, "Italiano (Italian)", "ita", "it_IT"},
    {3, 32793, "Português-Brasil (Portuguese-Brazil)", "ptb", "pt_BR"},
    {4, 32794, "Svenska (Swedish)", "sve", "sv_SE"},
    {5, 32795, "Français (French)", "fra", "fr_FR"},
    {6, 32796, "Suomi (Finnish)", "fin", "fi_FI"},
    {7, 32797, "Polski (Polish)", "plk", "pl_PL"},
    {8, 32798, "Dansk (Danish)", "dan", "da_DK"},
    {9, 32799, "Nederlands (Dutch)", "nld", "nl_NL"},
    {10, 32800, "Українська (Ukrainian)", "ukr", "uk_UA"},
    {11, 32801, "Deutsch (German)", "deu", "de_DE"},
    {12, 32802, "Afrikaans (Afrikaans)", "afk", "af_ZA"},
    {13, 32803, "Русский (Russian)", "rus", "ru_RU"},
    {14, 32804, "Čeština (Czech)", "csy", "cs_CZ"},
    {15, 32805, "Shqip (Albanian)", "sqi", "sq_AL"},
    {16, 32806, "Türkçe (Turkish)", "trk", "tr_TR"},
    {17, 32807, "Ελληνική (Greek)", "ell", "el_GR"},
    {18, 32810, "Magyar (Hungarian)", "hun", "hu_HU"},
    {19, 32811, "العربية (Arabic)", "ara", "ar_SA"},
    {20, 32813, "Română (Romanian)", "rom", "ro_RO"},
};

} // namespace

namespace Languages {

int normalized(int number)
{
    // For example -1 or 21 both give English.
    return number >= 0 && number < Count ? number : English;
}

const LanguageInfo& info(int number)
{
    return kLanguages[normalized(number)];
}

QString catalogName(int number)
{
    // English needs no catalog, so its name is empty.
    if (normalized(number) == English)
        return QString();
    // The code is upper-cased for the file name, so "deu" becomes "DEU" between the prefix and
    // ".qm".
    return QStringLiteral("Marshfield") + QString::fromLatin1(info(number).code).toUpper() + QStringLiteral(".qm");
}

int fromCommand(int command)
{
    // A plain search of the table; the first entry with the command wins.
    for (const LanguageInfo& language : kLanguages) {
        if (language.command == command)
            return language.number;
    }
    return -1;
}

} // namespace Languages
