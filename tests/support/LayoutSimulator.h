// Simulated keyboard layouts behind tkbase's keyboard door (KeyboardApi.h):
// US English "00000409", German "00000407", French "0000040C" and Spanish
// "0000040A", with their characters unshifted, with Shift and with AltGr,
// and their dead keys. Wine cannot switch layouts, so tests of layout
// dependent code install one of these while they run.
#pragma once

#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace TKTest {

struct SimLayoutTable;

class CLayoutSimulator {
public:
    // Installs the layouts of these KLIDs in this order; the first is active.
    explicit CLayoutSimulator(std::initializer_list<const wchar_t*> klids = {L"00000409"});
    ~CLayoutSimulator();
    CLayoutSimulator(const CLayoutSimulator&) = delete;
    CLayoutSimulator& operator=(const CLayoutSimulator&) = delete;

    // Installs one more layout: `klid` with the characters of the known
    // layout `tableKlid` (the same KLID when null). Returns its handle, or
    // null when `tableKlid` is not a known layout.
    HKL Install(const wchar_t* klid, const wchar_t* tableKlid = nullptr);
    // The handle of an installed layout, or null.
    HKL Handle(const wchar_t* klid) const;
    // Makes an installed layout active; false when it is not installed.
    bool Activate(const wchar_t* klid);
    // The KLID of the active layout.
    std::wstring Active() const;

    // From now on ActivateKeyboardLayout, or GetKeyboardLayoutNameW while it
    // is active, fails for this layout.
    void FailActivate(const wchar_t* klid);
    void FailName(const wchar_t* klid);

    // Number of ActivateKeyboardLayout calls so far.
    int ActivateCalls() const { return m_nActivateCalls; }
    // Number of ToUnicodeEx calls so far.
    int TranslateCalls() const { return m_nTranslateCalls; }

private:
    struct Installed {
        std::wstring klid;
        HKL handle;
        const SimLayoutTable* table;
        bool failActivate;
        bool failName;
    };

    static HKL WINAPI GetKeyboardLayout(DWORD thread);
    static int WINAPI GetKeyboardLayoutList(int count, HKL* layouts);
    static BOOL WINAPI GetKeyboardLayoutNameW(LPWSTR klid);
    static HKL WINAPI ActivateKeyboardLayout(HKL layout, UINT flags);
    static HKL WINAPI LoadKeyboardLayoutW(LPCWSTR klid, UINT flags);
    static UINT WINAPI MapVirtualKeyExW(UINT code, UINT mapType, HKL layout);
    static int WINAPI ToUnicodeEx(UINT virtualKey, UINT scanCode, const BYTE* keyState,
                                  LPWSTR buffer, int size, UINT flags, HKL layout);
    static int WINAPI ToUnicode(UINT virtualKey, UINT scanCode, const BYTE* keyState,
                                LPWSTR buffer, int size, UINT flags);
    static SHORT WINAPI VkKeyScanExW(WCHAR ch, HKL layout);
    static SHORT WINAPI VkKeyScanW(WCHAR ch);

    Installed* Find(const wchar_t* klid);
    const Installed* Find(HKL handle) const;

    std::vector<Installed> m_Layouts;
    size_t m_nActive;
    wchar_t m_chDeadKey; // the accent of a pending dead key, or 0
    int m_nActivateCalls;
    int m_nTranslateCalls;
    TK::CKeyboardApi m_Api;
    const TK::CKeyboardApi* m_pPrevious; // the table to restore
};

} // namespace TKTest
