// The on-screen keyboard on a real window, with the keyboards and colour
// schemes of the program folder: what lights for a lesson, a capital and
// the space bar, where the hands point, contrast, flat and raised keys, and
// the fit to the window, taken from the screen.
#include "tests/support/BuildPaths.h"
#include "tests/support/GlObjects.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UnixCommand.h"

#include "tkbase/Platform.h"
#include "tkui/Wnd.h"
#include "tktutor/views/Hands.h"
#include "tktutor/views/Keyboard.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using TK::CKey;
using TK::CKeyboard;

namespace {

const unsigned char SCAN_F = 0x21, SCAN_J = 0x24, SCAN_D = 0x20, SCAN_E = 0x12, SCAN_Y = 0x15,
                    SCAN_Z = 0x2C, SCAN_SPACE = 0x39, SCAN_LSHIFT = 0x2A, SCAN_RSHIFT = 0x36;
const COLORREF kRed = RGB(255, 0, 0);

const wchar_t* ParentClass()
{
    static const wchar_t kName[] = L"TastiroKeyboardTest";
    static const ATOM s_Atom = TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kName);
    (void)s_Atom;
    return kName;
}

// A borderless top-level window at the screen's corner, so that client
// and screen coordinates agree.
class CParentWnd : public TK::CWnd {
public:
    bool Open(int width, int height)
    {
        return Create(0, ParentClass(), L"Keyboard", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr) != 0;
    }
    int OnEraseBkgnd(HDC) override { return 1; }
    ~CParentWnd() override { DestroyWindow(); }
};

class GuiKeyboard : public ::testing::Test {
protected:
    // The keyboard of the program folder at width x height, colour scheme
    // `scheme` of the default skin, the view given.
    void Open(const wchar_t* name, int width, int height, unsigned short view,
              unsigned short scheme = 0)
    {
        const std::wstring folder = TKTest::GetProgramFolder();
        m_Keyboard.SetNumColourShema(scheme);
        ASSERT_EQ(1, m_Keyboard.LoadBitmapW((folder + L"Skin\\Default\\304.bmp").c_str(), 1));
        ASSERT_TRUE(m_Parent.Open(width, height));
        RECT place = {0, 0, width, height};
        ASSERT_NE(0, m_Keyboard.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                       place, 304));
        const std::wstring file = folder + L"Data\\" + name + L".kbd";
        ASSERT_EQ(1, m_Keyboard.Load(file.c_str()));
        m_Keyboard.RefreshSizeKey();
        m_Keyboard.SetTypeView(view);
        Redraw();
    }
    void Redraw()
    {
        RedrawWindow(m_Keyboard.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        TKTest::PumpMessages();
    }
    // The last key with that scan code (the one the keyboard lights).
    CKey* Key(unsigned char scan) const
    {
        CKey* found = nullptr;
        for (int i = 0; i < m_Keyboard.GetCount(); ++i)
            if (m_Keyboard.GetKey(i)->GetCode() == scan && m_Keyboard.GetKey(i)->GetType() != 2)
                found = m_Keyboard.GetKey(i);
        return found;
    }
    RECT Place(unsigned char scan) const
    {
        RECT r = {};
        EXPECT_EQ(1, m_Keyboard.GetKeyClientRect(Key(scan), r)) << "scan code " << int(scan);
        return r;
    }
    // The middle of a key, clear of its edges and shades.
    static RECT Inner(RECT r)
    {
        const LONG dx = (r.right - r.left) / 4, dy = (r.bottom - r.top) / 4;
        return RECT{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
    }
    static int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }
    COLORREF Palette(unsigned long index) const
    {
        return m_Keyboard.GetPalette()[index].GetCOLORREF();
    }
    bool Take(const std::string& name)
    {
        Redraw();
        const bool taken = m_Shot.Take();
        // Screenshots for a person to look at, when asked for.
        if (const char* folder = std::getenv("TASTIRO_KEYBOARD_SHOTS"))
            TKTest::RunUnixCommand(
                {"xwd", "-root", "-silent", "-out", std::string(folder) + "/" + name + ".xwd"});
        return taken;
    }
    // Share of the key's middle in that colour.
    double Share(unsigned char scan, COLORREF colour, int tolerance = 10) const
    {
        const RECT r = Inner(Place(scan));
        return static_cast<double>(m_Shot.Count(r, colour, tolerance)) / Area(r);
    }

    CParentWnd m_Parent;
    CKeyboard m_Keyboard;
    TKTest::CScreenshot m_Shot;
};

} // namespace

