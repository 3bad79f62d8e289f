/*
 * Keeps the keyboard-layout calls behind one table pointer that SetKeyboardApi swaps.
 * GetActiveKlid and TranslateKey call through that pointer, so a replacement table reaches them as
 * well.
 */
#include "tkbase/KeyboardApi.h"

#include <cwctype>

#include <cwchar>

namespace TK {

namespace {

const CKeyboardApi g_systemApi = {
    ::GetKeyboardLayout, ::GetKeyboardLayoutList, ::GetKeyboardLayoutNameW,
    ::ActivateKeyboardLayout, ::LoadKeyboardLayoutW, ::MapVirtualKeyExW,
    ::ToUnicodeEx, ::ToUnicode, ::VkKeyScanExW, ::VkKeyScanW,
};

// Never null, because SetKeyboardApi turns null into the system's table; KeyboardApi relies on
// that.
const CKeyboardApi* g_pApi = &g_systemApi;

} // namespace

const CKeyboardApi& KeyboardApi()
{
    return *g_pApi;
}

const CKeyboardApi* SetKeyboardApi(const CKeyboardApi* api)
{
    const CKeyboardApi* previous = g_pApi;
    g_pApi = api ? api : &g_systemApi;
    return previous;
}

int GetActiveKlid(wchar_t* klid)
{
    if (!klid)
        return 0;
    wchar_t name[KL_NAMELENGTH + 1] = {};
    if (!KeyboardApi().GetKeyboardLayoutNameW(name)) {
        klid[0] = 0;
        return 0;
    }
    // Cuts the name to what the caller's buffer holds before it is copied.
    name[KL_NAMELENGTH - 1] = 0;
    wcscpy(klid, name);
    return 1;
}

bool IsKlid(const wchar_t* text)
{
    if (!text)
        return false;
    int digits = 0;
    // A ninth character fails at once, whatever it is.
    for (; text[digits]; ++digits)
        if (digits == 8 || !iswxdigit(text[digits]))
            return false;
    return digits == 8;
}

wchar_t TranslateKey(UINT virtualKey, UINT scanCode, const BYTE* keyState, HKL layout)
{
    wchar_t buffer[2] = {};
    const int result =
        KeyboardApi().ToUnicodeEx(virtualKey, scanCode, keyState, buffer, 1, 0, layout);
    // A negative result is a dead key, which stays pending inside the system and would combine
    // with the next key translated.
    if (result < 0) {
        // A space after a dead key gives its accent and ends it.
        const BYTE plain[256] = {};
        wchar_t flush[4] = {};
        const UINT space = KeyboardApi().MapVirtualKeyExW(VK_SPACE, MAPVK_VK_TO_VSC, layout);
        KeyboardApi().ToUnicodeEx(VK_SPACE, space, plain, flush, 4, 0, layout);
    }
    return result == 0 ? 0 : buffer[0];
}

} // namespace TK
