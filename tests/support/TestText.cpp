/*
 * Converts wide text to UTF-8 in two passes: one call measures the result, the next fills a string
 * of that size.
 */
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"

namespace TKTest {

std::string Narrow(const std::wstring& text)
{
    // WideCharToMultiByte treats a length of zero as an error, so empty text returns early.
    if (text.empty())
        return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                   nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], size,
                        nullptr, nullptr);
    return out;
}

} // namespace TKTest
