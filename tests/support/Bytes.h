// Byte fixtures for binary records: built by hand from byte values, shown
// in hexadecimal when a comparison fails.
#pragma once

#include <initializer_list>
#include <string>

namespace TKTest {

// The bytes 0-255 given, in order.
std::string Bytes(std::initializer_list<int> values);
// "03 00 61 00" for gtest messages.
std::string Hex(const std::string& bytes);

// A record built field by field from its table: 16- and 32-bit values low
// byte first, texts as a 16-bit count and their UTF-16 units.
class CRecordBytes {
public:
    CRecordBytes& US(unsigned value);
    CRecordBytes& UL(unsigned long value);
    CRecordBytes& Str(const std::wstring& text);
    CRecordBytes& Raw(const std::string& bytes);
    const std::string& Get() const { return m_Bytes; }
    operator const std::string&() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

} // namespace TKTest
