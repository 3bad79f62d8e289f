// Skinned windows on real windows: creation from a skin folder, the window
// region, dragging and resizing with real mouse input, sliding, and
// switching skins while the window runs.
#include "tests/support/BmpFile.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"
#include "tkui/Static.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TK::CRect;
using TK::CSize;
using TK::CSkin;
using TK::CSkinWnd;
using TKTest::PlacedRect;
using TKTest::PumpMessages;

namespace {

// Magenta marks transparent pixels: where a picture has this colour, the window is cut out.
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kBlue = RGB(30, 60, 200);
const COLORREF kGreen = RGB(40, 180, 60);
const COLORREF kGrey = RGB(90, 90, 90);

// Makes the window observable: it can impose tracking limits, counts timer ticks and records the
// end of a slide. The overridden timer methods pass on to the base class, so the real behaviour
// still runs.
class CTestSkinWnd : public CSkinWnd {
public:
    bool Open(int x, int y, int width, int height, DWORD style = WS_POPUP | WS_VISIBLE)
    {
        const int made = Create(0, TKTest::TestWindowClass(), L"Skin", style, x, y, width, height,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Handles the messages that creation left waiting, so the window is ready before a test
        // looks at it.
        PumpMessages();
        return made == 1;
    }
    int OnGetMinMaxInfo(MINMAXINFO* info) override
    {
        // Without m_bLimits the system's default limits stay in the structure untouched.
        if (m_bLimits) {
            info->ptMinTrackSize = m_ptMin;
            info->ptMaxTrackSize = m_ptMax;
        }
        return 0;
    }
    void OnTimer(UINT_PTR id) override
    {
        ++m_nTicks;
        CSkinWnd::OnTimer(id);
    }
    // Keeps the timer number it is given, so a test can compare it with the one passed to
    // SetTimerParam.
    void StopMove(DWORD timer) override
    {
        ++m_nStops;
        m_nStoppedTimer = timer;
        CSkinWnd::StopMove(timer);
    }
    // Returns screen edges (left, top, right, bottom), unlike PlacedRect, which gives x, y, width
    // and height.
    CRect WindowRect()
    {
        RECT rect;
        GetWindowRect(&rect);
        return CRect(rect);
    }

    bool m_bLimits = false;
    POINT m_ptMin = {0, 0}, m_ptMax = {0, 0};
    int m_nTicks = 0;
    int m_nStops = 0;
    DWORD m_nStoppedTimer = 0;
};

// One element of a skin to be written. The id is also the name of its picture file, such as
// 120.bmp.
struct SElement {
    unsigned short id;
    CRect record; // the fields as stored
    DWORD style;
    TKTest::BmpPicture picture;
};

// A top-right corner of that size in magenta.
TKTest::BmpPicture WithMagentaCorner(TKTest::BmpPicture picture, int size)
{
    // Rows of a bottom-up file start at the bottom.
    const int height = picture.height;
    // For the 100 x 184 picture and a size of 20 this paints rows 164 to 183, the topmost ones on
    // the screen, and columns 80 to 99. The picture was passed by value, so the caller's copy
    // stays as it was.
    for (int y = height - size; y < height; ++y)
        for (int x = picture.width - size; x < picture.width; ++x)
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = kMagenta;
    return picture;
}

class GuiSkinWnd : public testing::Test {
protected:
    // Writes <folder>\<name>.skn and the pictures in <folder>\<name>\.
    void WriteSkin(const std::wstring& name, const std::vector<SElement>& elements,
                   const std::vector<unsigned short>& withoutPicture = {})
    {
        // The skin file is written by the same class that reads it; the writer never opens a
        // window.
        CSkinWnd writer;
        writer.SetName(name.c_str());
        const std::wstring pictures = m_Folder.File(name);
        CreateDirectoryW(pictures.c_str(), nullptr);
        for (const SElement& e : elements) {
            // A failing ASSERT leaves only this helper, not the test that called it.
            ASSERT_NE(nullptr, writer.AddSkin(std::to_wstring(e.id).c_str(), e.record, e.style,
                                              nullptr));
            bool skip = false;
            // Leaves out the picture file but keeps the record, which gives a skin that loads and
            // then lacks a bitmap.
            for (unsigned short id : withoutPicture)
                skip = skip || id == e.id;
            if (!skip)
                ASSERT_TRUE(TKTest::WriteBmpFile(
                    pictures + L"\\" + std::to_wstring(e.id) + L".bmp", e.picture));
        }
        ASSERT_EQ(1, writer.Save(m_Folder.File(name + L".skn").c_str()));
    }
    // The window with that skin, at (100, 100), 300 x 200.
    bool OpenSkin(CTestSkinWnd& wnd, const std::wstring& name, int preview = 0,
                  DWORD style = WS_POPUP | WS_VISIBLE)
    {
        // Path and name come first because creation looks for the pictures in the folder of that
        // name below the path. Load reads the records and Open then makes the windows from them;
        // if Load fails, Open isn't called.
        wnd.SetPath((m_Folder.Path() + L"\\").c_str());
        wnd.SetName(name.c_str());
        return wnd.Load(m_Folder.File(name + L".skn").c_str(), preview) &&
               wnd.Open(100, 100, 300, 200, style);
    }
    // Pictures that tile the window (as a skin's windowed elements do): a
    // stretched one over the left 200 pixels that drags the window (over
    // the plain element 0), one at the right with a magenta corner, a grip
    // at the bottom right that resizes the window.
    std::vector<SElement> Standard(COLORREF picture = kBlue)
    {
        // In the 300 x 200 window, 0 and 110 are stretched to 300 - 100 = 200 by 200. Element 120
        // sits at 300 - 100 = 200 and takes 100 x 184 from its bitmap; 130 sits at (300 - 16, 200
        // - 16) = (284, 184). The hex digit 1 in the 0x100 place makes an element drag the window,
        // and 4 there makes it resize the window.
        return {
            {0, CRect(0, 0, 100, 0), 0x01000133, TKTest::SolidPicture(1, 1, RGB(9, 9, 9))},
            {110, CRect(0, 0, 100, 0), 0x02000133, TKTest::SolidPicture(4, 4, kGrey)},
            {120, CRect(100, 0, 1, 1), 0x02002012,
             WithMagentaCorner(TKTest::SolidPicture(100, 184, picture), 20)},
            {130, CRect(16, 16, 1, 1), 0x02002422, TKTest::SolidPicture(16, 16, kGreen)},
        };
    }

