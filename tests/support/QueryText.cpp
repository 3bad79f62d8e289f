/*
 * Splits an address into its page and its query fields, and turns each name and value back into
 * text. QueryFields cuts at the separators before Decode runs, so an escaped "&" or "=" stays part
 * of its field.
 */
#include "tests/support/QueryText.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

namespace TKTest {

namespace {

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// Collects raw bytes first and converts them together, because one character may span several
// escapes: "%C3%A9" gives the bytes C3 A9, a single "é". Returns an empty string after a malformed
// escape or invalid UTF-8.
std::wstring Decode(const std::wstring& text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%') {
            EXPECT_LT(text[i], 0x80) << "raw non-ASCII character in an address";
            bytes += static_cast<char>(text[i]);
            continue;
        }
        // Both digits must lie inside the text: "%4" at the end leaves -1 and is reported as
        // malformed.
        int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            ADD_FAILURE() << "malformed escape in " << Narrow(text);
            return std::wstring();
        }
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // MultiByteToWideChar fails on a length of zero, which would report an empty value as bad
    // UTF-8.
    if (bytes.empty())
        return std::wstring();
    int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) {
        ADD_FAILURE() << "not UTF-8: " << Narrow(text);
        return std::wstring();
    }
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), &out[0], size);
    return out;
}

} // namespace

std::vector<std::pair<std::wstring, std::wstring>> QueryFields(const std::wstring& address)
{
    std::vector<std::pair<std::wstring, std::wstring>> fields;
    size_t query = address.find(L'?');
    if (query == std::wstring::npos)
        return fields;
    size_t start = query + 1;
    // A start equal to the size is allowed: after a closing "&" it yields one empty part, which is
    // skipped, and the next start ends the loop.
    while (start <= address.size()) {
        size_t end = address.find(L'&', start);
        if (end == std::wstring::npos)
            end = address.size();
        std::wstring part = address.substr(start, end - start);
        if (!part.empty()) {
            size_t equals = part.find(L'=');
            // A part without "=" becomes a name with an empty value; "a=b=c" gives "a" and "b=c".
            if (equals == std::wstring::npos)
                fields.emplace_back(Decode(part), std::wstring());
            else
                fields.emplace_back(Decode(part.substr(0, equals)), Decode(part.substr(equals + 1)));
        }
        start = end + 1;
    }
    return fields;
}

std::wstring QueryPage(const std::wstring& address)
{
    // Without a "?" find returns npos, and substr then yields the whole address.
    return address.substr(0, address.find(L'?'));
}

} // namespace TKTest
