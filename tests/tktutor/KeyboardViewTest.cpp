// The keyboard view without a window: key layout, highlight, palettes and
// the keyboards and colour schemes the program ships.
#include "tests/support/BmpFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "tktutor/views/Keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using TK::CKey;
using TK::CKeyboard;

namespace {

// A key of half size (h, v) and that type, laid out from `pen`.
CKey Laid(unsigned char scan, unsigned long h, unsigned long v, unsigned long type,
          TK::tagKeyDraw& pen)
{
    CKey key;
    key.SetCode(scan);
    key.SetSize(h, v);
    key.SetStyle(type, 0, 2);
    // Calculate places the key and moves the pen on. The pen is passed by reference, so the caller
    // sees where the next key would start.
    key.Calculate(pen);
    return key;
}

std::wstring ShippedKeyboard(const wchar_t* name)
{
    return TKTest::GetProgramFolder() + L"Data\\" + name + L".kbd";
}

std::wstring SchemePicture()
{
    return TKTest::GetProgramFolder() + L"Skin\\Default\\304.bmp";
}

// F (left index), a row end, J (right index), the two Shift keys, space.
void SmallKeyboard(CKeyboard& keyboard, bool withShifts = true)
{
    // AddKey reads decimal texts: 33 is scan code 0x21, 36 is 0x24, 42 is 0x2A, 57 is 0x39 and 54
    // is 0x36.
    keyboard.AddKey(L"33", L"20", L"20", 0, 3, 2);   // F
    keyboard.AddKey(L"36", L"20", L"20", 0, 3, 1);   // J
    keyboard.AddKey(L"0", L"0", L"20", 4, 0, 0);
    // Without the two Shift keys the rest of the keyboard stays the same, for the test that
    // nothing lights then.
    if (withShifts)
        keyboard.AddKey(L"42", L"45", L"20", 0, 0, 3);
    keyboard.AddKey(L"57", L"100", L"20", 0, 5, 0);  // space
    if (withShifts)
        keyboard.AddKey(L"54", L"55", L"20", 0, 0, 4);
    keyboard.AddKey(L"0", L"0", L"20", 4, 0, 0);
}

// Through a record, so that the roles are found as loading finds them.
void Reload(CKeyboard& keyboard)
{
    std::ostringstream out;
    keyboard.Serialize(out);
    std::istringstream in(out.str());
    // The keyboard is read back into itself. A failed ASSERT leaves this helper but not the
    // calling test. Tests fetch their key pointers after this call, since reading replaces the
    // keys.
    ASSERT_EQ(1, keyboard.Serialize(in));
    // Reading from a stream is not Load, so the characters are asked for here.
    keyboard.RefreshTextKey();
}

CKey* KeyOf(const CKeyboard& keyboard, unsigned char scan)
{
    // Null if no key has the code, and the last one if several do. Gaps and row ends have code 0.
    CKey* found = nullptr;
    for (int i = 0; i < keyboard.GetCount(); ++i)
        if (keyboard.GetKey(i)->GetCode() == scan)
            found = keyboard.GetKey(i);
    return found;
}

} // namespace