    TKTest::CTestPictureClasses m_Pictures;
    TKTest::CTempDir m_Folder;
};

bool InWindowRegion(HWND hwnd, int x, int y)
{
    // GetWindowRgn copies into a region that already exists, so an empty one is made first and
    // deleted here afterwards. A window without a region gives ERROR and counts as not inside. The
    // point is relative to the window's corner.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(hwnd, region) != ERROR && PtInRegion(region, x, y);
    DeleteObject(region);
    return inside;
}

} // namespace

TEST_F(GuiSkinWnd, CreatesElementsAndShapesTheWindowAsTheirUnion)
{
    WriteSkin(L"Blue", Standard());
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Blue"));
    HWND hwnd = wnd.GetHandle();
    ASSERT_EQ(4u, wnd.Size());
    // Element 0 has no window, so only its stored rectangle can be compared.
    EXPECT_EQ(CRect(0, 0, 200, 200), wnd.GetSkin(0)->DestRect());
    EXPECT_EQ(CRect(0, 0, 200, 200), PlacedRect(*wnd.GetSkin(1)));
    EXPECT_EQ(CRect(200, 0, 100, 184), PlacedRect(*wnd.GetSkin(2)));
    EXPECT_EQ(CRect(284, 184, 16, 16), PlacedRect(*wnd.GetSkin(3)));

    // The union of the shapes: the background, the picture less its
    // magenta corner, the grip; nothing between picture and grip.
    struct {
        // The corner cut covers x 280 to 299 and y 0 to 19, so (290, 10) is out and (270, 10) is
        // in. The point (250, 190) is below the picture, which ends at 184, and left of the grip,
        // which starts at 284.
        int x, y;
        bool inside;
    } const points[] = {{100, 100, true}, {250, 100, true}, {290, 10, false}, {270, 10, true},
                        {250, 190, false}, {290, 190, true}};
    for (const auto& p : points)
        EXPECT_EQ(p.inside, InWindowRegion(hwnd, p.x, p.y)) << p.x << ", " << p.y;

    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(kBlue, screen.Pixel(100 + 250, 100 + 100));
    EXPECT_EQ(kGrey, screen.Pixel(100 + 100, 100 + 100));
    EXPECT_EQ(kGreen, screen.Pixel(100 + 290, 100 + 190));
    // Whatever lies behind the window shows through here, so its colour can't be predicted; the
    // test only rules out the picture's own colours.
    const COLORREF corner = screen.Pixel(100 + 290, 100 + 10);
    EXPECT_NE(kMagenta, corner);
    EXPECT_NE(kBlue, corner) << "the corner is cut out of the window";

    // HitSkin takes a screen point and returns the element's index, not its id. Index 0 doubles as
    // the answer when no element window is hit.
    EXPECT_EQ(1, wnd.HitSkin(TK::CPoint(100 + 50, 100 + 50)));
    EXPECT_EQ(2, wnd.HitSkin(TK::CPoint(100 + 250, 100 + 100)));
    EXPECT_EQ(3, wnd.HitSkin(TK::CPoint(100 + 290, 100 + 190)));
    EXPECT_EQ(0, wnd.HitSkin(TK::CPoint(100 + 250, 100 + 190))) << "none of the pictures";
    wnd.GetSkin(1)->ShowWindow(SW_HIDE);
    EXPECT_EQ(0, wnd.HitSkin(TK::CPoint(100 + 50, 100 + 50))) << "hidden elements are not hit";
}

TEST_F(GuiSkinWnd, CaptionAndSizingFrameAreRemoved)
{
    WriteSkin(L"Blue", Standard());
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Blue", 0, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME));
    // The mask covers several style bits, and one that remained would fail the check.
    EXPECT_FALSE(GetWindowLongPtrW(wnd.GetHandle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME));
}

TEST_F(GuiSkinWnd, MissingPictureFailsCreationWithAReport)
{
    // The third argument keeps back 130.bmp, while the record of 130 is still in the skin file.
    WriteSkin(L"Blue", Standard(), {130});
    // The recorder has to exist before the window is opened: it collects the message boxes and
    // answers them with IDNO.
    TKTest::CMsgBoxRecorder boxes(IDNO);
    CTestSkinWnd wnd;
    EXPECT_FALSE(OpenSkin(wnd, L"Blue"));
    EXPECT_EQ(nullptr, wnd.GetHandle());
    // The failure passes through two methods but gives a single box, whose text names both of them
    // and the element.
    ASSERT_EQ(1u, boxes.Calls().size());
    const std::wstring& text = boxes.Calls()[0].text;
    EXPECT_NE(std::wstring::npos, text.find(L"CSkinWnd::CreateSkins()"));
    EXPECT_NE(std::wstring::npos, text.find(L"CSkinWnd::Create()"));
    EXPECT_NE(std::wstring::npos, text.find(L"130"));
}

// A picture element that keeps the rectangle its window was made with.
class CCreateProbe : public TK::CStatic {
public:
    // The rectangle is passed by reference and the base class may change it, so it is copied
    // before the call.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override
    {
        m_rcCreated = rect;
        return TK::CStatic::Create(instance, parent, style, rect, id);
    }
    RECT m_rcCreated = {};
};

class CProbeSkinWnd : public CTestSkinWnd {
protected:
    // The window asks NewSkin for each element's object, so replacing one id here puts the probe
    // among otherwise normal elements.
    CSkin* NewSkin(int id, DWORD elementClass) override
    {
        return id == 140 ? new CCreateProbe : CTestSkinWnd::NewSkin(id, elementClass);
    }
};

TEST_F(GuiSkinWnd, ElementSizesAreClampedToTheScreenBeforeAnyWindowIsMade)
{
    std::vector<SElement> elements = Standard();
    // Both sizes are meant to exceed the whole desktop, so only clamping can give the values
    // checked below.
    elements.push_back({140, CRect(3, 4, 40277, 12103), 0x02000011,
                        TKTest::SolidPicture(2, 2, kGrey)});
    WriteSkin(L"Huge", elements);
    CProbeSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Huge"));
    ASSERT_EQ(5u, wnd.Size());
    // The probe was added last, behind the four standard elements, so its index is 4.
    const RECT made = static_cast<CCreateProbe*>(wnd.GetSkin(4))->m_rcCreated;
    EXPECT_EQ(3, made.left);
    EXPECT_EQ(4, made.top);
    // The rectangle holds x, y, width, height, so right and bottom are sizes here. They are cut to
    // the virtual screen, which spans all monitors, while the position (3, 4) stays.
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), made.right);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), made.bottom);
}

