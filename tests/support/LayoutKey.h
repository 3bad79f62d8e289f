// A keyboard-layout key of the test's own in the registry (where layout
// names are read), removed when the object goes.
#pragma once

#include "tkbase/Platform.h"

#include <string>

namespace TKTest {

class CTestLayoutKey {
public:
    // The key of a fresh 8-character KLID that no other test process uses.
    CTestLayoutKey();
    ~CTestLayoutKey();
    CTestLayoutKey(const CTestLayoutKey&) = delete;
    CTestLayoutKey& operator=(const CTestLayoutKey&) = delete;

    bool IsOpen() const { return m_hKey != nullptr; }
    const wchar_t* Klid() const { return m_Klid.c_str(); }
    // Sets the layout's name ("Layout Text") as a text or, wrongly, a number.
    void SetText(const std::wstring& text);
    void SetNumber(DWORD value);

private:
    std::wstring m_Klid;
    HKEY m_hKey;
};

} // namespace TKTest
