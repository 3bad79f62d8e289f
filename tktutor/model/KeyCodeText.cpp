/*
 * Converts key presses to and from three-character groups and builds lesson file names from them.
 * WriteGroup and ReadGroup mirror each other, and WriteName copies its key codes without checking
 * them.
 */
#include "tktutor/model/KeyCodeText.h"

#include <cwchar>

namespace TK {

namespace {

const wchar_t HEX_DIGITS[] = L"0123456789abcdef";

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

} // namespace

void CKeyCodeText::WriteGroup(wchar_t* out, unsigned scan, bool shift)
{
    if (!out)
        return;
    out[0] = shift ? L'1' : L'0';
    // Scan code 0x1E with Shift gives "11e".
    out[1] = HEX_DIGITS[(scan >> 4) & 0xF];
    out[2] = HEX_DIGITS[scan & 0xF];
    out[3] = 0;
}

int CKeyCodeText::ReadGroup(const wchar_t* text, unsigned* scan, bool* shift)
{
    // Tested left to right, so a short text is never read past its terminator.
    if (!text || !text[0] || !text[1] || !text[2])
        return 0;
    const int high = HexDigit(text[1]);
    const int low = HexDigit(text[2]);
    if (high < 0 || low < 0)
        return 0;
    if (scan)
        *scan = static_cast<unsigned>(high * 16 + low);
    if (shift)
        *shift = text[0] != L'0';
    return 1;
}

int CKeyCodeText::WriteName(wchar_t* out, size_t size, unsigned order, const wchar_t* keyCodes)
{
    if (!out || size == 0)
        return 0;
    out[0] = 0;
    const size_t codes = keyCodes ? std::wcslen(keyCodes) : 0;
    // One unit must remain for the terminator: order 7 with "01e" gives "0701e" and needs a size
    // of 6.
    if (order > MAX_ORDER || ORDER_CHARS + codes >= size)
        return 0;
    out[0] = static_cast<wchar_t>(L'0' + order / 10);
    out[1] = static_cast<wchar_t>(L'0' + order % 10);
    if (codes)
        std::wmemcpy(out + ORDER_CHARS, keyCodes, codes);
    out[ORDER_CHARS + codes] = 0;
    return 1;
}

} // namespace TK
