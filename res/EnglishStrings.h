#pragma once

#include <cstddef>

// One entry of the program's own string table. `text` is what QT_TRANSLATE_NOOP3 gives: the
// English source and, as disambiguation, the string's number.
struct EnglishString {
    int number;
    struct {
        const char* source;
        const char* comment;
    } text;
};

// Sorted by number.
extern const EnglishString kEnglishStrings[];
extern const std::size_t kEnglishStringCount;
