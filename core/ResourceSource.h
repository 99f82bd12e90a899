#pragma once

#include <QString>

class QTranslator;

// The interface language of this run and the catalog that translates the program's texts.
// The number is fixed at start-up; a language without its catalog still counts as the current
// language (direction, month names, codes) while the texts stay English.
namespace ResourceSource {

// Records the language (a number outside the table counts as English) and loads its catalog
// from `catalogFolder` when there is one, replacing any catalog loaded before.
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

} // namespace ResourceSource
