/*
 * Tests TK::KeyboardApi(), the object through which these tests reach the Windows keyboard calls,
 * together with TKTest::CLayoutSimulator, which replaces the real layouts while it lives. A test
 * creates a simulator with a list of layouts, the first of which starts out active, and then
 * either queries the api or presses keys with Type. Type reads the active layout at each call, so
 * a test must activate a layout before typing on it. Accents typed as dead keys stay pending from
 * one Type call to the next, which makes the order of key presses part of what is tested.
 */
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TestText.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/SysInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t US[] = L"00000409";
const wchar_t GERMAN[] = L"00000407";
const wchar_t FRENCH[] = L"0000040C";
const wchar_t SPANISH[] = L"0000040A";

// The bits match the shift state in the high byte of a VkKeyScan result: 1 is Shift, 2 is Ctrl, 4
// is Alt. AltGr counts as Ctrl+Alt, 2 + 4 = 6, so 0x600 | 'Q' shifted right by 8 can go straight
// to Type.
enum Mods { PLAIN = 0, SHIFT = 1, ALTGR = 6 };

// A keyboard state with these modifiers held.
void Hold(BYTE* state, int mods)
{
    // In a key state array the high bit of a byte, 0x80, means that the key is down.
    state[VK_SHIFT] = (mods & 1) ? 0x80 : 0;
    state[VK_CONTROL] = (mods & 2) ? 0x80 : 0;
    state[VK_MENU] = (mods & 4) ? 0x80 : 0;
}

// What the key of `scan` types with `mods` in the active layout: the
// characters, or the accent followed by "(dead)" for a dead key.
std::wstring Type(UINT scan, int mods)
{
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    HKL layout = api.GetKeyboardLayout(0);
    BYTE state[256] = {};
    Hold(state, mods);
    wchar_t buffer[4] = {};
    const UINT vk = api.MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
    // A negative result means a dead key with its accent in buffer[0], zero means no character,
    // and a positive result is the number of characters. Flags of 0 let the call change the
    // pending accent, which the composing tests depend on.
    const int n = api.ToUnicodeEx(vk, scan, state, buffer, 4, 0, layout);
    if (n < 0)
        return std::wstring(buffer, 1) + L"(dead)";
    return std::wstring(buffer, n > 0 ? n : 0);
}

} // namespace

TEST(KeyboardApi, DefaultsToTheSystemAndRestores)
{
    // Read from Windows directly, before a simulator exists, so that there is an independent value
    // to compare with both before and after the simulated part.
    wchar_t real[KL_NAMELENGTH] = {};
    ASSERT_TRUE(GetKeyboardLayoutNameW(real));
    wchar_t klid[KL_NAMELENGTH] = {};
    EXPECT_EQ(1, TK::GetActiveKlid(klid));
    EXPECT_STREQ(real, klid);
    {
        // The block ends the simulator's life; the checks after it show that the real layout is
        // reported again.
        TKTest::CLayoutSimulator sim({GERMAN});
        EXPECT_EQ(1, TK::GetActiveKlid(klid));
        EXPECT_STREQ(GERMAN, klid);
        sim.FailName(GERMAN);
        // A marker is put in the buffer first, so the empty string found afterwards proves that a
        // failing GetActiveKlid clears it and doesn't just leave it alone.
        wcscpy(klid, L"#");
        EXPECT_EQ(0, TK::GetActiveKlid(klid));
        EXPECT_STREQ(L"", klid);
    }
    EXPECT_EQ(1, TK::GetActiveKlid(klid));
    EXPECT_STREQ(real, klid);
}

TEST(KeyboardApi, SysInfoReportsTheLayoutsThroughTheDoor)
{
    TKTest::CLayoutSimulator sim({GERMAN, US});
    wchar_t info[TK::SYS_INFO_SIZE];
    TK::GetSysInfo(info);
    const std::wstring text = info;
    // German is current because it comes first in the list. The list of all layouts prints handles
    // in hexadecimal without the leading zero: 0x04070407 appears as 4070407.
    EXPECT_NE(std::wstring::npos, text.find(L" Current Layout: German 00000407 \n"))
        << TKTest::Narrow(text);
    EXPECT_NE(std::wstring::npos, text.find(L" All Layouts:  4070407;  4090409; "))
        << TKTest::Narrow(text);
}