TEST(KeyLayout, KeysAdvanceThePenAsTheyAreLaidOut)
{
    // With half sizes of 20 the key spans 2 * 20 - 1 = 39 units each way, from 0 to 39 and from
    // 100 to 139. The inner face is set in by 4 at the low edges and 3 at the high ones, giving 4
    // to 36. The centre is half of 39, and the pen moves 41, which leaves 2 units between
    // neighbours.
    TK::tagKeyDraw pen = {0, 100};
    const CKey key = Laid(0x1E, 20, 20, 0, pen);
    EXPECT_EQ(0.0f, key.GetX());
    EXPECT_EQ(100.0f, key.GetY());
    EXPECT_EQ(39.0f, key.GetX2());
    EXPECT_EQ(139.0f, key.GetY2());
    EXPECT_EQ(4.0f, key.GetIX1());
    EXPECT_EQ(104.0f, key.GetIY1());
    EXPECT_EQ(36.0f, key.GetIX2());
    EXPECT_EQ(136.0f, key.GetIY2());
    EXPECT_EQ(19.5f, key.GetCX());
    EXPECT_EQ(119.5f, key.GetCY());
    EXPECT_EQ(41.0f, pen.x);

    // Enter starts at 50 + 33 = 83 and ends with the pen at 83 + 41 = 124. A gap of half length 10
    // moves the pen by 19 to 69 and reports that end as its own X. A row end puts x back to 0 and
    // lowers y by 41, from 100 to 59.
    const struct {
        unsigned char scan;
        unsigned long h, v, type;
        float startX;          // where the key stands, pen starting at (50, 100)
        float penX, penY;      // the pen afterwards
    } cases[] = {
        {0x1E, 20, 20, 0, 50, 91, 100},  // a key: 2h + 1 further
        {0x1C, 20, 20, 0, 83, 124, 100}, // Enter stands 33 apart
        {0x00, 10, 20, 2, 69, 69, 100},  // a gap: 2h - 1 further, not drawn
        {0x00, 0, 20, 4, 50, 0, 59},     // a row end: next row, 2v + 1 down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", scan " << int(c.scan));
        // Laid moves the pen, so each case needs it back at the start.
        pen = {50, 100};
        const CKey laid = Laid(c.scan, c.h, c.v, c.type, pen);
        EXPECT_EQ(c.startX, laid.GetX());
        EXPECT_EQ(c.penX, pen.x);
        EXPECT_EQ(c.penY, pen.y);
    }
}

TEST(KeyboardHighlight, KeysLightForTheirCharactersAndShift)
{
    // Declared before the keyboard, so that the layout is in force when Reload fetches the
    // characters.
    TKTest::CLayoutSimulator layouts;
    CKeyboard keyboard;
    SmallKeyboard(keyboard);
    Reload(keyboard);
    CKey* f = KeyOf(keyboard, 0x21);
    CKey* j = KeyOf(keyboard, 0x24);
    CKey* space = KeyOf(keyboard, 0x39);
    ASSERT_TRUE(f && j && space && keyboard.GetLeftShift() && keyboard.GetRightShift());
    EXPECT_EQ(RGB(255, 0, 0), keyboard.GetCurrentKeyColor());
    EXPECT_EQ(0u, keyboard.GetCurrentShiftState());

    // A capital lights the Shift of the other hand: F is typed with the left hand and needs the
    // right Shift, J the reverse. Small letters and the space leave both dark.
    const struct {
        wchar_t ch;
        int shiftState;
        CKey* current;
        int leftShift, rightShift;
        unsigned long reqShift;
    } cases[] = {
        {L'f', 0, f, 0, 0, 0},
        {L'F', 1, f, 0, 1, 1},
        {L'J', 1, j, 1, 0, 1},
        {L' ', 0, space, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << char(c.ch));
        keyboard.SetActiveKey(c.ch, c.shiftState);
        ASSERT_EQ(c.current, keyboard.GetCurKey());
        EXPECT_EQ(c.reqShift, c.current->GetReqShift());
        EXPECT_EQ(c.leftShift, keyboard.GetLeftShift()->GetActive());
        EXPECT_EQ(c.rightShift, keyboard.GetRightShift()->GetActive());
        // Of these three keys just the current one is lit, so the key of the case before must have
        // gone dark.
        for (CKey* key : {f, j, space})
            EXPECT_EQ(key == c.current, key->GetActive() == 1);
    }
    // A character on no key darkens the keys and keeps the current one.
    keyboard.SetActiveKey(L'\x00e9', 0xFF);
    EXPECT_EQ(space, keyboard.GetCurKey());
    EXPECT_EQ(0, space->GetActive());

    // A lesson's characters: every key of them, with the Shift of a capital.
    keyboard.SetActiveKeys(L"fJ");
    EXPECT_EQ(nullptr, keyboard.GetCurKey());
    EXPECT_EQ(1, f->GetActive());
    EXPECT_EQ(1, j->GetActive());
    EXPECT_EQ(0, space->GetActive());
    EXPECT_EQ(1, keyboard.GetLeftShift()->GetActive());
    EXPECT_EQ(0, keyboard.GetRightShift()->GetActive());
    keyboard.ResetActiveKeys();
    EXPECT_EQ(0, f->GetActive() + j->GetActive() + keyboard.GetLeftShift()->GetActive());
}