TEST_F(GuiSkinWnd, DragRoleMovesTheWindowWithTheMouse)
{
    WriteSkin(L"Blue", Standard());
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Blue"));
    // The stretched picture drags the window.
    ASSERT_TRUE(TKTest::MouseDrag(POINT{150, 150}, POINT{190, 180}));
    // The mouse travels (40, 30), so the corner goes from (100, 100) to (140, 130) and the size
    // stays 300 x 200.
    EXPECT_EQ(CRect(140, 130, 440, 330), wnd.WindowRect());
    // The picture has no mouse role.
    ASSERT_TRUE(TKTest::MouseDrag(POINT{140 + 250, 130 + 100}, POINT{140 + 200, 130 + 150}));
    EXPECT_EQ(CRect(140, 130, 440, 330), wnd.WindowRect());
    // Capture left behind would keep sending mouse input to this window after the drag.
    EXPECT_EQ(nullptr, GetCapture()) << "released with the button";
}

TEST_F(GuiSkinWnd, ResizeRoleGrowsTheWindowAndItsElements)
{
    WriteSkin(L"Blue", Standard());
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Blue"));
    // The point (292, 192) lies in the grip, which starts at (284, 184).
    TKTest::MouseMove(100 + 292, 100 + 192);
    // System cursors are shared, so loading one again gives the same handle and the handles can be
    // compared.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_SIZENWSE), GetCursor());
    TKTest::MouseMove(100 + 250, 100 + 100);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), GetCursor());

    // The window grows by (30, 20) to 330 x 220. The stretched elements become 330 - 100 = 230
    // wide, the picture moves to x = 230 and the grip to (330 - 16, 220 - 16) = (314, 204).
    ASSERT_TRUE(TKTest::MouseDrag(POINT{100 + 292, 100 + 192}, POINT{100 + 322, 100 + 212}));
    EXPECT_EQ(CRect(100, 100, 430, 320), wnd.WindowRect());
    EXPECT_EQ(CRect(0, 0, 230, 220), wnd.GetSkin(0)->DestRect()) << "stretched both ways";
    EXPECT_EQ(CRect(0, 0, 230, 220), PlacedRect(*wnd.GetSkin(1))) << "stretched both ways";
    EXPECT_EQ(CRect(230, 0, 100, 184), PlacedRect(*wnd.GetSkin(2))) << "anchored right";
    EXPECT_EQ(CRect(314, 204, 16, 16), PlacedRect(*wnd.GetSkin(3))) << "anchored to the corner";
    // The point (220, 210) lay below the old window, so it is inside only if the region was built
    // again.
    EXPECT_TRUE(InWindowRegion(wnd.GetHandle(), 220, 210)) << "the region grew";
}