// The simulated layouts: the same keys give each layout's own characters.
TEST(LayoutSimulator, KeysGiveTheCharactersOfTheirLayout)
{
    // Scan codes name positions on the keyboard, not letters: 0x15 types y on the US layout and z
    // on the German one. An empty expected text means that the key has no character with those
    // modifiers.
    const struct {
        const wchar_t* klid;
        UINT scan;
        int mods;
        const wchar_t* expected;
    } cases[] = {
        {US, 0x15, PLAIN, L"y"},        {US, 0x15, SHIFT, L"Y"},
        {US, 0x2C, PLAIN, L"z"},        {US, 0x03, SHIFT, L"@"},
        {US, 0x28, SHIFT, L"\""},       {US, 0x10, ALTGR, L""},
        {GERMAN, 0x15, PLAIN, L"z"},    {GERMAN, 0x2C, SHIFT, L"Y"},
        {GERMAN, 0x27, PLAIN, L"\u00F6"}, {GERMAN, 0x0C, PLAIN, L"\u00DF"},
        {GERMAN, 0x03, SHIFT, L"\""},   {GERMAN, 0x10, ALTGR, L"@"},
        {GERMAN, 0x12, ALTGR, L"\u20AC"}, {GERMAN, 0x1B, ALTGR, L"~"},
        {GERMAN, 0x56, ALTGR, L"|"},    {GERMAN, 0x29, PLAIN, L"^(dead)"},
        {GERMAN, 0x0D, SHIFT, L"`(dead)"},
        {FRENCH, 0x10, PLAIN, L"a"},    {FRENCH, 0x1E, PLAIN, L"q"},
        {FRENCH, 0x27, PLAIN, L"m"},    {FRENCH, 0x02, PLAIN, L"&"},
        {FRENCH, 0x02, SHIFT, L"1"},    {FRENCH, 0x03, PLAIN, L"\u00E9"},
        {FRENCH, 0x0B, ALTGR, L"@"},    {FRENCH, 0x32, PLAIN, L","},
        {FRENCH, 0x1A, SHIFT, L"\u00A8(dead)"}, {FRENCH, 0x03, ALTGR, L"~(dead)"},
        {SPANISH, 0x27, PLAIN, L"\u00F1"}, {SPANISH, 0x27, SHIFT, L"\u00D1"},
        {SPANISH, 0x0D, SHIFT, L"\u00BF"}, {SPANISH, 0x03, ALTGR, L"@"},
        {SPANISH, 0x28, PLAIN, L"\u00B4(dead)"}, {SPANISH, 0x05, ALTGR, L"~(dead)"},
    };
    TKTest::CLayoutSimulator sim({US, GERMAN, FRENCH, SPANISH});
    for (const auto& c : cases) {
        ASSERT_TRUE(sim.Activate(c.klid));
        EXPECT_EQ(c.expected, Type(c.scan, c.mods))
            << TKTest::Narrow(c.klid) << " scan " << c.scan << " mods " << c.mods;
    }
}

