// Picture buttons, tabs and labels on real windows: the picture each state
// shows on the screen under real mouse input, the focus picture clipped to
// its shape, labels, and clicks passed on to the parent.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Button.h"
#include "tkui/Static.h"
#include "tkui/Tab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using TK::CButton;
using TK::CRect;
using TKTest::CScreenshot;

namespace {

const COLORREF kFocus = RGB(255, 0, 0);
const COLORREF kNormal = RGB(0, 160, 0);
const COLORREF kPressed = RGB(0, 0, 255);
const COLORREF kHover = RGB(255, 255, 0);
const COLORREF kDisabled = RGB(0, 255, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kParent = RGB(128, 128, 128);

// The parent's client area starts at (50, 50) of the screen; the button
// stands at (40, 30) of it, 30 x 30.
const RECT kButtonOnScreen = {90, 80, 120, 110};
// The focus picture is magenta but for a 6 x 6 mark at (12, 12).
const RECT kMarkOnScreen = {102, 92, 108, 98};

class GuiButton : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.Open(50, 50, 400, 300));
        // Five pictures of 30 x 30: focus, normal, pressed, hover, disabled.
        TKTest::BmpPicture strip =
            TKTest::Bands(150, 30, {kMagenta, kNormal, kPressed, kHover, kDisabled});
        for (int y = 12; y < 18; ++y)
            for (int x = 12; x < 18; ++x)
                strip.pixels[static_cast<size_t>(y) * 150 + x] = kFocus;
        m_Picture = m_Folder.File(L"button.bmp");
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Picture, strip));
    }

    // A button made the way a skinned window makes one: size from its
    // five pictures.
    std::unique_ptr<CButton> Make(DWORD style, const wchar_t* text = nullptr)
    {
        auto button = std::make_unique<CButton>();
        button->SetParam(nullptr, CRect(40, 30, 1, 1), 0x2011, nullptr);
        EXPECT_EQ(1, button->Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(),
                                    style | WS_VISIBLE, button->DestRect(), 77));
        if (text)
            button->SetWindowTextW(text);
        EXPECT_EQ(1, button->LoadBitmapW(m_Picture.c_str(), CButton::PICTURE_COUNT));
        button->Invalidate(FALSE);
        button->UpdateWindow();
        return button;
    }

    // Pixels of `colour` in the button's place on the screen.
    int Shows(COLORREF colour, const RECT& area = kButtonOnScreen)
    {
        CScreenshot screen;
        EXPECT_TRUE(screen.Take());
        return screen.Count(area, colour, 2);
    }

    void Away() { TKTest::MouseMove(300, 300); }

    TKTest::CRecordingWnd m_Parent{kParent};
    TKTest::CTempDir m_Folder;
    std::wstring m_Picture;
};

} // namespace

TEST_F(GuiButton, PushButtonFollowsTheMouse)
{
    Away();
    auto button = Make(BS_PUSHBUTTON);
    EXPECT_EQ(CRect(40, 30, 30, 30), TKTest::PlacedRect(*button));
    EXPECT_EQ(900, Shows(kNormal));

    TKTest::MouseMove(105, 95);
    EXPECT_EQ(900, Shows(kHover)) << "hover";

    TKTest::MouseDown(105, 95);
    // Pressing also gives it the focus: the focus picture's mark lies over
    // the pressed picture, and nothing of its magenta.
    EXPECT_EQ(900 - 36, Shows(kPressed)) << "pressed";
    EXPECT_EQ(36, Shows(kFocus, kMarkOnScreen));
    EXPECT_EQ(0, Shows(kMagenta));
    EXPECT_EQ(CButton::PRESSED, static_cast<DWORD>(button->GetCheck()));

    // Dragged off while held, a push button loses its pressed look.
    TKTest::MouseMove(200, 200);
    EXPECT_EQ(900 - 36, Shows(kNormal));
    TKTest::MouseUp(200, 200);
    EXPECT_EQ(0, button->GetCheck());

    // A full click sends the command; afterwards it is normal again.
    TKTest::MouseClick(105, 95);
    EXPECT_EQ(1, m_Parent.CountCommands(77, BN_CLICKED));
    Away();
    // The leave notification comes from the system's mouse tracking.
    EXPECT_TRUE(TKTest::PumpUntil([&] { return !button->GetFlag(CButton::STATE_HOVER); }));
    EXPECT_EQ(900 - 36, Shows(kNormal));
}