TEST_F(GuiKeyboard, ALessonStartingWithFjLightsFAndJ)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_FLAT);
    m_Keyboard.SetShowHands(0);
    m_Keyboard.SetActiveKeys(L"fj");
    ASSERT_TRUE(Take("lesson-fj"));
    const COLORREF lit = Palette(CKeyboard::COLOUR_ACTIVE);
    EXPECT_GT(Share(SCAN_F, lit), 0.5);
    EXPECT_GT(Share(SCAN_J, lit), 0.5);
    EXPECT_EQ(0.0, Share(SCAN_D, lit));
    EXPECT_EQ(0.0, Share(SCAN_LSHIFT, lit));
    // An unlit key shows its finger's fill.
    EXPECT_GT(Share(SCAN_D, Palette(Key(SCAN_D)->GetNumFinger() + 6)), 0.5);
}

TEST_F(GuiKeyboard, ACharacterLightsItsKeyAndTheOtherHandsShift)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_FLAT);
    m_Keyboard.SetShowHands(0);
    const struct {
        wchar_t ch;
        int shiftState;
        unsigned char key;
        unsigned char shift; // 0: no Shift key lit
        unsigned long hand;
    } cases[] = {
        {L'f', 0, SCAN_F, 0, 2},
        {L'F', 1, SCAN_F, SCAN_RSHIFT, 2},
        {L'J', 1, SCAN_J, SCAN_LSHIFT, 1},
        {L'?', 1, 0x35, SCAN_LSHIFT, 1},
        {L' ', 0, SCAN_SPACE, 0, 0},
    };
    const COLORREF lit = Palette(CKeyboard::COLOUR_ACTIVE);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << char(c.ch));
        m_Keyboard.SetActiveKey(c.ch, c.shiftState);
        ASSERT_EQ(Key(c.key), m_Keyboard.GetCurKey());
        EXPECT_EQ(c.hand, m_Keyboard.GetCurrentShiftState());
        EXPECT_EQ(Palette(Key(c.key)->GetNumFinger()), m_Keyboard.GetCurrentKeyColor());
        ASSERT_TRUE(Take("capital"));
        EXPECT_GT(Share(c.key, lit), 0.5);
        for (unsigned char shift : {SCAN_LSHIFT, SCAN_RSHIFT})
            EXPECT_EQ(shift == c.shift, Share(shift, lit) > 0.5) << "Shift " << int(shift);
        EXPECT_EQ(0.0, Share(SCAN_D, lit));
    }
}

TEST_F(GuiKeyboard, TheHandsPointWithTheStrikingFinger)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_3D);
    // Red pixels near a key's centre: the marked fingertip lands there.
    auto redNear = [this](unsigned char scan) {
        const RECT r = Place(scan);
        const LONG cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, d = 6;
        return m_Shot.Count(RECT{cx - d, cy - d, cx + d, cy + d}, kRed, 40);
    };
    const struct {
        wchar_t ch;
        int shiftState;
        unsigned char marked[2]; // keys with a red fingertip (0: none)
        unsigned char unmarked;
    } cases[] = {
        {L'e', 0, {SCAN_E, 0}, SCAN_F},
        {L'E', 1, {SCAN_E, SCAN_RSHIFT}, SCAN_J},
        {L' ', 0, {SCAN_SPACE, 0}, SCAN_F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << char(c.ch));
        m_Keyboard.SetActiveKey(c.ch, c.shiftState);
        ASSERT_TRUE(Take("hands-" + std::to_string(static_cast<int>(c.ch))));
        for (unsigned char scan : c.marked) {
            if (scan) {
                EXPECT_GT(redNear(scan), 0) << "scan code " << int(scan);
            }
        }
        EXPECT_EQ(0, redNear(c.unmarked));
    }
    // Without hands nothing is red.
    m_Keyboard.SetShowHands(0);
    ASSERT_TRUE(Take("no-hands"));
    RECT all = {0, 0, 900, 300};
    EXPECT_EQ(0, m_Shot.Count(all, kRed, 40));
}

