// Short texts: durations, the record time of results, random numbers and
// one-line forms of texts.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

namespace TK {

enum {
    TIME_TEXT_SIZE = 64,   // units FormatToTime may write, its 0 included
    NUMBER_TEXT_SIZE = 12, // a 32-bit number in decimal and its 0
};

// The minutes and seconds of `t` into `out` (TIME_TEXT_SIZE units, a longer
// text is cut). Kind 1: "05:07" (two digits each); kind 2: the minutes,
// `unit1`, a space, the seconds, `unit2` ("3m 5c"), the units taken as plain
// text; other kinds: an empty text. Returns the number of characters written.
TKBASE_API int FormatToTimeW(wchar_t* out, SYSTEMTIME& t, unsigned short kind,
                             const wchar_t* unit1, const wchar_t* unit2);
TKBASE_API int FormatToTimeA(char* out, SYSTEMTIME& t, unsigned short kind, const char* unit1,
                             const char* unit2);

// Appends the current UTC minutes and seconds as four digits ("0507") to
// `out`, which must have room for them.
TKBASE_API void GetCurRecordTime(wchar_t* out);

// Writes a pseudo-random number from 1 to `n` in decimal into `out`
// (NUMBER_TEXT_SIZE units), the generator seeded by the tick count; for
// n = 0 the tick count itself.
TKBASE_API void GetRand(wchar_t* out, int n);

// Makes one line of a text: CR is dropped, LF becomes one space unless it
// would come first, is the last character of `in`, or follows a space.
// `out` holds at least as many bytes as `in`.
TKBASE_API void Remove_CR_LF(const char* in, char* out);

} // namespace TK