TEST_F(GuiButton, CheckTypeButtonKeepsItsPressedLook)
{
    Away();
    auto button = Make(BS_CHECKBOX);
    EXPECT_NE(0u, button->GetFlag(CButton::STATE_CHECKTYPE));

    // Clicking does not press it: only SetCheck does.
    TKTest::MouseMove(105, 95);
    TKTest::MouseDown(105, 95);
    EXPECT_EQ(0, button->GetCheck());
    TKTest::MouseUp(105, 95);

    button->SetCheck(1);
    EXPECT_EQ(0x1000, button->GetCheck()) << "the pressed bit, not 1";
    TKTest::MouseMove(106, 96);
    EXPECT_EQ(900 - 36, Shows(kPressed)) << "checked, with the mouse over it";
    Away();
    EXPECT_TRUE(TKTest::PumpUntil([&] { return !button->GetFlag(CButton::STATE_HOVER); }));
    EXPECT_EQ(900 - 36, Shows(kPressed)) << "checked, after the mouse left";

    button->SetCheck(0);
    EXPECT_EQ(900 - 36, Shows(kNormal));
}

TEST_F(GuiButton, DisabledAndHiddenButtons)
{
    Away();
    auto button = Make(BS_CHECKBOX);
    button->SetCheck(1);
    button->EnableWindow(FALSE);
    button->Invalidate(FALSE);
    button->UpdateWindow();
    EXPECT_EQ(900, Shows(kDisabled)) << "disabled wins over checked";
    TKTest::MouseMove(105, 95);
    EXPECT_EQ(900, Shows(kDisabled)) << "and over hover";

    // A hidden button draws nothing, not even into a device context.
    button->ShowWindow(SW_HIDE);
    EXPECT_EQ(0u, button->GetFlag(CButton::STATE_VISIBLE));
    EXPECT_EQ(900, Shows(kParent));
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(30, 30, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all = {0, 0, 30, 30};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    button->Draw(memory);
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(memory, 15, 15));
    button->ShowWindow(SW_SHOW);
    button->Draw(memory);
    EXPECT_EQ(kDisabled, GetPixel(memory, 15, 15));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(GuiButton, LabelIsWrittenBesideThePicture)
{
    const std::vector<TKTest::SDrawnText> texts = TKTest::RecordTexts([&](HDC dc) {
        auto button = Make(BS_PUSHBUTTON, L"Go");
        button->Draw(dc);
    });
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(L"Go", texts[0].text);
    // At (28, bottom / 2 - 5) of a 30-pixel button.
    EXPECT_EQ(28, texts[0].at.x);
    EXPECT_EQ(10, texts[0].at.y);
}

TEST_F(GuiButton, SkinnedWindowDrawItemReachesOnlyItsOwnButton)
{
    auto first = Make(BS_PUSHBUTTON);
    DRAWITEMSTRUCT item = {};
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = m_Parent.GetHandle(); // another control
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(30, 30, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all = {0, 0, 30, 30};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    item.hDC = memory;
    item.rcItem = all;
    EXPECT_EQ(1, first->DrawItem(&item));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(memory, 15, 15));
    item.hwndItem = first->GetHandle();
    // The selection look: pressed while the cursor is over it.
    item.itemAction = ODA_SELECT;
    TKTest::MouseMove(105, 95);
    EXPECT_EQ(1, first->DrawItem(&item));
    EXPECT_EQ(kPressed, GetPixel(memory, 15, 15));
    Away();
    EXPECT_EQ(1, first->DrawItem(&item));
    EXPECT_EQ(kNormal, GetPixel(memory, 15, 15));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(GuiButton, LayoutChangeGoesToTheWindowAboveItsParent)
{
    // A button of a view: the view's parent (the main window) is asked
    // first, the view only when that returns 0.
    class CView : public TK::CStatic {
    public:
        int OnInputLangChange(UINT, HKL) override { return ++m_nChanges, 7; }
        int m_nChanges = 0;
    } view;
    RECT rect = {0, 0, 200, 100};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE, rect, 1));
    CButton button;
    RECT place = {10, 10, 30, 30};
    ASSERT_EQ(1, button.Create(GetModuleHandleW(nullptr), view.GetHandle(), WS_VISIBLE, place, 2));
    const LPARAM layout = 0x04090409;
    m_Parent.m_nLangResult = 1;
    EXPECT_EQ(1, SendMessageW(button.GetHandle(), WM_INPUTLANGCHANGE, 1, layout));
    EXPECT_EQ(1, m_Parent.m_nLangChanges);
    EXPECT_EQ(0, view.m_nChanges);
    m_Parent.m_nLangResult = 0;
    EXPECT_EQ(7, SendMessageW(button.GetHandle(), WM_INPUTLANGCHANGE, 1, layout));
    EXPECT_EQ(2, m_Parent.m_nLangChanges);
    EXPECT_EQ(1, view.m_nChanges);
}

