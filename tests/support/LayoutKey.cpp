/*
 * Creates a registry key under a generated name, lets a test write the layout text in it, and
 * deletes the key at the end of the object's life.
 */
#include "tests/support/LayoutKey.h"

#include <cwchar>

namespace TKTest {

namespace {

const wchar_t LAYOUTS_KEY[] = L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts\\";
int g_nCounter = 0;

} // namespace

CTestLayoutKey::CTestLayoutKey() : m_hKey(nullptr)
{
    // "D", a counter and the process id: tests run in parallel processes.
    wchar_t klid[16];
    // Counter 1 in process 0x1A2B gives "D0011A2B": 8 characters, plus the terminator.
    swprintf(klid, 16, L"D%03X%04X", ++g_nCounter & 0xFFF,
             static_cast<unsigned>(GetCurrentProcessId() & 0xFFFF));
    m_Klid = klid;
    // On failure the handle stays null, so the destructor deletes nothing.
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, (LAYOUTS_KEY + m_Klid).c_str(), 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &m_hKey, nullptr);
}

CTestLayoutKey::~CTestLayoutKey()
{
    if (m_hKey) {
        RegCloseKey(m_hKey);
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, (LAYOUTS_KEY + m_Klid).c_str());
    }
}

void CTestLayoutKey::SetText(const std::wstring& text)
{
    // The size is in bytes and includes the terminator.
    RegSetValueExW(m_hKey, L"Layout Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void CTestLayoutKey::SetNumber(DWORD value)
{
    RegSetValueExW(m_hKey, L"Layout Text", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof(value));
}

} // namespace TKTest
