/*
 * Collects version, system and keyboard facts as text and switches Caps Lock. Results are cut to
 * the caller's area by CopyText, so each area must have the size the header names. GetSysInfo
 * takes the current layout's KLID and lets GetNameLayout find its display name in the registry,
 * while PressKey works on its own and sends key events.
 */
#include "tkbase/SysInfo.h"

#include "tkbase/HandleOwners.h"
#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tkbase/TextCopy.h"

#include <string>
#include <vector>

namespace TK {

namespace {

const wchar_t LAYOUTS_KEY[] = L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts\\";
const int MAX_LAYOUTS = 20;

// Lowercase hexadecimal without leading zeros.
std::wstring Hex(ULONG_PTR value)
{
    std::wstring text;
    // The loop body runs at least once, so 0 gives "0". Digits are put in front, lowest first:
    // 0x04090409 becomes "4090409".
    do {
        text.insert(text.begin(), L"0123456789abcdef"[value & 15]);
        value >>= 4;
    } while (value);
    return text;
}

} // namespace

void GetAppVer(const wchar_t* file, wchar_t* out)
{
    if (!out)
        return;
    // Emptied first, so each early return below leaves a valid empty text.
    out[0] = 0;
    DWORD ignored = 0;
    DWORD size = file ? GetFileVersionInfoSizeW(file, &ignored) : 0;
    if (size == 0)
        return;
    std::vector<unsigned char> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    // The root block "\" holds the fixed version data. VerQueryValueW returns a pointer into
    // block, so block must live until the text is built.
    if (!GetFileVersionInfoW(file, 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
        !info || length < sizeof(VS_FIXEDFILEINFO))
        return;
    const std::wstring text = std::to_wstring(HIWORD(info->dwFileVersionMS)) + L"." +
                              std::to_wstring(LOWORD(info->dwFileVersionMS)) + L"." +
                              std::to_wstring(HIWORD(info->dwFileVersionLS)) + L"." +
                              std::to_wstring(LOWORD(info->dwFileVersionLS));
    CopyText(out, VERSION_TEXT_SIZE, text);
}

int GetNameLayout(const wchar_t* klid, wchar_t* out, long& status)
{
    const std::wstring keyName = std::wstring(LAYOUTS_KEY) + (klid ? klid : L"");
    CRegKey key;
    status = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_QUERY_VALUE, key.Receive());
    // Returns 0 although the key could not be opened; only status still tells the caller.
    if (status != ERROR_SUCCESS) {
        CopyText(out, MAX_PATH, L"Chinese");
        return 0;
    }
    DWORD size = 0;
    status = RegQueryValueExW(key.Get(), L"Layout Text", nullptr, nullptr, nullptr, &size);
    // Size is tested before status, so a value without data counts as unnamed rather than as an
    // error.
    if (size == 0) {
        CopyText(out, MAX_PATH, L"No-name layout");
        return 0;
    }
    if (status != ERROR_SUCCESS)
        return 2;
    // The value is read whole and may lack its terminating 0.
    std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, 0);
    DWORD type = REG_NONE;
    status = RegQueryValueExW(key.Get(), L"Layout Text", nullptr, &type,
                              reinterpret_cast<BYTE*>(value.data()), &size);
    if (status != ERROR_SUCCESS)
        return 4;
    if (type != REG_SZ)
        return 3;
    // Size is now the byte count really read. With 10 bytes the area has 6 units and unit 5
    // becomes 0; an odd count such as 7 clears unit 3, which holds the stray byte.
    value[size / sizeof(wchar_t)] = 0;
    CopyText(out, MAX_PATH, value.data());
    return 0;
}

void GetSysInfo(wchar_t* out)
{
    if (!out)
        return;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    const DWORD version = GetVersion();
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    // The low word holds major then minor, the high word the build unless the top bit is set:
    // 0x1DB10106 gives 6.1.7601.
    const DWORD build = (version & 0x80000000) ? 0 : HIWORD(version);
    std::wstring info = L" System Version: " + std::to_wstring(LOBYTE(LOWORD(version))) + L"." +
                        std::to_wstring(HIBYTE(LOWORD(version))) + L"." + std::to_wstring(build);

    wchar_t klid[KL_NAMELENGTH] = {};
    if (KeyboardApi().GetKeyboardLayoutNameW(klid)) {
        info += L" \n";
        info += L" Current Layout: ";
        wchar_t name[MAX_PATH] = {};
        long status = 0;
        // A name that could not be read is left out, but the KLID still follows.
        if (GetNameLayout(klid, name, status) == 0)
            info += name;
        info += L" ";
        info += klid;
    }

    info += L" \n";
    info += L" All Layouts: ";
    HKL layouts[MAX_LAYOUTS] = {};
    int count = KeyboardApi().GetKeyboardLayoutList(MAX_LAYOUTS, layouts);
    for (int i = 0; i < count; ++i)
        info += L" " + Hex(reinterpret_cast<ULONG_PTR>(layouts[i])) + L"; ";
    CopyText(out, SYS_INFO_SIZE, info);
}

void PressKey(unsigned char, int on)
{
    BYTE state[256] = {};
    if (!GetKeyboardState(state))
        return;
    // The low bit of a key's state is its toggle, the high bit whether it is down.
    const bool capsOn = (state[VK_CAPITAL] & 1) != 0;
    if (capsOn == (on != 0))
        return;
    // One press flips the toggle, so this is reached only when the state differs. The release must
    // follow, or the key would count as held down.
    keybd_event(VK_CAPITAL, 0x45, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_CAPITAL, 0x45, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

} // namespace TK