TEST_F(GuiKeyboard, ContrastDrawsThickerBlackLines)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_3D);
    RECT all = {0, 0, 900, 300};
    ASSERT_TRUE(Take("plain"));
    const int whitePlain = m_Shot.Count(all, RGB(255, 255, 255), 8);
    const int blackPlain = m_Shot.Count(all, RGB(0, 0, 0), 8);
    EXPECT_GT(whitePlain, 0); // the hands' outlines
    m_Keyboard.SetContrast(1);
    ASSERT_TRUE(Take("contrast"));
    const int blackContrast = m_Shot.Count(all, RGB(0, 0, 0), 8);
    EXPECT_GT(blackContrast, blackPlain + whitePlain);
    ASSERT_NE(nullptr, m_Keyboard.GetpHands());
    EXPECT_EQ(4.0f, m_Keyboard.GetpHands()->GetLineWidth());
    // The lit key's caption turns black in the raised view.
    m_Keyboard.SetShowHands(0);
    m_Keyboard.SetActiveKey(L'k', 0);
    ASSERT_TRUE(Take("contrast-lit"));
    EXPECT_GT(m_Shot.Count(Inner(Place(0x25)), RGB(0, 0, 0), 8), 0);
    // In the flat view the lit key turns black with a white caption.
    m_Keyboard.SetTypeView(CKeyboard::VIEW_FLAT);
    ASSERT_TRUE(Take("contrast-flat"));
    EXPECT_GT(Share(0x25, RGB(0, 0, 0), 8), 0.4);
    EXPECT_GT(m_Shot.Count(Inner(Place(0x25)), RGB(255, 255, 255), 8), 0);
    m_Keyboard.SetContrast(0);
    EXPECT_EQ(3.0f, m_Keyboard.GetpHands()->GetLineWidth());
}

TEST_F(GuiKeyboard, KeysWithoutACharacterShowTheirSymbolOrNothing)
{
    Open(L"Type #3", 900, 300, CKeyboard::VIEW_FLAT);
    m_Keyboard.SetShowHands(0);
    ASSERT_TRUE(Take("symbols"));
    const COLORREF caption = Palette(CKeyboard::COLOUR_CAPTION);
    // Shift, Enter, Tab, Backspace, Caps Lock and an arrow carry a symbol in
    // the caption colour; Ctrl and Alt stay blank.
    for (unsigned char scan : {SCAN_LSHIFT, static_cast<unsigned char>(0x1C),
                               static_cast<unsigned char>(0x0F), static_cast<unsigned char>(0x0E),
                               static_cast<unsigned char>(0x3A), static_cast<unsigned char>(0x48)})
        EXPECT_GT(m_Shot.Count(Place(scan), caption, 8), 10) << "scan code " << int(scan);
    for (unsigned char scan : {static_cast<unsigned char>(0x1D), static_cast<unsigned char>(0x38)})
        EXPECT_EQ(0, m_Shot.Count(Place(scan), caption, 8)) << "scan code " << int(scan);
    // The home keys' bar below the letter, which D does not have.
    auto belowLetter = [this, caption](unsigned char scan) {
        RECT r = Place(scan);
        r.top = r.bottom - (r.bottom - r.top) / 4;
        return m_Shot.Count(r, caption, 8);
    };
    EXPECT_GT(belowLetter(SCAN_F), 4);
    EXPECT_GT(belowLetter(SCAN_J), 4);
    EXPECT_EQ(0, belowLetter(SCAN_D));
}

