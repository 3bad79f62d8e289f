// Text helpers for test messages.
#pragma once

#include <string>

namespace TKTest {

// UTF-8 form of a wide text, for gtest messages.
std::string Narrow(const std::wstring& text);

} // namespace TKTest
