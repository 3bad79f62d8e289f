// Error reports, feedback and typing results for the product web site. They
// never talk to the network: each opens one address in the user's browser
// (through ShellExec), with every value percent-encoded as UTF-8 so that no
// text can add or change a parameter. Only http and https addresses are
// opened.
#pragma once

#include "tkbase/Export.h"

#include <string>

namespace TK {

// Pages of the product web site.
const wchar_t WEB_PAGE_CONTACTS[] = L"/contacts.html";
const wchar_t WEB_PAGE_STATISTICS[] = L"/statistics.html";

// The base address of the product web site (a build setting), without a
// trailing slash.
TKBASE_API const wchar_t* GetWebSite();

// The full address of a page of the web site: GetWebPage(WEB_PAGE_CONTACTS).
TKBASE_API std::wstring GetWebPage(const wchar_t* page);

// Opens `page` + "?&errors=1&ver=...&text=...".
TKBASE_API void SendBugs(const wchar_t* page, const wchar_t* version, const wchar_t* text);

// Opens `page` + "?&feedback=1&name=...&mail=...&ver=...&text=...".
TKBASE_API void SendFeedBack(const wchar_t* page, const wchar_t* text, const wchar_t* version,
                             const wchar_t* name, const wchar_t* mail);

// Opens `page` + "?&r=...&n=...&w=...&a=...&l=...&t=..." for one typing
// result; "r" is a check string the receiving page can verify. `cpm` is not
// sent.
TKBASE_API void SendStatistics(const wchar_t* page, const wchar_t* code, const wchar_t* name,
                               const wchar_t* wpm, const wchar_t* cpm, const wchar_t* accuracy,
                               const wchar_t* seconds, const wchar_t* length);

// Replaces every decimal digit of `text` by its image under the permutation
// agreed with the statistics page; other characters stay.
TKBASE_API void ConvertNum(wchar_t* text);

// Shows `value` in decimal in a message box with `caption`.
TKBASE_API void CallMessageBox(const char* caption, int value);

} // namespace TK