TEST_F(GuiKeyboard, FlatKeysAreFilledAndOutlinedRaisedKeysAreShaded)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_FLAT);
    m_Keyboard.SetShowHands(0);
    const CKey* d = Key(SCAN_D);
    ASSERT_NE(nullptr, d);
    const COLORREF face = Palette(d->GetNumFinger()), shade = Palette(d->GetNumFinger() + 6);
    const RECT r = Place(SCAN_D);
    ASSERT_TRUE(Take("flat"));
    EXPECT_GT(Share(SCAN_D, shade, 2), 0.4);
    // A black outline along the key's lower edge.
    RECT lowerEdge = {r.left + 8, r.bottom - 3, r.right - 8, r.bottom + 1};
    EXPECT_GT(m_Shot.Count(lowerEdge, RGB(0, 0, 0), 40), 0);

    m_Keyboard.SetTypeView(CKeyboard::VIEW_3D);
    ASSERT_TRUE(Take("raised"));
    EXPECT_EQ(0, m_Shot.Count(lowerEdge, RGB(0, 0, 0), 40));
    // The face runs from the finger colour at the upper left to the second
    // shade at the lower right.
    const LONG w = r.right - r.left, h = r.bottom - r.top;
    const COLORREF upperLeft = m_Shot.Pixel(r.left + w / 5, r.top + h / 5);
    const COLORREF lowerRight = m_Shot.Pixel(r.right - w / 5, r.bottom - h / 5);
    auto similar = [](COLORREF a, COLORREF b, int t) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= t &&
               std::abs(GetGValue(a) - GetGValue(b)) <= t &&
               std::abs(GetBValue(a) - GetBValue(b)) <= t;
    };
    auto distance = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b));
    };
    EXPECT_LT(distance(upperLeft, face), distance(upperLeft, shade));
    EXPECT_LT(distance(lowerRight, shade), distance(lowerRight, face));
    EXPECT_FALSE(similar(upperLeft, lowerRight, 4));
}

TEST_F(GuiKeyboard, TheKeyboardFitsTheWindowAtEverySize)
{
    const struct {
        const wchar_t* keyboard;
        int width, height;
    } cases[] = {
        {L"Type #1", 900, 300}, {L"Type #2", 420, 170}, {L"Type #3", 640, 420},
        {L"Type #1", 1200, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        m_Keyboard.DestroyWindow();
        m_Parent.DestroyWindow();
        Open(c.keyboard, c.width, c.height, CKeyboard::VIEW_FLAT);
        m_Keyboard.SetShowHands(0);
        ASSERT_TRUE(Take("fit-" + std::to_string(c.width) + "x" + std::to_string(c.height)));
        RECT box = {c.width, c.height, 0, 0};
        for (int i = 0; i < m_Keyboard.GetCount(); ++i) {
            RECT r;
            if (!m_Keyboard.GetKeyClientRect(m_Keyboard.GetKey(i), r))
                continue;
            box = RECT{std::min(box.left, r.left), std::min(box.top, r.top),
                       std::max(box.right, r.right), std::max(box.bottom, r.bottom)};
        }
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.right, c.width);
        EXPECT_LE(box.bottom, c.height);
        // Filling the width or the height, centred.
        const bool fillsWidth = box.right - box.left >= c.width * 95 / 100;
        const bool fillsHeight = box.bottom - box.top >= c.height * 95 / 100;
        EXPECT_TRUE(fillsWidth || fillsHeight);
        EXPECT_LE(std::abs(box.left - (c.width - box.right)), 2);
        EXPECT_LE(std::abs(box.top - (c.height - box.bottom)), 2);
        // Keys at both ends of the keyboard show on the screen.
        for (unsigned char scan : {static_cast<unsigned char>(0x29), SCAN_SPACE, SCAN_RSHIFT})
            EXPECT_GT(Share(scan, Palette(Key(scan)->GetNumFinger() + 6), 2), 0.5)
                << "scan code " << int(scan);
    }
}

TEST_F(GuiKeyboard, GermanCaptionsReadQwertz)
{
    TKTest::CLayoutSimulator layouts({L"00000407"});
    Open(L"Type #2", 900, 300, CKeyboard::VIEW_3D);
    ASSERT_NE(nullptr, Key(SCAN_Y));
    ASSERT_NE(nullptr, Key(SCAN_Z));
    EXPECT_STREQ("z", Key(SCAN_Y)->GetLowerCaption());
    EXPECT_STREQ("y", Key(SCAN_Z)->GetLowerCaption());
    EXPECT_EQ(1u, Key(SCAN_Y)->GetOneKey());
    m_Keyboard.SetActiveKey(L'Z', 1);
    EXPECT_EQ(Key(SCAN_Y), m_Keyboard.GetCurKey());
    EXPECT_EQ(1, Key(SCAN_LSHIFT)->GetActive());
    ASSERT_TRUE(Take("german-capital"));
    m_Keyboard.SetActiveKey(L'\x00f6', 0); // o with diaeresis
    ASSERT_NE(nullptr, m_Keyboard.GetCurKey());
    EXPECT_EQ(0x27, m_Keyboard.GetCurKey()->GetCode());
    ASSERT_TRUE(Take("german"));
}

