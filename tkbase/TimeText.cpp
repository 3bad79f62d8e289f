/*
 * Formats short numbers and times and flattens texts to one line. The wide and narrow time
 * functions share one template, built on Decimal and TwoDigits. Most results pass through
 * CopyText, but GetCurRecordTime and Remove_CR_LF write straight into the caller's area and rely
 * on it being large enough.
 */
#include "tkbase/TimeText.h"

#include "tkbase/TextCopy.h"

#include <cstdlib>
#include <cwchar>
#include <string>

namespace TK {

namespace {

template <typename Char>
std::basic_string<Char> Decimal(unsigned long value)
{
    std::basic_string<Char> text;
    // The body runs once even for 0, which gives "0" instead of an empty text.
    do {
        text.insert(text.begin(), static_cast<Char>('0' + value % 10));
        value /= 10;
    } while (value);
    return text;
}

template <typename Char>
std::basic_string<Char> TwoDigits(unsigned value)
{
    std::basic_string<Char> text = Decimal<Char>(value);
    // Only values below 10 get a leading 0: 7 gives "07", while 123 would stay "123".
    if (value < 10)
        text.insert(text.begin(), static_cast<Char>('0'));
    return text;
}

template <typename Char>
int FormatToTime(Char* out, const SYSTEMTIME& t, unsigned short kind, const Char* unit1,
                 const Char* unit2)
{
    std::basic_string<Char> text;
    if (kind == 1) {
        text = TwoDigits<Char>(t.wMinute) + static_cast<Char>(':') + TwoDigits<Char>(t.wSecond);
    } else if (kind == 2) {
        text = Decimal<Char>(t.wMinute);
        if (unit1)
            text += unit1;
        text += static_cast<Char>(' ');
        text += Decimal<Char>(t.wSecond);
        if (unit2)
            text += unit2;
    }
    return static_cast<int>(CopyText(out, TIME_TEXT_SIZE, text));
}

} // namespace

int FormatToTimeW(wchar_t* out, SYSTEMTIME& t, unsigned short kind, const wchar_t* unit1,
                  const wchar_t* unit2)
{
    return FormatToTime(out, t, kind, unit1, unit2);
}

int FormatToTimeA(char* out, SYSTEMTIME& t, unsigned short kind, const char* unit1,
                  const char* unit2)
{
    return FormatToTime(out, t, kind, unit1, unit2);
}

void GetCurRecordTime(wchar_t* out)
{
    if (!out)
        return;
    SYSTEMTIME now;
    GetSystemTime(&now);
    const std::wstring digits = TwoDigits<wchar_t>(now.wMinute) + TwoDigits<wchar_t>(now.wSecond);
    // Appends at the existing terminating 0, so the area must hold a valid text beforehand, if
    // only an empty one.
    std::wcscpy(out + std::wcslen(out), digits.c_str());
}

void GetRand(wchar_t* out, int n)
{
    const DWORD ticks = GetTickCount();
    // Seeds on each call, so two calls within the same tick give the same number for the same n.
    std::srand(ticks);
    std::wstring text;
    if (n == 0) {
        text = Decimal<wchar_t>(ticks);
    } else {
        // The sign of % follows the dividend, so a negative n still gives
        // 1 to |n|.
        text = Decimal<wchar_t>(static_cast<unsigned long>(std::rand() % n + 1));
    }
    CopyText(out, NUMBER_TEXT_SIZE, text);
}

void Remove_CR_LF(const char* in, char* out)
{
    if (!out)
        return;
    size_t written = 0;
    for (const char* p = in ? in : ""; *p; ++p) {
        if (*p == '\r')
            continue;
        if (*p == '\n') {
            // The test for 0 must come first, as it guards out[written - 1]. "a\r\n\nb" becomes "a
            // b": the second LF finds the space left by the first.
            if (written == 0 || p[1] == 0 || out[written - 1] == ' ')
                continue;
            out[written++] = ' ';
            continue;
        }
        // The write position never passes the read position, so in and out may be the same buffer.
        out[written++] = *p;
    }
    out[written] = 0;
}

} // namespace TK