TEST_F(GuiButton, TabStretchesItsPictureInThreeSlices)
{
    // Five pictures of 30 pixels, each in thirds of 10: picture 1 red,
    // green, blue; picture 2 darker.
    const COLORREF l1 = RGB(200, 0, 0), m1 = RGB(0, 200, 0), r1 = RGB(0, 0, 200);
    const COLORREF l2 = RGB(100, 0, 0), m2 = RGB(0, 100, 0), r2 = RGB(0, 0, 100);
    const std::wstring path = m_Folder.File(L"tab.bmp");
    ASSERT_TRUE(TKTest::WriteBmpFile(
        path, TKTest::Bands(150, 26, {kMagenta, kMagenta, kMagenta, l1, m1, r1, l2, m2, r2, kHover,
                                      kHover, kHover, kDisabled, kDisabled, kDisabled})));
    TK::CTab tab;
    tab.SetParam(nullptr, CRect(10, 40, 129, 26), 0x711, nullptr);
    ASSERT_EQ(1, tab.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(),
                            BS_CHECKBOX | WS_VISIBLE, tab.DestRect(), 5));
    ASSERT_EQ(1, tab.LoadBitmapW(path.c_str(), 5));
    Away();
    tab.SetFocus();
    tab.Invalidate(FALSE);
    tab.UpdateWindow();
    // On the screen at (60, 90): 10 pixels, 109 stretched, 10 pixels; the
    // focus picture (magenta) draws nothing on a tab.
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(10 * 26, screen.Count(RECT{60, 90, 70, 116}, l1, 2));
    EXPECT_EQ(109 * 26, screen.Count(RECT{70, 90, 179, 116}, m1, 2));
    EXPECT_EQ(10 * 26, screen.Count(RECT{179, 90, 189, 116}, r1, 2));
    EXPECT_EQ(0, screen.Count(RECT{60, 90, 189, 116}, kMagenta, 2));

    tab.SetCheck(1);
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(10 * 26, screen.Count(RECT{60, 90, 70, 116}, l2, 2));
    EXPECT_EQ(109 * 26, screen.Count(RECT{70, 90, 179, 116}, m2, 2));
    EXPECT_EQ(10 * 26, screen.Count(RECT{179, 90, 189, 116}, r2, 2));
}