TEST(KeyCaptions, ACharacterOutsideTheCodePageHasNoCaption)
{
    // Captions are converted to the system's ANSI code page, and the expected bytes hold for 1252
    // alone: there 0xE9 is e acute, and Cyrillic letters have no place.
    if (GetACP() != 1252)
        GTEST_SKIP() << "the captions are checked in code page 1252";
    CKey key;
    key.SetCharacters(L'\x0436', L'\x0416'); // Cyrillic zhe, small and capital
    EXPECT_STREQ("", key.GetLowerCaption());
    EXPECT_STREQ("", key.GetUpperCaption());
    // Worked out from the wide characters, so it is 1 although both captions came out empty.
    EXPECT_EQ(1u, key.GetOneKey());
    EXPECT_EQ(L'\x0436', key.GetLower()); // still lit for its character
    key.SetCharacters(L'\x00e9', L'\x00c9');
    EXPECT_STREQ("\xe9", key.GetLowerCaption());
}

TEST(KeyboardHighlight, WithoutShiftKeysNothingLights)
{
    TKTest::CLayoutSimulator layouts;
    CKeyboard keyboard;
    SmallKeyboard(keyboard, false);
    Reload(keyboard);
    // Neither call lights a key, although f and j are on the keyboard and would need no Shift.
    keyboard.SetActiveKey(L'f', 0);
    keyboard.SetActiveKeys(L"fj");
    EXPECT_EQ(nullptr, keyboard.GetCurKey());
    for (int i = 0; i < keyboard.GetCount(); ++i)
        EXPECT_EQ(0, keyboard.GetKey(i)->GetActive());
}

TEST(KeyboardPalette, SchemesAreRowsOfThePicture)
{
    TKTest::CTempDir dir;
    // One pixel per colour and one row per scheme: seventeen colours, two schemes.
    TKTest::BmpPicture picture = TKTest::SolidPicture(17, 2, RGB(1, 2, 3));
    // Index 17 + 14 is column 14 of the second row, and so colour 14 of one scheme. The two rows
    // differ in this pixel alone.
    picture.pixels[17 + 14] = RGB(10, 20, 30); // the second stored row's background
    const std::wstring path = dir.File(L"304.bmp");
    ASSERT_TRUE(TKTest::WriteBmpFile(path, picture));
    CKeyboard keyboard;
    keyboard.SetNumColourShema(1);
    ASSERT_EQ(1, keyboard.LoadBitmapW(path.c_str(), 1));
    EXPECT_EQ(2, keyboard.GetCountColourShema());
    ASSERT_EQ(17u, keyboard.GetPalette().size());
    // Stored rows of a bottom-up file run from the bottom of the picture.
    const COLORREF second = keyboard.GetPalette()[14].GetCOLORREF();
    keyboard.SetNumColourShema(0);
    // Changing the number does not change the palette by itself; this call reads the row from the
    // picture already loaded.
    ASSERT_EQ(1, keyboard.FillColourShema());
    EXPECT_NE(second, keyboard.GetPalette()[14].GetCOLORREF());

    TKTest::CMsgBoxRecorder boxes;
    // Two rows give schemes 0 and 1, so 2 is one too many. The palette is emptied rather than left
    // with the colours of the scheme before.
    keyboard.SetNumColourShema(2);
    EXPECT_EQ(0, keyboard.FillColourShema());
    EXPECT_TRUE(keyboard.GetPalette().empty());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Picture wrong size", boxes.Calls()[0].text);
}

