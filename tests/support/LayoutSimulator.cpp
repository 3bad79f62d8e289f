/*
 * Answers keyboard layout calls from tables instead of from the system. The Make functions build
 * one table per layout, and Tables keeps them for the life of the process. A simulator lists its
 * installed layouts, each pointing at a table, and puts its static functions in place of the
 * current keyboard API until it is destroyed. Those functions reach the object through
 * g_pSimulator, pick a layout by handle (null means the active one) and search its keys, then the
 * shared ones. The active layout and one pending dead key are the state that carries over between
 * calls.
 */
#include "tests/support/LayoutSimulator.h"

#include <cwchar>

namespace TKTest {

namespace {

// Separate bits, so one key can combine them, such as DEAD | DEAD_SHIFT.
enum KeyFlags {
    CAPS = 1,       // Caps Lock acts as Shift on this key
    DEAD = 2,       // the unshifted character is a dead key
    DEAD_SHIFT = 4, // the shifted character is a dead key
    DEAD_ALTGR = 8, // the AltGr character is a dead key
    VK_ONLY = 16,   // reached by its virtual key only (numeric keypad digits)
};

// One key that gives characters: 0 where a column gives none.
struct SimKey {
    UINT scan;
    UINT vk;
    wchar_t base;
    wchar_t shift;
    wchar_t altGr;
    unsigned flags;
};

// A dead key: the characters it composes with and what they become.
struct SimDeadKey {
    wchar_t accent;
    // Parallel strings: the character at an index of `from` becomes the one at the same index of
    // `to`, so both need the same length and order.
    const wchar_t* from;
    const wchar_t* to;
};

} // namespace

// Declared outside the unnamed namespace because the header names this type for the pointers that
// installed layouts hold.
struct SimLayoutTable {
    const wchar_t* klid;
    ULONG_PTR handle;
    std::vector<SimKey> keys;
    std::vector<SimDeadKey> deadKeys;
};

namespace {

// Keys without characters, the same in every layout: scan code and the
// virtual key of MAPVK_VSC_TO_VK_EX; VSC_TO_VK gives the neutral Shift,
// Ctrl and Alt keys instead.
struct SimScanKey {
    UINT scan;
    UINT vk;
};

// VkOfScan searches these last. Scan code 0x47 is here as VK_HOME and in COMMON_KEYS as
// VK_NUMPAD7; the VK_ONLY flag there makes the scan code give VK_HOME, while both virtual keys map
// back to 0x47.
const SimScanKey SCAN_KEYS[] = {
    {0x1D, VK_LCONTROL}, {0x2A, VK_LSHIFT}, {0x36, VK_RSHIFT},  {0x38, VK_LMENU},
    {0x3A, VK_CAPITAL},  {0x3B, VK_F1},     {0x3C, VK_F2},      {0x3D, VK_F3},
    {0x3E, VK_F4},       {0x3F, VK_F5},     {0x40, VK_F6},      {0x41, VK_F7},
    {0x42, VK_F8},       {0x43, VK_F9},     {0x44, VK_F10},     {0x45, VK_NUMLOCK},
    {0x46, VK_SCROLL},   {0x47, VK_HOME},   {0x48, VK_UP},      {0x49, VK_PRIOR},
    {0x4B, VK_LEFT},     {0x4C, VK_CLEAR},  {0x4D, VK_RIGHT},   {0x4F, VK_END},
    {0x50, VK_DOWN},     {0x51, VK_NEXT},   {0x52, VK_INSERT},  {0x53, VK_DELETE},
    {0x57, VK_F11},      {0x58, VK_F12},
};

// Keys with characters that every layout shares, searched after the
// layout's own keys (so that the main block wins over the keypad).
const SimKey COMMON_KEYS[] = {
    {0x01, VK_ESCAPE, 0x1B, 0x1B, 0, 0},
    {0x0E, VK_BACK, 0x08, 0x08, 0, 0},
    {0x0F, VK_TAB, 0x09, 0x09, 0, 0},
    {0x1C, VK_RETURN, 0x0D, 0x0D, 0, 0},
    {0x39, VK_SPACE, L' ', L' ', 0, 0},
    {0x37, VK_MULTIPLY, L'*', L'*', 0, 0},
    {0x4A, VK_SUBTRACT, L'-', L'-', 0, 0},
    {0x4E, VK_ADD, L'+', L'+', 0, 0},
    {0x52, VK_NUMPAD0, L'0', 0, 0, VK_ONLY},
    {0x4F, VK_NUMPAD1, L'1', 0, 0, VK_ONLY},
    {0x50, VK_NUMPAD2, L'2', 0, 0, VK_ONLY},
    {0x51, VK_NUMPAD3, L'3', 0, 0, VK_ONLY},
    {0x4B, VK_NUMPAD4, L'4', 0, 0, VK_ONLY},
    {0x4C, VK_NUMPAD5, L'5', 0, 0, VK_ONLY},
    {0x4D, VK_NUMPAD6, L'6', 0, 0, VK_ONLY},
    {0x47, VK_NUMPAD7, L'7', 0, 0, VK_ONLY},
    {0x48, VK_NUMPAD8, L'8', 0, 0, VK_ONLY},
    {0x49, VK_NUMPAD9, L'9', 0, 0, VK_ONLY},
};

// Appends the letter keys of one row: `letters` in lower case from scan
// code `scan` on; the virtual key of a letter is its capital.
void AddLetters(std::vector<SimKey>& keys, UINT scan, const wchar_t* letters)
{
    // Scan codes rise by one per letter, so "qwertyuiop" from 0x10 ends with p at 0x19. The
    // capital is computed by offset, which holds for a to z only; umlauts and the like are added
    // as single keys.
    for (; *letters; ++letters, ++scan) {
        const wchar_t upper = static_cast<wchar_t>(*letters - L'a' + L'A');
        keys.push_back(SimKey{scan, static_cast<UINT>(upper), *letters, upper, 0, CAPS});
    }
}

// The key of digit n (1 to 9, then 0) on the number row, scan codes 0x02
// to 0x0B.
SimKey Digit(int i, wchar_t base, wchar_t shift, unsigned flags = 0)
{
    // The index counts from 0: i = 0 gives scan code 0x02 and virtual key '1', i = 9 gives 0x0B
    // and (9 + 1) % 10 = '0'.
    return SimKey{static_cast<UINT>(0x02 + i), static_cast<UINT>(L'0' + (i + 1) % 10), base,
                  shift, 0, flags};
}

// Gives `key` an AltGr character.
void SetAltGr(std::vector<SimKey>& keys, UINT scan, wchar_t ch, unsigned flags = 0)
{
    // Only changes keys already in the list, so it must come after the call that adds the key; an
    // absent scan code changes nothing. The flags are added to those present, so a letter keeps
    // CAPS.
    for (SimKey& key : keys)
        if (key.scan == scan) {
            key.altGr = ch;
            key.flags |= flags;
        }
}

// The one table with neither AltGr characters nor dead keys.
SimLayoutTable MakeUs()
{
    SimLayoutTable t{L"00000409", 0x04090409, {}, {}};
    std::vector<SimKey>& k = t.keys;
    k.push_back({0x29, VK_OEM_3, L'`', L'~', 0, 0});
    const wchar_t* shifted = L"!@#$%^&*()";
    for (int i = 0; i < 10; ++i)
        k.push_back(Digit(i, static_cast<wchar_t>(L'0' + (i + 1) % 10), shifted[i]));
    k.push_back({0x0C, VK_OEM_MINUS, L'-', L'_', 0, 0});
    k.push_back({0x0D, VK_OEM_PLUS, L'=', L'+', 0, 0});
    AddLetters(k, 0x10, L"qwertyuiop");
    k.push_back({0x1A, VK_OEM_4, L'[', L'{', 0, 0});
    k.push_back({0x1B, VK_OEM_6, L']', L'}', 0, 0});
    k.push_back({0x2B, VK_OEM_5, L'\\', L'|', 0, 0});
    AddLetters(k, 0x1E, L"asdfghjkl");
    k.push_back({0x27, VK_OEM_1, L';', L':', 0, 0});
    k.push_back({0x28, VK_OEM_7, L'\'', L'"', 0, 0});
    AddLetters(k, 0x2C, L"zxcvbnm");
    k.push_back({0x33, VK_OEM_COMMA, L',', L'<', 0, 0});
    k.push_back({0x34, VK_OEM_PERIOD, L'.', L'>', 0, 0});
    k.push_back({0x35, VK_OEM_2, L'/', L'?', 0, 0});
    // Gives the same characters as the key at 0x2B. That one comes first in the list, so
    // VkKeyScanExW answers a backslash with VK_OEM_5.
    k.push_back({0x56, VK_OEM_102, L'\\', L'|', 0, 0});
    return t;
}

SimLayoutTable MakeGerman()
{
    SimLayoutTable t{L"00000407", 0x04070407, {}, {}};
    std::vector<SimKey>& k = t.keys;
    // Only the circumflex is dead here; the shifted degree sign is typed at once.
    k.push_back({0x29, VK_OEM_5, L'^', 0x00B0, 0, DEAD});
    const wchar_t* shifted = L"!\"\u00A7$%&/()=";
    for (int i = 0; i < 10; ++i)
        k.push_back(Digit(i, static_cast<wchar_t>(L'0' + (i + 1) % 10), shifted[i]));
    SetAltGr(k, 0x03, 0x00B2); // superscript two
    SetAltGr(k, 0x04, 0x00B3); // superscript three
    SetAltGr(k, 0x08, L'{');
    SetAltGr(k, 0x09, L'[');
    SetAltGr(k, 0x0A, L']');
    SetAltGr(k, 0x0B, L'}');
    k.push_back({0x0C, VK_OEM_4, 0x00DF, L'?', L'\\', 0}); // sharp s
    k.push_back({0x0D, VK_OEM_6, 0x00B4, L'`', 0, DEAD | DEAD_SHIFT});
    // The letter strings carry the layout's order: z lands on 0x15 here, and y on 0x2C below.
    AddLetters(k, 0x10, L"qwertzuiop");
    SetAltGr(k, 0x10, L'@');
    SetAltGr(k, 0x12, 0x20AC); // euro sign
    k.push_back({0x1A, VK_OEM_1, 0x00FC, 0x00DC, 0, CAPS}); // u umlaut
    k.push_back({0x1B, VK_OEM_PLUS, L'+', L'*', L'~', 0});
    AddLetters(k, 0x1E, L"asdfghjkl");
    k.push_back({0x27, VK_OEM_3, 0x00F6, 0x00D6, 0, CAPS}); // o umlaut
    k.push_back({0x28, VK_OEM_7, 0x00E4, 0x00C4, 0, CAPS}); // a umlaut
    k.push_back({0x2B, VK_OEM_2, L'#', L'\'', 0, 0});
    k.push_back({0x56, VK_OEM_102, L'<', L'>', L'|', 0});
    AddLetters(k, 0x2C, L"yxcvbnm");
    SetAltGr(k, 0x32, 0x00B5); // micro sign
    k.push_back({0x33, VK_OEM_COMMA, L',', L';', 0, 0});
    k.push_back({0x34, VK_OEM_PERIOD, L'.', L':', 0, 0});
    k.push_back({0x35, VK_OEM_MINUS, L'-', L'_', 0, 0});
    // Each accent here must equal the character of a key column flagged as dead, since that
    // character is what ToUnicodeEx remembers and Compose looks up.
    t.deadKeys = {
        {L'^', L"aeiouAEIOU", L"\u00E2\u00EA\u00EE\u00F4\u00FB\u00C2\u00CA\u00CE\u00D4\u00DB"},
        {0x00B4, L"aeiouyAEIOUY",
         L"\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD"},
        {L'`', L"aeiouAEIOU", L"\u00E0\u00E8\u00EC\u00F2\u00F9\u00C0\u00C8\u00CC\u00D2\u00D9"},
    };
    return t;
}

SimLayoutTable MakeFrench()
{
    SimLayoutTable t{L"0000040C", 0x040C040C, {}, {}};
    std::vector<SimKey>& k = t.keys;
    k.push_back({0x29, VK_OEM_7, 0x00B2, 0, 0, 0}); // superscript two
    // The number row types symbols; Shift (and Caps Lock) gives the digits.
    const wchar_t* plain = L"&\u00E9\"'(-\u00E8_\u00E7\u00E0";
    // CAPS on these keys makes Caps Lock give the digits, unlike the number rows of the other
    // layouts.
    for (int i = 0; i < 10; ++i)
        k.push_back(Digit(i, plain[i], static_cast<wchar_t>(L'0' + (i + 1) % 10), CAPS));
    SetAltGr(k, 0x03, L'~', DEAD_ALTGR);
    SetAltGr(k, 0x04, L'#');
    SetAltGr(k, 0x05, L'{');
    SetAltGr(k, 0x06, L'[');
    SetAltGr(k, 0x07, L'|');
    SetAltGr(k, 0x08, L'`', DEAD_ALTGR);
    SetAltGr(k, 0x09, L'\\');
    // Not dead, unlike the circumflex at 0x1A. It is also found first, so VkKeyScanExW answers '^'
    // with AltGr and '9', 0x0639.
    SetAltGr(k, 0x0A, L'^');
    SetAltGr(k, 0x0B, L'@');
    k.push_back({0x0C, VK_OEM_4, L')', 0x00B0, L']', 0});
    k.push_back({0x0D, VK_OEM_PLUS, L'=', L'+', L'}', 0});
    AddLetters(k, 0x10, L"azertyuiop");
    SetAltGr(k, 0x12, 0x20AC); // euro sign
    k.push_back({0x1A, VK_OEM_6, L'^', 0x00A8, 0, DEAD | DEAD_SHIFT});
    k.push_back({0x1B, VK_OEM_1, L'$', 0x00A3, 0x00A4, 0}); // pound, currency sign
    // Ten letters here: m sits at 0x27, so the bottom row ends with n at 0x31 and the comma takes
    // 0x32.
    AddLetters(k, 0x1E, L"qsdfghjklm");
    k.push_back({0x28, VK_OEM_3, 0x00F9, L'%', 0, 0}); // u grave
    k.push_back({0x2B, VK_OEM_5, L'*', 0x00B5, 0, 0}); // micro sign
    k.push_back({0x56, VK_OEM_102, L'<', L'>', 0, 0});
    AddLetters(k, 0x2C, L"wxcvbn");
    k.push_back({0x32, VK_OEM_COMMA, L',', L'?', 0, 0});
    k.push_back({0x33, VK_OEM_PERIOD, L';', L'.', 0, 0});
    k.push_back({0x34, VK_OEM_2, L':', L'/', 0, 0});
    k.push_back({0x35, VK_OEM_8, L'!', 0x00A7, 0, 0}); // section sign
    t.deadKeys = {
        {L'^', L"aeiouAEIOU", L"\u00E2\u00EA\u00EE\u00F4\u00FB\u00C2\u00CA\u00CE\u00D4\u00DB"},
        {0x00A8, L"aeiouyAEIOU",
         L"\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF\u00C4\u00CB\u00CF\u00D6\u00DC"},
        {L'~', L"aonAON", L"\u00E3\u00F5\u00F1\u00C3\u00D5\u00D1"},
        {L'`', L"aeiouAEIOU", L"\u00E0\u00E8\u00EC\u00F2\u00F9\u00C0\u00C8\u00CC\u00D2\u00D9"},
    };
    return t;
}

SimLayoutTable MakeSpanish()
{
    SimLayoutTable t{L"0000040A", 0x040A040A, {}, {}};
    std::vector<SimKey>& k = t.keys;
    k.push_back({0x29, VK_OEM_5, 0x00BA, 0x00AA, L'\\', 0}); // ordinal indicators
    const wchar_t* shifted = L"!\"\u00B7$%&/()=";
    for (int i = 0; i < 10; ++i)
        k.push_back(Digit(i, static_cast<wchar_t>(L'0' + (i + 1) % 10), shifted[i]));
    SetAltGr(k, 0x02, L'|');
    SetAltGr(k, 0x03, L'@');
    SetAltGr(k, 0x04, L'#');
    SetAltGr(k, 0x05, L'~', DEAD_ALTGR);
    SetAltGr(k, 0x07, 0x00AC); // not sign
    k.push_back({0x0C, VK_OEM_4, L'\'', L'?', 0, 0});
    k.push_back({0x0D, VK_OEM_6, 0x00A1, 0x00BF, 0, 0}); // inverted ! and ?
    AddLetters(k, 0x10, L"qwertyuiop");
    SetAltGr(k, 0x12, 0x20AC); // euro sign
    // The flags cover the two accents only; the AltGr bracket on the same key is typed at once.
    k.push_back({0x1A, VK_OEM_1, L'`', L'^', L'[', DEAD | DEAD_SHIFT});
    k.push_back({0x1B, VK_OEM_PLUS, L'+', L'*', L']', 0});
    AddLetters(k, 0x1E, L"asdfghjkl");
    k.push_back({0x27, VK_OEM_3, 0x00F1, 0x00D1, 0, CAPS}); // n tilde
    k.push_back({0x28, VK_OEM_7, 0x00B4, 0x00A8, L'{', DEAD | DEAD_SHIFT});
    k.push_back({0x2B, VK_OEM_2, 0x00E7, 0x00C7, L'}', CAPS}); // c cedilla
    k.push_back({0x56, VK_OEM_102, L'<', L'>', 0, 0});
    AddLetters(k, 0x2C, L"zxcvbnm");
    k.push_back({0x33, VK_OEM_COMMA, L',', L';', 0, 0});
    k.push_back({0x34, VK_OEM_PERIOD, L'.', L':', 0, 0});
    k.push_back({0x35, VK_OEM_MINUS, L'-', L'_', 0, 0});
    t.deadKeys = {
        {L'`', L"aeiouAEIOU", L"\u00E0\u00E8\u00EC\u00F2\u00F9\u00C0\u00C8\u00CC\u00D2\u00D9"},
        {L'^', L"aeiouAEIOU", L"\u00E2\u00EA\u00EE\u00F4\u00FB\u00C2\u00CA\u00CE\u00D4\u00DB"},
        {0x00B4, L"aeiouyAEIOUY",
         L"\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD"},
        {0x00A8, L"aeiouyAEIOU",
         L"\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF\u00C4\u00CB\u00CF\u00D6\u00DC"},
        {L'~', L"anoANO", L"\u00E3\u00F1\u00F5\u00C3\u00D1\u00D5"},
    };
    return t;
}

// Built on first use and never changed afterwards, so pointers to tables and to their keys stay
// valid for every simulator.
const std::vector<SimLayoutTable>& Tables()
{
    static const std::vector<SimLayoutTable> tables = {MakeUs(), MakeGerman(), MakeFrench(),
                                                       MakeSpanish()};
    return tables;
}

// The comparison is exact, including case: "0000040c" does not find the French table. A null KLID
// finds nothing.
const SimLayoutTable* FindTable(const wchar_t* klid)
{
    for (const SimLayoutTable& table : Tables())
        if (klid && std::wcscmp(table.klid, klid) == 0)
            return &table;
    return nullptr;
}

// The key of a virtual key: the layout's own keys first, then the shared.
const SimKey* KeyOfVk(const SimLayoutTable& table, UINT vk)
{
    for (const SimKey& key : table.keys)
        if (key.vk == vk)
            return &key;
    // VK_ONLY keys count here, which is how the keypad digits get their characters and scan codes.
    for (const SimKey& key : COMMON_KEYS)
        if (key.vk == vk)
            return &key;
    return nullptr;
}

// Goes from the layout's own keys to the shared ones and then to the keys without characters; the
// first match wins, and 0 means that no key has the scan code.
UINT VkOfScan(const SimLayoutTable& table, UINT scan, bool distinguishSides)
{
    for (const SimKey& key : table.keys)
        if (key.scan == scan)
            return key.vk;
    for (const SimKey& key : COMMON_KEYS)
        if (key.scan == scan && !(key.flags & VK_ONLY))
            return key.vk;
    for (const SimScanKey& key : SCAN_KEYS)
        if (key.scan == scan) {
            // Without sides, 0x2A and 0x36 both give VK_SHIFT; with sides they give VK_LSHIFT and
            // VK_RSHIFT.
            if (distinguishSides)
                return key.vk;
            switch (key.vk) {
            case VK_LSHIFT:
            case VK_RSHIFT:
                return VK_SHIFT;
            case VK_LCONTROL:
                return VK_CONTROL;
            case VK_LMENU:
                return VK_MENU;
            default:
                return key.vk;
            }
        }
    return 0;
}

UINT ScanOfVk(const SimLayoutTable& table, UINT vk)
{
    if (const SimKey* key = KeyOfVk(table, vk))
        return key->scan;
    // The neutral keys stand for the left ones. Right Ctrl and right Alt have no entry in
    // SCAN_KEYS and share the left key's scan code, while VK_RSHIFT has its own, 0x36.
    switch (vk) {
    case VK_SHIFT:
        vk = VK_LSHIFT;
        break;
    case VK_CONTROL:
    case VK_RCONTROL:
        vk = VK_LCONTROL;
        break;
    case VK_MENU:
    case VK_RMENU:
        vk = VK_LMENU;
        break;
    }
    for (const SimScanKey& key : SCAN_KEYS)
        if (key.vk == vk)
            return key.scan;
    return 0;
}

// The character that `accent` and `ch` compose to, or 0.
wchar_t Compose(const SimLayoutTable& table, wchar_t accent, wchar_t ch)
{
    // The test of `ch` is needed because wcschr also finds the terminator, so 0 would seem to
    // compose. With '^' and 'e' the index is 1, which gives U+00EA.
    for (const SimDeadKey& dead : table.deadKeys)
        if (dead.accent == accent && ch)
            if (const wchar_t* at = std::wcschr(dead.from, ch))
                return dead.to[at - dead.from];
    return 0;
}

// The high bit of a key's state byte means pressed. Without a state array no key is down.
bool Down(const BYTE* state, int vk)
{
    return state && (state[vk] & 0x80) != 0;
}

// The API functions are static and take no object, so they find the simulator here. They use it
// unchecked and may run only while one exists.
CLayoutSimulator* g_pSimulator = nullptr;

} // namespace

// A KLID without a table is skipped, so the list can end up shorter than `klids`, or empty.
CLayoutSimulator::CLayoutSimulator(std::initializer_list<const wchar_t*> klids)
    : m_nActive(0), m_chDeadKey(0), m_nActivateCalls(0), m_nTranslateCalls(0)
{
    for (const wchar_t* klid : klids)
        Install(klid);
    // The entries are matched by position and must keep the order of CKeyboardApi.
    m_Api = TK::CKeyboardApi{
        &CLayoutSimulator::GetKeyboardLayout,      &CLayoutSimulator::GetKeyboardLayoutList,
        &CLayoutSimulator::GetKeyboardLayoutNameW, &CLayoutSimulator::ActivateKeyboardLayout,
        &CLayoutSimulator::LoadKeyboardLayoutW,    &CLayoutSimulator::MapVirtualKeyExW,
        &CLayoutSimulator::ToUnicodeEx,            &CLayoutSimulator::ToUnicode,
        &CLayoutSimulator::VkKeyScanExW,           &CLayoutSimulator::VkKeyScanW,
    };
    // Set before the API is switched, so that a call through the new table already finds its
    // simulator.
    g_pSimulator = this;
    m_pPrevious = TK::SetKeyboardApi(&m_Api);
}

CLayoutSimulator::~CLayoutSimulator()
{
    // The reverse of the constructor: the previous API is back before the pointer is cleared.
    TK::SetKeyboardApi(m_pPrevious);
    g_pSimulator = nullptr;
}

HKL CLayoutSimulator::Install(const wchar_t* klid, const wchar_t* tableKlid)
{
    const SimLayoutTable* table = FindTable(tableKlid ? tableKlid : klid);
    if (!table || !klid)
        return nullptr;
    // Layouts of borrowed tables get handles of their own.
    ULONG_PTR handle = table->handle;
    // The list's length makes each such handle different: with one layout installed the result is
    // 0xF0000000 + 0x10001 + 0x10001 = 0xF0020002.
    if (tableKlid && std::wcscmp(klid, tableKlid) != 0)
        handle = 0xF0000000u + static_cast<ULONG_PTR>(m_Layouts.size()) * 0x10001u + 0x10001u;
    // Growing the list can move its elements, so pointers from Find must not be kept across an
    // Install. Installing a KLID twice adds a second entry, but lookups by KLID return the first.
    m_Layouts.push_back(Installed{klid, reinterpret_cast<HKL>(handle), table, false, false});
    return m_Layouts.back().handle;
}

CLayoutSimulator::Installed* CLayoutSimulator::Find(const wchar_t* klid)
{
    for (Installed& layout : m_Layouts)
        if (klid && layout.klid == klid)
            return &layout;
    return nullptr;
}

// A null handle means the active layout, which is how ToUnicode and VkKeyScanW share the code of
// their Ex forms. Null comes back for an unknown handle or an empty list.
const CLayoutSimulator::Installed* CLayoutSimulator::Find(HKL handle) const
{
    if (!handle)
        return m_Layouts.empty() ? nullptr : &m_Layouts[m_nActive];
    for (const Installed& layout : m_Layouts)
        if (layout.handle == handle)
            return &layout;
    return nullptr;
}

HKL CLayoutSimulator::Handle(const wchar_t* klid) const
{
    for (const Installed& layout : m_Layouts)
        if (klid && layout.klid == klid)
            return layout.handle;
    return nullptr;
}

// The direct way for a test to switch: it is not counted in ActivateCalls and ignores
// FailActivate. Like the API call, it drops a pending dead key.
bool CLayoutSimulator::Activate(const wchar_t* klid)
{
    for (size_t i = 0; i < m_Layouts.size(); ++i)
        if (klid && m_Layouts[i].klid == klid) {
            m_nActive = i;
            m_chDeadKey = 0;
            return true;
        }
    return false;
}

std::wstring CLayoutSimulator::Active() const
{
    return m_Layouts.empty() ? std::wstring() : m_Layouts[m_nActive].klid;
}

// The mark stays for the simulator's life; a KLID that is not installed is ignored.
void CLayoutSimulator::FailActivate(const wchar_t* klid)
{
    if (Installed* layout = Find(klid))
        layout->failActivate = true;
}

void CLayoutSimulator::FailName(const wchar_t* klid)
{
    if (Installed* layout = Find(klid))
        layout->failName = true;
}

// The thread is ignored: one active layout serves all. The cast selects the Find that takes a
// handle.
HKL WINAPI CLayoutSimulator::GetKeyboardLayout(DWORD)
{
    const Installed* layout = g_pSimulator->Find(static_cast<HKL>(nullptr));
    return layout ? layout->handle : nullptr;
}

int WINAPI CLayoutSimulator::GetKeyboardLayoutList(int count, HKL* layouts)
{
    const std::vector<Installed>& all = g_pSimulator->m_Layouts;
    // Without a buffer the answer is the number of layouts; with one, it is the number of handles
    // written, at most `count`.
    if (count <= 0 || !layouts)
        return static_cast<int>(all.size());
    int n = 0;
    for (; n < count && n < static_cast<int>(all.size()); ++n)
        layouts[n] = all[n].handle;
    return n;
}

BOOL WINAPI CLayoutSimulator::GetKeyboardLayoutNameW(LPWSTR klid)
{
    const Installed* layout = g_pSimulator->Find(static_cast<HKL>(nullptr));
    if (!klid || !layout || layout->failName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // wcsncpy adds no terminator when the name fills the space, so the next line sets it. The
    // caller's buffer must hold KL_NAMELENGTH characters.
    wcsncpy(klid, layout->klid.c_str(), KL_NAMELENGTH - 1);
    klid[KL_NAMELENGTH - 1] = 0;
    return TRUE;
}

// Returns the layout that was active before, or null with the last error set when the handle is
// unknown or marked to fail.
HKL WINAPI CLayoutSimulator::ActivateKeyboardLayout(HKL handle, UINT)
{
    CLayoutSimulator& sim = *g_pSimulator;
    // Counted before anything can fail, so failed calls are included.
    ++sim.m_nActivateCalls;
    if (sim.m_Layouts.empty())
        return nullptr;
    HKL previous = sim.m_Layouts[sim.m_nActive].handle;
    const size_t count = sim.m_Layouts.size();
    if (handle == reinterpret_cast<HKL>(HKL_NEXT) || handle == reinterpret_cast<HKL>(HKL_PREV)) {
        // Going back is done as count - 1 steps forward, which keeps the unsigned index from
        // dropping below 0: with 3 layouts and index 0, (0 + 2) % 3 = 2.
        const size_t step = handle == reinterpret_cast<HKL>(HKL_NEXT) ? 1 : count - 1;
        sim.m_nActive = (sim.m_nActive + step) % count;
        sim.m_chDeadKey = 0;
        return previous;
    }
    for (size_t i = 0; i < count; ++i)
        if (sim.m_Layouts[i].handle == handle) {
            // Leaves the loop for the error return, with the active layout and the pending dead
            // key unchanged.
            if (sim.m_Layouts[i].failActivate)
                break;
            sim.m_nActive = i;
            sim.m_chDeadKey = 0;
            return previous;
        }
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

HKL WINAPI CLayoutSimulator::LoadKeyboardLayoutW(LPCWSTR klid, UINT flags)
{
    CLayoutSimulator& sim = *g_pSimulator;
    // An installed layout is reused; otherwise its table is installed, and an unknown KLID gives
    // null.
    HKL handle = sim.Handle(klid);
    if (!handle)
        handle = sim.Install(klid);
    // Activation goes through the simulated call, so it is counted and can fail. The handle is
    // returned even then.
    if (handle && (flags & KLF_ACTIVATE))
        ActivateKeyboardLayout(handle, 0);
    return handle;
}

UINT WINAPI CLayoutSimulator::MapVirtualKeyExW(UINT code, UINT mapType, HKL handle)
{
    const Installed* layout = g_pSimulator->Find(handle);
    if (!layout)
        return 0;
    const SimLayoutTable& table = *layout->table;
    switch (mapType) {
    case MAPVK_VK_TO_VSC:
        return ScanOfVk(table, code);
    case MAPVK_VSC_TO_VK:
        return VkOfScan(table, code, false);
    case MAPVK_VSC_TO_VK_EX:
        return VkOfScan(table, code, true);
    case MAPVK_VK_TO_CHAR: {
        const SimKey* key = KeyOfVk(table, code);
        if (!key || !key->base)
            return 0;
        UINT ch = key->base;
        // Letter keys report their capital, although their base character is lower case.
        if (code >= L'A' && code <= L'Z')
            ch = key->shift;
        // The top bit marks a dead key: VK_OEM_5 in the German layout gives 0x8000005E.
        return (key->flags & DEAD) ? (ch | 0x80000000u) : ch;
    }
    default:
        return 0;
    }
}

// Picks the column from the key state, then applies the pending dead key. Returns -1 for a dead
// key that now waits, 0 for no character, or else the number of characters; no terminator is
// written.
int WINAPI CLayoutSimulator::ToUnicodeEx(UINT virtualKey, UINT, const BYTE* state,
                                          LPWSTR buffer, int size, UINT flags, HKL handle)
{
    CLayoutSimulator& sim = *g_pSimulator;
    ++sim.m_nTranslateCalls;
    const Installed* layout = sim.Find(handle);
    if (!layout || !buffer || size <= 0)
        return 0;
    const SimLayoutTable& table = *layout->table;
    const SimKey* key = KeyOfVk(table, virtualKey & 0xFF);
    if (!key)
        return 0; // keys without characters leave a pending dead key alone

    // Callers may set the neutral key or one side only, so all three are checked.
    const bool shift = Down(state, VK_SHIFT) || Down(state, VK_LSHIFT) || Down(state, VK_RSHIFT);
    const bool ctrl = Down(state, VK_CONTROL) || Down(state, VK_LCONTROL) ||
                      Down(state, VK_RCONTROL);
    const bool alt = Down(state, VK_MENU) || Down(state, VK_LMENU) || Down(state, VK_RMENU);
    // Caps Lock counts by its toggle state, the low bit, not by being held down.
    const bool caps = state && (state[VK_CAPITAL] & 1) != 0;

    wchar_t ch = 0;
    bool dead = false;
    // Ctrl and Alt together act as AltGr. No table has characters for AltGr with Shift, so that
    // gives none.
    if (ctrl && alt) {
        if (shift)
            return 0;
        ch = key->altGr;
        dead = (key->flags & DEAD_ALTGR) != 0;
    } else if (ctrl) {
        // Ctrl with a letter gives its control character.
        if (key->vk >= L'A' && key->vk <= L'Z')
            ch = static_cast<wchar_t>(key->vk - L'A' + 1);
        else if (key->vk == VK_SPACE || key->vk == VK_ESCAPE)
            ch = key->base;
        else if (key->vk == VK_BACK)
            ch = 0x7F;
        else if (key->vk == VK_RETURN)
            ch = 0x0A;
    } else {
        // Shift and Caps Lock cancel each other on CAPS keys: with both, the A key gives 'a'. On
        // keys without the flag Caps Lock does nothing, so US '1' stays '1'.
        const bool shifted = shift != (caps && (key->flags & CAPS));
        ch = shifted ? key->shift : key->base;
        dead = (key->flags & (shifted ? DEAD_SHIFT : DEAD)) != 0;
    }
    // Returns before the pending accent is touched, so a combination without a character does not
    // use it up.
    if (!ch)
        return 0;

    // With this bit set the call only looks: it neither stores nor clears a pending dead key.
    const bool keepState = (flags & 4) != 0;
    const wchar_t pending = sim.m_chDeadKey;
    if (!pending) {
        buffer[0] = ch;
        if (dead) {
            // The accent waits for the next character, but is already in the buffer for the caller
            // to see.
            if (!keepState)
                sim.m_chDeadKey = ch;
            return -1;
        }
        return 1;
    }
    // The accent is used up whether or not it composes; `pending` still holds it for the steps
    // below.
    if (!keepState)
        sim.m_chDeadKey = 0;
    // A second dead key never composes. In the German layout '^' then 'e' gives U+00EA, but '^'
    // then '^' gives both accents.
    const wchar_t composed = dead ? 0 : Compose(table, pending, ch);
    if (composed) {
        buffer[0] = composed;
        return 1;
    }
    // Space after a dead key types the accent by itself.
    if (ch == L' ' && !dead) {
        buffer[0] = pending;
        return 1;
    }
    // Nothing composes: the accent, then the character (or second accent).
    buffer[0] = pending;
    if (size > 1)
        buffer[1] = ch;
    return 2;
}

// Passes a null handle for the active layout, and counts as a translate call as well.
int WINAPI CLayoutSimulator::ToUnicode(UINT virtualKey, UINT scanCode, const BYTE* state,
                                        LPWSTR buffer, int size, UINT flags)
{
    return ToUnicodeEx(virtualKey, scanCode, state, buffer, size, flags, nullptr);
}

// The low byte of the result is the virtual key, the high byte the modifiers: 1 Shift, 2 Ctrl, 4
// Alt, so 6 is AltGr. 'A' in the US layout gives 0x0141, '@' in the German one 0x0651.
SHORT WINAPI CLayoutSimulator::VkKeyScanExW(WCHAR ch, HKL handle)
{
    const Installed* layout = g_pSimulator->Find(handle);
    // Zero is refused because it marks an empty column and would match the first one.
    if (!layout || !ch)
        return -1;
    // Key by key in table order, each without Shift, with Shift, with AltGr.
    auto search = [ch](const SimKey& key, SHORT& result) {
        const struct {
            wchar_t ch;
            int mods;
        } columns[] = {{key.base, 0}, {key.shift, 1}, {key.altGr, 6}};
        for (const auto& column : columns)
            if (column.ch == ch) {
                result = static_cast<SHORT>(column.mods << 8 | key.vk);
                return true;
            }
        return false;
    };
    SHORT result = -1;
    for (const SimKey& key : layout->table->keys)
        if (search(key, result))
            return result;
    for (const SimKey& key : COMMON_KEYS)
        if (search(key, result))
            return result;
    // Control characters that no key has are Ctrl with a letter: 3 gives 0x0243, Ctrl+C.
    // Backspace, Tab and Return were already found among the shared keys, so 8 gives VK_BACK and
    // not Ctrl+H.
    if (ch >= 1 && ch <= 26)
        return static_cast<SHORT>(2 << 8 | (L'A' + ch - 1));
    return -1;
}

SHORT WINAPI CLayoutSimulator::VkKeyScanW(WCHAR ch)
{
    return VkKeyScanExW(ch, nullptr);
}

} // namespace TKTest
