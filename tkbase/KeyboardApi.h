// The door to the Win32 keyboard-layout calls. Everything that translates
// keys with a layout, reads layout names or switches layouts calls through
// this table, so that tests can put simulated layouts in place of the ones
// the system has (Wine cannot switch layouts at run time). The keyboard state
// calls (GetKeyboardState, GetKeyState) are not part of it.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

namespace TK {

// One entry per Win32 function, with its signature; the default table holds
// the system's functions.
struct CKeyboardApi {
    HKL(WINAPI* GetKeyboardLayout)(DWORD thread);
    int(WINAPI* GetKeyboardLayoutList)(int count, HKL* layouts);
    BOOL(WINAPI* GetKeyboardLayoutNameW)(LPWSTR klid);
    HKL(WINAPI* ActivateKeyboardLayout)(HKL layout, UINT flags);
    HKL(WINAPI* LoadKeyboardLayoutW)(LPCWSTR klid, UINT flags);
    UINT(WINAPI* MapVirtualKeyExW)(UINT code, UINT mapType, HKL layout);
    int(WINAPI* ToUnicodeEx)(UINT virtualKey, UINT scanCode, const BYTE* keyState, LPWSTR buffer,
                             int size, UINT flags, HKL layout);
    int(WINAPI* ToUnicode)(UINT virtualKey, UINT scanCode, const BYTE* keyState, LPWSTR buffer,
                           int size, UINT flags);
    SHORT(WINAPI* VkKeyScanExW)(WCHAR ch, HKL layout);
    SHORT(WINAPI* VkKeyScanW)(WCHAR ch);
};

// The table in place.
TKBASE_API const CKeyboardApi& KeyboardApi();

// Puts `api` in place (it must outlive its use); null restores the system's
// functions. Returns the table that was in place.
TKBASE_API const CKeyboardApi* SetKeyboardApi(const CKeyboardApi* api);

// The KLID of the active layout ("00000409") into `klid`, which holds
// KL_NAMELENGTH units; 1 on success, else 0 with an empty text.
TKBASE_API int GetActiveKlid(wchar_t* klid);

// True when `text` is a KLID: exactly eight hexadecimal digits.
TKBASE_API bool IsKlid(const wchar_t* text);

// The one character that a key gives with `keyState` in `layout`: the
// accent of a dead key, 0 when it gives none. A dead key is not left
// pending, so the next translation starts afresh.
TKBASE_API wchar_t TranslateKey(UINT virtualKey, UINT scanCode, const BYTE* keyState, HKL layout);

} // namespace TK