TEST_F(GuiButton, MissingPictureIsRefused)
{
    CButton button;
    button.SetParam(nullptr, CRect(0, 0, 1, 1), 0x2011, nullptr);
    ASSERT_EQ(1, button.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                               button.DestRect(), 3));
    EXPECT_EQ(0, button.LoadBitmapW(m_Folder.File(L"none.bmp").c_str(), 5));
    EXPECT_EQ(nullptr, button.GetShapeRgn());
}

// Labels: pictures and texts.

TEST_F(GuiButton, PictureLabelIsStretchedAndShaped)
{
    // A 20 x 20 picture with magenta in its right half, shown 40 x 40.
    const COLORREF colour = RGB(200, 100, 0);
    const std::wstring path = m_Folder.File(L"label.bmp");
    ASSERT_TRUE(TKTest::WriteBmpFile(path, TKTest::Bands(20, 20, {colour, kMagenta})));
    struct {
        const char* name;
        DWORD style;
        int shown;
        RECT where; // on the screen
        int magenta;
    } const cases[] = {
        // Fixed: its shape is the picture's own without the magenta (not
        // stretched with it), 10 x 20 at the top left.
        {"fixed", 0x11, 10 * 20, {150, 150, 160, 170}, 0},
        // Stretched: the full rectangle, the magenta half drawn too.
        {"stretched", 0x13, 40 * 40 / 2, {150, 150, 170, 190}, 40 * 40 / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TK::CStatic label;
        // A stretched label's width field is the margin to the right edge.
        const CRect record = c.style == 0x13 ? CRect(100, 100, 260, 40) : CRect(100, 100, 40, 40);
        label.SetParam(nullptr, record, c.style, nullptr);
        ASSERT_EQ(1, label.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE | 0x2,
                                  label.DestRect(), 9));
        ASSERT_EQ(1, label.LoadBitmapW(path.c_str(), 1));
        EXPECT_EQ(1, label.IsPicture());
        EXPECT_EQ(CRect(100, 100, 40, 40), TKTest::PlacedRect(label));
        label.Invalidate(FALSE);
        label.UpdateWindow();
        // A text set on a picture label (made with a skin's style bit 0x2),
        // or disabling it, changes nothing on the screen.
        label.SetWindowTextW(L"text");
        label.EnableWindow(FALSE);
        CScreenshot screen;
        ASSERT_TRUE(screen.Take());
        const RECT area = {150, 150, 190, 190};
        EXPECT_EQ(c.shown, screen.Count(area, colour, 2));
        EXPECT_EQ(c.shown, screen.Count(c.where, colour, 2));
        EXPECT_EQ(c.magenta, screen.Count(area, kMagenta, 2));
    }
}

TEST_F(GuiButton, TextLabelUsesItsFontAndColours)
{
    TK::CStatic label;
    RECT rect = {20, 200, 120, 30};
    ASSERT_EQ(1, label.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE, rect, 4));
    label.SetWindowTextW(L"Hello");
    label.SetFont(L"Arial", 20, 700);
    label.SetColourText(RGB(200, 0, 0));
    label.SetColourBack(RGB(0, 0, 120));
    label.Invalidate(FALSE);
    label.UpdateWindow();
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    const RECT area = {70, 250, 170, 280};
    const int back = screen.Count(area, RGB(0, 0, 120), 2);
    const int text = screen.Count(area, RGB(200, 0, 0), 40);
    EXPECT_GT(back, 2000) << "the background brush fills the label";
    EXPECT_GT(text, 30) << "the text in its colour";
    EXPECT_EQ(0, screen.Count(area, kParent, 2));
}

TEST_F(GuiButton, ClickOnLabelIsAClickOnItsParent)
{
    TK::CStatic label;
    RECT rect = {100, 120, 50, 30};
    ASSERT_EQ(1, label.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE, rect, 4));
    TKTest::MouseClick(50 + 110, 50 + 125);
    ASSERT_EQ(1u, m_Parent.m_Clicks.size());
    EXPECT_EQ(110, m_Parent.m_Clicks[0].x);
    EXPECT_EQ(125, m_Parent.m_Clicks[0].y);
}
