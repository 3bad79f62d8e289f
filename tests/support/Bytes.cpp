/*
 * Makes byte strings for tests and prints them readably. The CRecordBytes calls append to one
 * buffer and return the object, so a chain lays out fields in order; UL and Str go through US,
 * which alone sets the byte order.
 */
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
    // Unsigned, so that 0xFF prints as FF without sign extension.
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof(digits), "%02X", c);
        if (!text.empty())
            text += ' ';
        text += digits;
    }
    return text;
}

CRecordBytes& CRecordBytes::US(unsigned value)
{
    m_Bytes.push_back(static_cast<char>(value & 0xFF));
    m_Bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
    return *this;
}

CRecordBytes& CRecordBytes::UL(unsigned long value)
{
    US(value & 0xFFFF);
    return US((value >> 16) & 0xFFFF);
}

CRecordBytes& CRecordBytes::Str(const std::wstring& text)
{
    // Only 16 bits of the count are kept.
    US(static_cast<unsigned>(text.size()));
    for (wchar_t unit : text)
        US(static_cast<unsigned>(unit));
    return *this;
}

CRecordBytes& CRecordBytes::Raw(const std::string& bytes)
{
    m_Bytes += bytes;
    return *this;
}

} // namespace TKTest