TEST(LayoutSimulator, DeadKeysComposeWithTheNextKey)
{
    TKTest::CLayoutSimulator sim({GERMAN, FRENCH, SPANISH});
    // German: ^ then e, ´ then E, ^ then space, ^ then x.
    EXPECT_EQ(L"^(dead)", Type(0x29, PLAIN));
    // The accent left by the previous call joins this e, so the calls must stay in this order.
    EXPECT_EQ(L"\u00EA", Type(0x12, PLAIN));
    EXPECT_EQ(L"\u00B4(dead)", Type(0x0D, PLAIN));
    EXPECT_EQ(L"\u00C9", Type(0x12, SHIFT));
    EXPECT_EQ(L"^(dead)", Type(0x29, PLAIN));
    EXPECT_EQ(L"^", Type(0x39, PLAIN));
    EXPECT_EQ(L"^(dead)", Type(0x29, PLAIN));
    // There is no x with a circumflex, so ToUnicodeEx returns 2 and both characters come out of
    // one call. The next x comes out alone, which shows that the accent was used up.
    EXPECT_EQ(L"^x", Type(0x2D, PLAIN));
    EXPECT_EQ(L"x", Type(0x2D, PLAIN));
    // French: diaeresis then e; Spanish: tilde (AltGr+4) then n.
    sim.Activate(FRENCH);
    EXPECT_EQ(L"\u00A8(dead)", Type(0x1A, SHIFT));
    EXPECT_EQ(L"\u00EB", Type(0x12, PLAIN));
    sim.Activate(SPANISH);
    EXPECT_EQ(L"~(dead)", Type(0x05, ALTGR));
    EXPECT_EQ(L"\u00F1", Type(0x31, PLAIN));
    // Keys without characters leave a dead key pending.
    EXPECT_EQ(L"\u00B4(dead)", Type(0x28, PLAIN));
    EXPECT_EQ(L"", Type(0x2A, PLAIN));
    EXPECT_EQ(L"\u00E1", Type(0x1E, PLAIN));
}

TEST(LayoutSimulator, VkKeyScanGivesKeyAndShiftState)
{
    // The low byte of the expected value is the virtual key, the high byte the shift state, and -1
    // means that no key types the character. A dead key counts as a find too: German ^ gives
    // VK_OEM_5.
    const struct {
        const wchar_t* klid;
        wchar_t ch;
        SHORT expected;
    } cases[] = {
        {US, L'a', 'A'},               {US, L'A', 0x100 | 'A'},
        {US, L'1', '1'},               {US, L'*', 0x100 | '8'},
        {US, L'-', VK_OEM_MINUS},      {US, L' ', VK_SPACE},
        {US, L'\u00E4', -1},           {GERMAN, L'@', 0x600 | 'Q'},
        {GERMAN, L'z', 'Z'},           {GERMAN, L'^', VK_OEM_5},
        {GERMAN, L'\u00E9', -1},       {FRENCH, L'1', 0x100 | '1'},
        {FRENCH, L'a', 'A'},           {FRENCH, L'\u00E9', '2'},
        {SPANISH, L'~', 0x600 | '4'},  {SPANISH, L'\u00D1', 0x100 | VK_OEM_3},
    };
    TKTest::CLayoutSimulator sim({US, GERMAN, FRENCH, SPANISH});
    for (const auto& c : cases) {
        sim.Activate(c.klid);
        EXPECT_EQ(c.expected, TK::KeyboardApi().VkKeyScanW(c.ch))
            << TKTest::Narrow(c.klid) << " U+" << std::hex << static_cast<int>(c.ch);
        // VkKeyScanW follows the active layout while VkKeyScanExW takes a handle; both must agree.
        EXPECT_EQ(c.expected,
                  TK::KeyboardApi().VkKeyScanExW(c.ch, sim.Handle(c.klid)));
    }
}