TEST(ShippedKeyboards, EachLoadsWithItsRolesAndStraightRows)
{
    TKTest::CLayoutSimulator layouts;
    for (const wchar_t* name : {L"Type #1", L"Type #2", L"Type #3"}) {
        SCOPED_TRACE(testing::Message() << "keyboard " << std::string(name, name + 7));
        CKeyboard keyboard;
        ASSERT_EQ(1, keyboard.Load(ShippedKeyboard(name).c_str()));
        EXPECT_EQ(0, keyboard.IsDamaged());
        EXPECT_EQ(std::wstring(name), keyboard.GetName());
        ASSERT_TRUE(keyboard.GetLeftShift() && keyboard.GetRightShift());
        ASSERT_TRUE(keyboard.GetLeftHome() && keyboard.GetRightHome());
        EXPECT_EQ(0x2A, keyboard.GetLeftShift()->GetCode());
        EXPECT_EQ(0x36, keyboard.GetRightShift()->GetCode());
        // Fingers and hands of touch typing.
        const struct {
            unsigned char scan;
            unsigned long finger, hand;
        } fingers[] = {
            {0x21, 3, 2}, {0x24, 3, 1}, {0x1E, 0, 2}, {0x1F, 1, 2}, {0x20, 2, 2},
            {0x22, 4, 2}, {0x23, 4, 1}, {0x25, 2, 1}, {0x26, 1, 1}, {0x27, 0, 1},
            {0x10, 0, 2}, {0x19, 0, 1}, {0x2C, 0, 2}, {0x35, 0, 1}, {0x39, 5, 0},
            {0x02, 0, 2}, {0x0B, 0, 1},
        };
        for (const auto& f : fingers) {
            const CKey* key = KeyOf(keyboard, f.scan);
            ASSERT_NE(nullptr, key) << "scan code " << int(f.scan);
            EXPECT_EQ(f.finger, key->GetNumFinger()) << "scan code " << int(f.scan);
            EXPECT_EQ(f.hand, key->GetShift()) << "scan code " << int(f.scan);
        }
        // Five rows, each ending within two units of the others.
        TK::tagKeyDraw pen = {0, 1000};
        std::vector<float> rowEnds;
        int rows = 0;
        float rowEnd = 0;
        for (int i = 0; i < keyboard.GetCount(); ++i) {
            CKey* key = keyboard.GetKey(i);
            key->Calculate(pen);
            if (key->GetType() == 4) {
                // A row end has no edge of its own, so the edge of the key or gap before it is
                // kept.
                rowEnds.push_back(rowEnd);
                ++rows;
            } else {
                // A gap's X is already its far end, while a drawn key has its right edge in X2.
                // Both lie 2h - 1 units from where the pen stood.
                rowEnd = key->GetType() == 2 ? key->GetX() : key->GetX2();
            }
        }
        EXPECT_EQ(5, rows);
        const auto range = std::minmax_element(rowEnds.begin(), rowEnds.end());
        // The span between the shortest and the longest row, so each pair of rows is covered.
        EXPECT_LE(*range.second - *range.first, 2.0f);
    }
}

TEST(ShippedKeyboards, CaptionsFollowTheLayout)
{
    // Scan codes name places, not letters: the key 0x10 types q in US English and German but a in
    // French, and 0x27 gives a semicolon, o umlaut (0xF6) or m.
    const struct {
        const wchar_t* klid;
        char q, y, a, semicolon; // lower captions of 0x10, 0x15, 0x1E, 0x27
    } cases[] = {
        {L"00000409", 'q', 'y', 'a', ';'},
        {L"00000407", 'q', 'z', 'a', '\xf6'},
        {L"0000040C", 'a', 'y', 'q', 'm'},
    };
    for (const auto& c : cases) {
        // A new simulator for each case, with its one layout, and before Load, which fetches the
        // characters.
        TKTest::CLayoutSimulator layouts({c.klid});
        CKeyboard keyboard;
        ASSERT_EQ(1, keyboard.Load(ShippedKeyboard(L"Type #2").c_str()));
        const unsigned char scans[] = {0x10, 0x15, 0x1E, 0x27};
        const char expected[] = {c.q, c.y, c.a, c.semicolon};
        for (int i = 0; i < 4; ++i) {
            const CKey* key = KeyOf(keyboard, scans[i]);
            ASSERT_NE(nullptr, key);
            EXPECT_EQ(expected[i], key->GetLowerCaption()[0]) << "scan code " << int(scans[i]);
        }
    }
}