TEST_F(GuiSkinWnd, ResizingStopsAtTheWindowsTrackingLimits)
{
    WriteSkin(L"Blue", Standard());
    CTestSkinWnd wnd;
    wnd.m_bLimits = true;
    // The limits are set before the window is opened, since the system can ask for them during
    // creation.
    wnd.m_ptMin = {250, 200};
    wnd.m_ptMax = {310, 400};
    ASSERT_TRUE(OpenSkin(wnd, L"Blue"));
    ASSERT_TRUE(TKTest::MouseDrag(POINT{100 + 292, 100 + 192}, POINT{100 + 322, 100 + 212}));
    // The drag asks for 330 x 220. The width stops at the maximum of 310, while the height of 220
    // is within its limit of 400.
    EXPECT_EQ(CRect(100, 100, 410, 320), wnd.WindowRect()) << "10 wider at most";
    // The grip has moved along with the corner, so the second drag starts 10 further right and 20
    // further down. It asks for 210 x 60 and gets the minimum of 250 x 200.
    ASSERT_TRUE(TKTest::MouseDrag(POINT{100 + 302, 100 + 212}, POINT{100 + 202, 100 + 52}));
    EXPECT_EQ(CRect(100, 100, 350, 300), wnd.WindowRect()) << "the minimum size";
}