TEST_F(GuiKeyboard, EverySchemeColoursTheKeysAndBackground)
{
    Open(L"Type #3", 900, 300, CKeyboard::VIEW_FLAT);
    const int schemes = m_Keyboard.GetCountColourShema();
    ASSERT_GE(schemes, 4);
    const CKey* d = Key(SCAN_D);
    ASSERT_NE(nullptr, d);
    for (int scheme = 0; scheme < schemes; ++scheme) {
        SCOPED_TRACE(testing::Message() << "scheme " << scheme);
        m_Keyboard.SetNumColourShema(static_cast<unsigned short>(scheme));
        ASSERT_EQ(1, m_Keyboard.FillColourShema());
        m_Keyboard.SetTypeView(scheme % 2 ? CKeyboard::VIEW_3D : CKeyboard::VIEW_FLAT);
        m_Keyboard.SetActiveKey(L'K', 1);
        ASSERT_TRUE(Take("scheme-" + std::to_string(scheme)));
        if (scheme % 2 == 0) {
            EXPECT_GT(Share(SCAN_D, Palette(d->GetNumFinger() + 6), 2), 0.4);
        }
        const RECT corner = {0, 0, 4, 4};
        EXPECT_EQ(16, m_Shot.Count(corner, Palette(CKeyboard::COLOUR_BACKGROUND), 2));
    }
}

TEST_F(GuiKeyboard, AfterASequenceOfKeysTheFrameIsTheOneDrawnAfresh)
{
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_3D);
    // Each key is drawn over the kept picture of the unlit keyboard; the last
    // frame must not keep anything of the keys lit before it.
    const struct {
        wchar_t ch;
        int shiftState;
    } keys[] = {{L'f', 0}, {L'E', 1}, {L'?', 1}, {L' ', 0}, {L'j', 0}, {L'J', 1}, {L'q', 0}};
    for (const auto& key : keys) {
        m_Keyboard.SetActiveKey(key.ch, key.shiftState);
        Redraw();
    }
    ASSERT_TRUE(Take("sequence"));
    const TKTest::CScreenshot kept = m_Shot;
    // A view change and back draws the unlit keyboard anew.
    m_Keyboard.SetTypeView(CKeyboard::VIEW_FLAT);
    Redraw();
    m_Keyboard.SetTypeView(CKeyboard::VIEW_3D);
    ASSERT_TRUE(Take("sequence-afresh"));
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 900; ++x)
            differing += kept.Pixel(x, y) != m_Shot.Pixel(x, y);
    EXPECT_EQ(0, differing);
    EXPECT_GT(Share(0x10, Palette(CKeyboard::COLOUR_ACTIVE_LIGHT), 60), 0.0); // q is lit
    EXPECT_EQ(0.0, Share(SCAN_J, Palette(CKeyboard::COLOUR_ACTIVE), 4));

    // Lighting the key already lit repaints nothing; another key does.
    m_Keyboard.SetActiveKey(L'q', 0);
    EXPECT_FALSE(GetUpdateRect(m_Keyboard.GetHandle(), nullptr, FALSE));
    m_Keyboard.SetActiveKey(L'w', 0);
    EXPECT_TRUE(GetUpdateRect(m_Keyboard.GetHandle(), nullptr, FALSE));
}

TEST_F(GuiKeyboard, AKeyboardThatGoesTakesItsKeptPictureWithIt)
{
    // Keyboards share their glyphs, and so their textures: the kept picture
    // of one that goes must not stay behind in the other's context.
    Open(L"Type #1", 900, 300, CKeyboard::VIEW_3D);
    CKeyboard other;
    RECT place = {0, 0, 300, 100};
    ASSERT_NE(0, other.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, place, 305));
    const auto textures = [&] {
        other.GetGLC().MakeCurrentDC(nullptr);
        return TKTest::LiveTextures();
    };
    ASSERT_EQ(1, textures()) << "the shown keyboard's picture, seen from the other";
    m_Keyboard.DestroyWindow();
    EXPECT_EQ(0, textures());
}
