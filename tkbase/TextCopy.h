// Copying texts into fixed-size areas: nothing is written past the end, and
// a text that does not fit is cut at a character boundary.
#pragma once

#include "tkbase/Export.h"

#include <cstddef>
#include <string>

namespace TK {

// Copies `text` into `dest`, which holds `size` units including the
// terminating 0; a longer text is cut before a character that would not fit
// whole (never half a surrogate pair). Returns the number of units copied.
// With size 0 nothing is written.
TKBASE_API size_t CopyText(wchar_t* dest, size_t size, const wchar_t* text);
TKBASE_API size_t CopyText(wchar_t* dest, size_t size, const std::wstring& text);

// The same for narrow texts of the system's ANSI code page (never half of a
// double-byte or UTF-8 character).
TKBASE_API size_t CopyText(char* dest, size_t size, const char* text);
TKBASE_API size_t CopyText(char* dest, size_t size, const std::string& text);

// The length of the longest start of `text` (of `length` units) that fits in
// `limit` units without splitting a character; narrow texts are read in
// `codePage` (CP_ACP for the system's ANSI code page).
TKBASE_API size_t FitLength(const wchar_t* text, size_t length, size_t limit);
TKBASE_API size_t FitLength(const char* text, size_t length, size_t limit,
                            unsigned int codePage = 0 /* CP_ACP */);

} // namespace TK