TEST_F(GuiSkinWnd, SlideMovesTheElementsInNineStepsAndStops)
{
    const TKTest::BmpPicture strip = TKTest::SolidPicture(60, 20, kBlue);
    WriteSkin(L"Panel", {
        {0, CRect(0, 0, 0, 0), 0x01000111, TKTest::SolidPicture(1, 1, 0)},
        {352, CRect(10, 10, 60, 20), 0x02000011, strip},
        {355, CRect(80, 10, 60, 20), 0x02000011, strip},
        {607, CRect(150, 10, 60, 20), 0x02000011, strip},
        {400, CRect(220, 10, 60, 20), 0x02000011, strip},
    });
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Panel"));
    // There are four places for ids, and -1 leaves the last one empty.
    wnd.SetMoveSkins(352, 355, 607, -1);
    // A first value of 8 gives nine ticks. Each moves the elements down by 20, so they go from 10
    // to 10 + 9 * 20 = 190. The last value is the timer number that StopMove reports.
    wnd.SetTimerParam(8, CSize(0, 20), 10, 77);
    wnd.StartMove();
    // Timer ticks arrive as messages, so the slide advances only while messages are pumped.
    ASSERT_TRUE(TKTest::PumpUntil([&] { return wnd.m_nStops == 1; }));
    EXPECT_EQ(9, wnd.m_nTicks);
    EXPECT_EQ(77u, wnd.m_nStoppedTimer);
    for (int id : {352, 355, 607}) {
        EXPECT_EQ(190, wnd.GetSkinByID(id)->DestRect().top) << id;
        EXPECT_EQ(190, PlacedRect(*wnd.GetSkinByID(id)).top) << id;
    }
    EXPECT_EQ(10, PlacedRect(*wnd.GetSkinByID(400)).top) << "not in the slide";
    // The union of the elements: the slid ones end 10 below the window.
    EXPECT_EQ(CRect(100, 100, 400, 310), wnd.WindowRect());
    // The pause gives a timer that is still running time to fire; pumping would then deliver its
    // tick and raise the count.
    Sleep(100);
    PumpMessages();
    EXPECT_EQ(9, wnd.m_nTicks) << "the timer is gone";
}