// Colour vision: sRGB to linear, a deficiency's matrix (Machado et al.
// 2009, severity 1), back to sRGB.
std::array<double, 3> Simulate(COLORREF colour, const double (*matrix)[3])
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. The
    // matrices hold for linear light, so 0 to 255 becomes 0 to 1 first.
    auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double in[3] = {linear(GetRValue(colour)), linear(GetGValue(colour)),
                          linear(GetBValue(colour))};
    std::array<double, 3> out{};
    for (int r = 0; r < 3; ++r) {
        double v = 0;
        for (int c = 0; c < 3; ++c)
            v += matrix[r][c] * in[c];
        // The matrices can leave the range of a screen colour. Under deutan full blue gives red
        // -0.228, which becomes 0, and full yellow gives 0.367 + 0.861 = 1.228, which becomes 1.
        v = std::min(1.0, std::max(0.0, v));
        // Left as a fraction on the scale of 0 to 255, so rounding does not alter the distances.
        out[r] = 255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    }
    return out;
}

TEST(ShippedSchemes, FingerColoursStayApart)
{
    CKeyboard keyboard;
    ASSERT_EQ(1, keyboard.LoadBitmapW(SchemePicture().c_str(), 1));
    ASSERT_GE(keyboard.GetCountColourShema(), 4);
    // The identity matrix sends normal vision through the same steps, and the colour comes back
    // unchanged but for rounding.
    const double normal[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double deutan[3][3] = {{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}};
    const double protan[3][3] = {{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}};
    for (int scheme = 0; scheme < keyboard.GetCountColourShema(); ++scheme) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme);
        keyboard.SetNumColourShema(static_cast<unsigned short>(scheme));
        ASSERT_EQ(1, keyboard.FillColourShema());
        // A fatal check, since the palette is indexed below without further tests.
        ASSERT_GE(keyboard.GetPalette().size(), static_cast<size_t>(CKeyboard::PALETTE_SIZE));
        // Scheme 0 must stay apart for colour-blind learners as well.
        std::vector<const double (*)[3]> visions = {normal};
        // The other schemes are held to normal vision alone.
        if (scheme == 0)
            visions = {normal, deutan, protan};
        // Faces (0-5) and their second shades (6-11), each set apart.
        for (const auto& vision : visions)
            for (int first : {0, 6}) {
                // Starts far above the largest possible distance, about 442 between black and
                // white, so the first pair replaces it. Six colours make 15 pairs, and the closest
                // one decides.
                double closest = 1e9;
                for (int a = first; a < first + 6; ++a)
                    for (int b = a + 1; b < first + 6; ++b) {
                        // Two colours from the same group of six. A face is never compared with a
                        // second shade, so those may be alike.
                        const auto ca = Simulate(keyboard.GetPalette()[a].GetCOLORREF(), vision);
                        const auto cb = Simulate(keyboard.GetPalette()[b].GetCOLORREF(), vision);
                        closest = std::min(closest, std::hypot(ca[0] - cb[0], ca[1] - cb[1],
                                                               ca[2] - cb[2]));
                    }
                EXPECT_GT(closest, 20.0) << "colours from " << first;
            }
        // The lit key differs from every finger in brightness.
        auto brightness = [&](int i) {
            const COLORREF c = keyboard.GetPalette()[i].GetCOLORREF();
            // The weights add up to 1, so brightness runs from 0 to 255. Green counts most and
            // blue least, as the eye sees them.
            return 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
        };
        // The second shades, 6 to 11, are what the lit colour is compared with. The difference may
        // go either way, lighter or darker, as long as it is more than 60.
        for (int f = 0; f < 6; ++f)
            EXPECT_GT(std::abs(brightness(f + 6) - brightness(CKeyboard::COLOUR_ACTIVE)), 60.0)
                << "finger " << f;
    }
}
