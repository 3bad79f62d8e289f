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

} // namespace TKTest
