#include "tkbase/TextCopy.h"

#include "tkbase/Platform.h"

#include <cstring>
#include <cwchar>

namespace TK {

namespace {

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// Bytes of the character that starts with `lead` in the ANSI code page.
size_t CharBytes(unsigned char lead, UINT codePage)
{
    if (codePage == CP_UTF8) {
        if (lead >= 0xF0)
            return 4;
        if (lead >= 0xE0)
            return 3;
        if (lead >= 0xC0)
            return 2;
        return 1;
    }
    return IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
}

template <typename Char>
size_t CopyCut(Char* dest, size_t size, const Char* text, size_t length)
{
    if (!dest || size == 0)
        return 0;
    size_t count = text ? FitLength(text, length, size - 1) : 0;
    if (count)
        std::memcpy(dest, text, count * sizeof(Char));
    dest[count] = 0;
    return count;
}

} // namespace

size_t FitLength(const wchar_t* text, size_t length, size_t limit)
{
    if (length <= limit)
        return length;
    // Cut before a high surrogate whose low half would be lost.
    if (limit > 0 && IsHighSurrogate(text[limit - 1]))
        return limit - 1;
    return limit;
}

size_t FitLength(const char* text, size_t length, size_t limit, unsigned int codePage)
{
    if (length <= limit)
        return length;
    // Walk whole characters: a trail byte cannot be told from a lead byte
    // when looking backwards in double-byte code pages.
    if (codePage == CP_ACP)
        codePage = GetACP();
    size_t end = 0;
    while (end < limit) {
        size_t next = end + CharBytes(static_cast<unsigned char>(text[end]), codePage);
        if (next > limit)
            break;
        end = next;
    }
    return end;
}

size_t CopyText(wchar_t* dest, size_t size, const wchar_t* text)
{
    return CopyCut(dest, size, text, text ? std::wcslen(text) : 0);
}

size_t CopyText(wchar_t* dest, size_t size, const std::wstring& text)
{
    return CopyCut(dest, size, text.c_str(), text.size());
}

size_t CopyText(char* dest, size_t size, const char* text)
{
    return CopyCut(dest, size, text, text ? std::strlen(text) : 0);
}

size_t CopyText(char* dest, size_t size, const std::string& text)
{
    return CopyCut(dest, size, text.c_str(), text.size());
}

} // namespace TK
