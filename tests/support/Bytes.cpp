#include "tests/support/Bytes.h"

#include <cstdio>

namespace TKTest {

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof(digits), "%02X", c);
        if (!text.empty())
            text += ' ';
        text += digits;
    }
    return text;
}

} // namespace TKTest
