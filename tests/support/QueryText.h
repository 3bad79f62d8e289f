// Reading back the addresses that web reports open.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace TKTest {

// The fields of an address's query, in order: the text after "?" split at
// "&", each split at its first "=" and percent-decoded as UTF-8. Empty parts
// ("?&errors=1" starts with one) are left out. A malformed escape fails the
// running test.
std::vector<std::pair<std::wstring, std::wstring>> QueryFields(const std::wstring& address);

// The address up to its "?".
std::wstring QueryPage(const std::wstring& address);

} // namespace TKTest
