#pragma once

#include <QString>

class QTranslator;

// The interface language of this run and the catalog that translates the program's texts.
// The number is fixed at start-up; a language without its catalog still counts as the current
// language (direction, month names, codes) while the texts stay English.
namespace ResourceSource {

// Records the language (a number outside the table counts as English) and loads its catalog
// from `catalogFolder` when there is one, replacing any catalog loaded before. Qt's own catalogs
// follow it: the system's, else the ones `catalogFolder` holds for languages Qt lacks.
void LoadLanguageLibrary(int number, const QString& catalogFolder);
// Drops the catalog; the language number stays.
void ReleaseLanguageLibrary();

int CurrentLanguage();
bool IsCatalogLoaded();
// "deu", or "DEU" when upperCase.
QString GetLanguageCode(bool upperCase);

// The text of a string-table entry in the current language, English when the catalog has none.
// Throws std::invalid_argument for a number the table does not hold.
QString LoadString(int number);
// The same entry in another language, read from that language's catalog in `catalogFolder` for
// this text alone (a notice about the language being chosen is best read in that language);
// English when the catalog is missing or has no translation.
QString LoadStringIn(int language, int number, const QString& catalogFolder);

} // namespace ResourceSource
