#pragma once

#include <QString>

// The interface languages. The number is what the profile stores and what everything compares.
struct LanguageInfo {
    int number;
    int command;          // menu command that chooses the language
    const char* menuText; // UTF-8
    const char* code;     // three letters, lower case; also names the catalog
    const char* locale;   // locale of the month names
};

namespace Languages {

constexpr int English = 0;
constexpr int Arabic = 19;
constexpr int Count = 21;

// A number outside the table counts as English.
int normalized(int number);
const LanguageInfo& info(int number);
// The catalog that translates the interface: "MarshfieldDEU.qm"; empty for English.
QString catalogName(int number);
// The language whose menu command this is, or -1.
int fromCommand(int command);

} // namespace Languages