TEST_F(GuiSkinWnd, RefreshSkinsAppliesAnotherSkinOfTheSameLayout)
{
    WriteSkin(L"Blue", Standard());
    // Index 2 is element 120, so this skin differs in one picture and, after the next line, in its
    // place.
    std::vector<SElement> green = Standard(kGreen);
    green[2].record = CRect(150, 0, 1, 1); // the picture further left
    WriteSkin(L"Green", green);
    std::vector<SElement> partial = Standard();
    partial.pop_back();
    WriteSkin(L"Partial", partial);
    std::vector<SElement> extra = Standard();
    extra.push_back({140, CRect(0, 0, 1, 1), 0x02002011, TKTest::SolidPicture(4, 4, kBlue)});
    WriteSkin(L"Extra", extra);

    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Blue"));
    wnd.SetName(L"Green");
    // RefreshSkins loads the skin that the window is named after, so SetName has to come first.
    EXPECT_EQ(1, wnd.RefreshSkins());
    EXPECT_STREQ(L"Green", wnd.GetName());
    // The new record gives x = 300 - 150 = 150, with the same 100 x 184 bitmap size.
    EXPECT_EQ(CRect(150, 0, 100, 184), PlacedRect(*wnd.GetSkin(2)));
    EXPECT_EQ(CRect(0, 0, 200, 200), wnd.GetSkin(0)->DestRect()) << "laid out again";
    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // The grey picture ends at x = 199, so at x = 200 only the moved picture can show; with the
    // old skin this pixel was blue.
    EXPECT_EQ(kGreen, screen.Pixel(100 + 200, 100 + 100));

    wnd.SetName(L"Partial");
    // Both sides need the same set of ids: an element missing from the file and an extra one in it
    // each make the refresh fail.
    EXPECT_EQ(0, wnd.RefreshSkins()) << "the file lacks element 130";
    wnd.SetName(L"Extra");
    EXPECT_EQ(0, wnd.RefreshSkins()) << "the window lacks element 140";

    TKTest::CMsgBoxRecorder boxes;
    wnd.SetName(L"None");
    EXPECT_EQ(0, wnd.RefreshSkins());
    ASSERT_EQ(1u, boxes.Calls().size());
    // The text shows a pattern, not the name that was set, so it doesn't tell which skin was
    // missing.
    EXPECT_EQ(L"Can't open file: *.skn", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
}

TEST_F(GuiSkinWnd, LaterElementsLoseTheirOverlapWithEarlierOnes)
{
    const TKTest::BmpPicture square = TKTest::SolidPicture(50, 50, kBlue);
    // Element 201 covers 10 to 59 in both directions and 202 covers 40 to 89, so they share the
    // square from 40 to 59.
    WriteSkin(L"Overlap", {
        {0, CRect(0, 0, 0, 0), 0x01000111, TKTest::SolidPicture(1, 1, 0)},
        {201, CRect(10, 10, 1, 1), 0x02002011, square},
        {202, CRect(40, 40, 1, 1), 0x02002011, square},
    });
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Overlap"));
    // Regions use each element's own coordinates: the shared square is 30 to 49 for the earlier
    // element and 0 to 19 for the later one, so (45, 45) and (5, 5) both lie in it.
    EXPECT_TRUE(PtInRegion(wnd.GetSkin(1)->DestRgn(), 45, 45)) << "the earlier one keeps it";
    EXPECT_FALSE(PtInRegion(wnd.GetSkin(2)->DestRgn(), 5, 5));
    EXPECT_TRUE(PtInRegion(wnd.GetSkin(2)->DestRgn(), 30, 30));
}

TEST_F(GuiSkinWnd, ElementsBetweenNeighboursAreLinkedAtCreation)
{
    const TKTest::BmpPicture piece = TKTest::SolidPicture(8, 8, kBlue);
    WriteSkin(L"Links", {
        {0, CRect(0, 0, 0, 0), 0x01000111, TKTest::SolidPicture(1, 1, 0)},
        {10, CRect(0, 0, 60, 30), 0x02000011, piece},
        {11, CRect(60, 0, 40, 30), 0x02000012, piece},  // anchored right: x = 240
        {12, CRect(10, 0, 11, 30), 0x02000015, piece},  // between 10 and 11
    });
    CTestSkinWnd wnd;
    ASSERT_TRUE(OpenSkin(wnd, L"Links"));
    CSkin* between = wnd.GetSkinByID(12);
    // The gap runs from the end of 10 at x = 60 to the start of 11 at 300 - 60 = 240, which makes
    // it 180 wide. No test code sets the links: creation finds the neighbours by the ids in the
    // record.
    EXPECT_EQ(CRect(60, 0, 180, 30), PlacedRect(*between));
    EXPECT_EQ(wnd.GetSkinByID(10), between->GetAssociation(CSkin::ASSOC_LEFT));
    EXPECT_EQ(wnd.GetSkinByID(11), between->GetAssociation(CSkin::ASSOC_RIGHT));
    // The window's 40 extra pixels move element 11 to x = 280, so the width between becomes 280 -
    // 60 = 220.
    wnd.Resize(40, 0, 1);
    EXPECT_EQ(CRect(60, 0, 220, 30), PlacedRect(*between)) << "follows its right neighbour";
}

TEST_F(GuiSkinWnd, PreviewWindowMakesNoLinks)
{
    const TKTest::BmpPicture piece = TKTest::SolidPicture(8, 8, kBlue);
    WriteSkin(L"Links", {
        {0, CRect(0, 0, 0, 0), 0x01000111, TKTest::SolidPicture(1, 1, 0)},
        {10, CRect(0, 0, 60, 30), 0x02000011, piece},
        {11, CRect(60, 0, 40, 30), 0x02000012, piece},
        {12, CRect(10, 0, 11, 30), 0x02000015, piece},
    });
    CTestSkinWnd wnd;
    // The 1 is the preview argument of Load, and the skin is otherwise the one from the test
    // before.
    ASSERT_TRUE(OpenSkin(wnd, L"Links", 1));
    EXPECT_EQ(nullptr, wnd.GetSkinByID(12)->GetAssociation(CSkin::ASSOC_LEFT));
    // Without links the identifiers are taken as they stand: 10 becomes the x position and 11 the
    // width.
    EXPECT_EQ(CRect(10, 0, 11, 30), PlacedRect(*wnd.GetSkinByID(12)));
}