// Every character that VkKeyScan finds is typed by that key with that
// shift state, and scan code and virtual key map to each other.
TEST(LayoutSimulator, TablesAgreeWithThemselves)
{
    TKTest::CLayoutSimulator sim({US, GERMAN, FRENCH, SPANISH});
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    const wchar_t* all[] = {US, GERMAN, FRENCH, SPANISH};
    for (const wchar_t* klid : all) {
        sim.Activate(klid);
        HKL layout = sim.Handle(klid);
        int found = 0;
        // The range runs to 0x20FF so that it takes in the euro sign, 0x20AC.
        for (wchar_t ch = 0x20; ch < 0x2100; ++ch) {
            const SHORT key = api.VkKeyScanExW(ch, layout);
            if (key == -1)
                continue;
            ++found;
            const UINT vk = key & 0xFF;
            const UINT scan = api.MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, layout);
            ASSERT_NE(0u, scan) << TKTest::Narrow(klid) << " U+" << std::hex << ch;
            // The digits of the numeric pad share scan codes with the navigation keys, so mapping
            // such a scan code back need not give the digit key.
            if (vk < VK_NUMPAD0 || vk > VK_NUMPAD9) {
                EXPECT_EQ(vk, api.MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout));
            }
            // Here key is not -1, so the shift gives a plain modifier set from the high byte.
            std::wstring typed = Type(scan, key >> 8);
            if (typed.size() > 1 && typed.substr(1) == L"(dead)")
                Type(0x39, PLAIN); // ends the dead key
            // For a dead key the first character is the accent itself, as in "^(dead)". If nothing
            // was typed, typed[0] is the terminating zero and the comparison fails cleanly.
            EXPECT_EQ(ch, typed[0]) << TKTest::Narrow(klid) << " U+" << std::hex << ch;
        }
        // The printable ASCII range is nearly whole on every layout.
        EXPECT_GT(found, 90) << TKTest::Narrow(klid);
    }
    // Each layout types its own letters.
    const struct {
        const wchar_t* klid;
        const wchar_t* letters;
    } own[] = {
        {GERMAN, L"\u00E4\u00F6\u00FC\u00DF\u00C4\u00D6\u00DC\u00A7\u00B0\u20AC"},
        {FRENCH, L"\u00E9\u00E8\u00E7\u00E0\u00F9\u00B2\u00A3\u00B5\u00A7\u20AC"},
        {SPANISH, L"\u00F1\u00D1\u00E7\u00C7\u00A1\u00BF\u00BA\u00AA\u00AC\u20AC"},
    };
    for (const auto& c : own)
        for (const wchar_t* at = c.letters; *at; ++at)
            EXPECT_NE(-1, api.VkKeyScanExW(*at, sim.Handle(c.klid)))
                << TKTest::Narrow(c.klid) << " U+" << std::hex << static_cast<int>(*at);
}

TEST(LayoutSimulator, SwitchesAndListsLayouts)
{
    TKTest::CLayoutSimulator sim({US, GERMAN});
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    // With a size of 0 the call only returns the number of layouts, so the null pointer is
    // allowed.
    EXPECT_EQ(2, api.GetKeyboardLayoutList(0, nullptr));
    HKL layouts[4] = {};
    ASSERT_EQ(2, api.GetKeyboardLayoutList(4, layouts));
    EXPECT_EQ(sim.Handle(US), layouts[0]);
    EXPECT_EQ(sim.Handle(GERMAN), layouts[1]);
    EXPECT_EQ(sim.Handle(US), api.GetKeyboardLayout(0));

    // ActivateKeyboardLayout returns the layout that was active before, hence US here.
    EXPECT_EQ(sim.Handle(US), api.ActivateKeyboardLayout(sim.Handle(GERMAN), 0));
    EXPECT_EQ(GERMAN, sim.Active());
    sim.FailActivate(US);
    // A failed switch returns null and must leave German active.
    EXPECT_EQ(nullptr, api.ActivateKeyboardLayout(sim.Handle(US), 0));
    EXPECT_EQ(GERMAN, sim.Active());

    // A layout of a made-up KLID with the characters of a known one.
    HKL own = sim.Install(L"D0010001", FRENCH);
    ASSERT_NE(nullptr, own);
    EXPECT_NE(sim.Handle(FRENCH), own);
    EXPECT_EQ(sim.Handle(SPANISH), api.LoadKeyboardLayoutW(SPANISH, KLF_ACTIVATE));
    EXPECT_EQ(SPANISH, sim.Active());
    // US, German, the made-up layout and Spanish make four. French only lent its characters and
    // had its handle asked for, which does not put it in the list.
    EXPECT_EQ(4, api.GetKeyboardLayoutList(0, nullptr));
}
