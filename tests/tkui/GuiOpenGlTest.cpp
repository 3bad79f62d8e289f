// The OpenGL context and view on real windows: pixel format, glyph lists
// and their metrics, projections, text at any size, and frames that really
// reach the screen, in a child window too (taken from the X display).
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UnixCommand.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/GLC.h"
#include "tkui/OpenGL.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using TK::CGLC;
using TKTest::PumpMessages;

namespace {

// The parent's background in the screen tests. It differs from the red, green and blue of the
// frames, so finding it beside a view shows that the view painted nothing there.
const COLORREF kGrey = RGB(128, 128, 128);

// Forces a way of presenting while it lives.
class CPresentation {
public:
    // SetPresentation hands back the mode it replaces, and the destructor puts that back. Make the
    // guard before the window whose context it should affect, since the mode is chosen in Create.
    explicit CPresentation(int mode) : m_nPrevious(CGLC::SetPresentation(mode)) {}
    ~CPresentation() { CGLC::SetPresentation(m_nPrevious); }

private:
    int m_nPrevious;
};

// A frame of one colour with a red left half.
void DrawHalves(CGLC& glc, int width, int height, float r, float g, float b)
{
    // GL calls go to whatever context is current, and a test may have several alive, so each frame
    // first selects its own.
    glc.MakeCurrentDC(nullptr);
    glc.Ortho(0, width, 0, height, -1, 1);
    glDisable(GL_DEPTH_TEST);
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    // Integer division puts the edge at 110 for a width of 220, where the screenshot tests expect
    // it. With an odd width the extra column keeps the clear colour.
    glVertex2i(width / 2, 0);
    glVertex2i(width / 2, height);
    glVertex2i(0, height);
    glEnd();
    // The quad is in the back buffer until this call, so a screenshot taken earlier would not show
    // it.
    glc.SwapBuffers();
}

// The skinned OpenGL view with a frame of its own.
class CHalvesView : public TK::COpenGL {
public:
    void Draw(HDC) override
    {
        // Counted on each repaint, so that the timer test can tell repainting from standing still.
        ++m_nDraws;
        RECT client;
        GetClientRect(&client);
        DrawHalves(m_GLC, client.right, client.bottom, 0, 1, 0);
    }
    int m_nDraws = 0;
};

// A top-level window with its own context.
class CGlTopWnd : public TKTest::CPlainWnd {
public:
    // Create returns 0 even when it succeeds, as the tests below expect, so success is read from
    // GetRC() instead. A face other than the default must be set on m_GLC before this call.
    bool OpenGl(int x, int y, int width, int height)
    {
        if (!Open(x, y, width, height))
            return false;
        m_GLC.Create(m_hWnd);
        return m_GLC.GetRC() != nullptr;
    }
    void Draw(HDC) override
    {
        // The window can be asked to paint after Open but before Create has made a context.
        if (!m_GLC.GetRC())
            return;
        RECT client;
        GetClientRect(&client);
        DrawHalves(m_GLC, client.right, client.bottom, 0, 0, 1);
    }
    // The context is released here because the window handle it belongs to is still valid at this
    // point.
    void OnDestroy() override { m_GLC.Destroy(m_hWnd); }
    // The window must go while this class is still whole. From the base destructor OnDestroy would
    // no longer reach the override above, and m_GLC would already be gone. A test may have
    // destroyed the window itself, so this can be a second call.
    ~CGlTopWnd() override { DestroyWindow(); }

    CGLC m_GLC;
};

// Keeps the last left click that reaches the parent. The point (-1, -1) means that none has
// arrived.
class CClickParent : public TKTest::CPlainWnd {
public:
    void OnLButtonDown(UINT flags, int x, int y) override
    {
        m_ptClick = {x, y};
        m_nFlags = flags;
    }
    POINT m_ptClick = {-1, -1};
    UINT m_nFlags = 0;
};

// Lit pixels of the back buffer: those brighter than the clear colour.
struct SExtent {
    // The starting bounds are inverted, so the first lit pixel replaces all four through min and
    // max. With nothing lit, count is 0 and left stays above right, so check count before trusting
    // the bounds. All bounds are inclusive.
    int count = 0, left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
};

// Reads the current context, and must run before SwapBuffers, after which the back buffer's
// content is undefined. Row 0 is the bottom one, as GL counts, so top is the larger number.
SExtent LitExtent(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    SExtent e;
    // Four bytes a pixel and no padding between rows: at width 100 the pixel (3, 2) starts at (2 *
    // 100 + 3) * 4 = 812. Only the red byte is compared, which is enough for white drawn on black.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[(static_cast<size_t>(y) * width + x) * 4] > 128) {
                ++e.count;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.bottom = std::min(e.bottom, y);
                e.top = std::max(e.top, y);
            }
    return e;
}

// Leaves out a margin, so that the exact counts do not depend on pixels at a window's border or at
// the seam between the halves.
RECT Inset(RECT r, int by)
{
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

RECT ScreenRect(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

// The right and bottom edges are exclusive, so this is the exact number of pixels: 76 * 76 = 5776
// for {302, 302, 378, 378}.
int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }

} // namespace

TEST(GuiOpenGl, ContextGlyphListsAndPixelFormat)
{
    CGlTopWnd wnd;
    ASSERT_TRUE(wnd.Open(20, 20, 200, 100));
    CGLC& glc = wnd.m_GLC;
    EXPECT_EQ(5000u, glc.GetFontBase()) << "before any glyphs";
    EXPECT_STREQ(L"Courier New", glc.GetNameFont());
    EXPECT_EQ(0, glc.GetPresentMode());

    EXPECT_EQ(0, glc.Create(wnd.GetHandle()));
    ASSERT_NE(nullptr, glc.GetRC());
    EXPECT_EQ(CGLC::PRESENT_DIRECT, glc.GetPresentMode()) << "a top-level window shows directly";
    EXPECT_EQ(1u, glc.GetFontBase()) << "the first lists of a fresh context";
    // A character's list is the font base plus its code, so codes 0 to 255 need a list each; both
    // ends and one letter are tried. Adding 0u gives the three values one type, which the braced
    // list needs.
    for (unsigned c : {0u, 'A'+0u, 255u})
        EXPECT_TRUE(glIsList(glc.GetFontBase() + c)) << c;
    // The fixed-pitch default face: every glyph advances alike.
    EXPECT_GT(glc.GetGlyphAdvance('i'), 0.3f);
    EXPECT_FLOAT_EQ(glc.GetGlyphAdvance('W'), glc.GetGlyphAdvance('i'));

    // Create leaves its context current, which the glIsList calls above rely on as well.
    HDC dc = wglGetCurrentDC();
    PIXELFORMATDESCRIPTOR pfd = {};
    ASSERT_NE(0, DescribePixelFormat(dc, GetPixelFormat(dc), sizeof(pfd), &pfd));
    const DWORD wanted = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    // The mask ignores further flags the driver may set; only the three wanted ones must be there.
    EXPECT_EQ(wanted, pfd.dwFlags & wanted);
    EXPECT_EQ(PFD_TYPE_RGBA, pfd.iPixelType);
    EXPECT_GE(pfd.cColorBits, 24);
    EXPECT_GE(pfd.cDepthBits, 24);

    // A second context on the same window replaces the first, lists and all.
    HGLRC first = glc.GetRC();
    // The face is read when Create builds the lists, so it has to be named first.
    glc.SetNameFont(L"Tahoma");
    EXPECT_EQ(0, glc.Create(wnd.GetHandle()));
    EXPECT_NE(nullptr, glc.GetRC());
    EXPECT_EQ(1u, glc.GetFontBase());
    EXPECT_GT(glc.GetGlyphAdvance('W'), glc.GetGlyphAdvance('i')) << "the new, proportional face";
    EXPECT_FALSE(wglMakeCurrent(glc.GetDC(), first)) << "the first context is gone";
    // Whatever the failed switch above left current, this must bring back the new context.
    glc.MakeCurrentDC(nullptr);
    EXPECT_EQ(glc.GetRC(), wglGetCurrentContext());
}

// A list made in the context current now (1 when it could be made).
GLuint NewList()
{
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    return list;
}

TEST(GuiOpenGl, ContextsOfOneFaceShareItsGlyphListsUntilTheLastGoes)
{
    CGlTopWnd first, second, other, later;
    ASSERT_TRUE(first.OpenGl(20, 20, 100, 60));
    const unsigned long base = first.m_GLC.GetFontBase();
    // Works as a tracer: another context knows this list only if it shares with the first. It is
    // made after the glyph lists, so its number is not one that a fresh set of glyphs takes again.
    const GLuint marker = NewList();
    ASSERT_TRUE(glIsList(marker));

    // The second context of the face gets the first one's lists, not lists
    // of its own: it sees what the first made.
    ASSERT_TRUE(second.OpenGl(140, 20, 100, 60));
    second.m_GLC.MakeCurrentDC(nullptr);
    EXPECT_EQ(base, second.m_GLC.GetFontBase());
    EXPECT_TRUE(glIsList(marker)) << "shared with the first context";
    EXPECT_FLOAT_EQ(first.m_GLC.GetGlyphAdvance('W'), second.m_GLC.GetGlyphAdvance('W'));

    // Another face has lists of its own.
    other.m_GLC.SetNameFont(L"Tahoma");
    ASSERT_TRUE(other.OpenGl(260, 20, 100, 60));
    other.m_GLC.MakeCurrentDC(nullptr);
    EXPECT_FALSE(glIsList(marker));
    EXPECT_TRUE(glIsList(other.m_GLC.GetFontBase() + 'A'));
    EXPECT_GT(other.m_GLC.GetGlyphAdvance('W'), other.m_GLC.GetGlyphAdvance('i'));

    // The glyphs outlive the context that made them and still draw.
    first.DestroyWindow();
    second.m_GLC.MakeCurrentDC(nullptr);
    ASSERT_TRUE(glIsList(base + 'A'));
    second.m_GLC.Ortho(0, 100, 0, 60, -1, 1);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glTranslatef(10, 10, 0);
    // Glyphs are one unit to the em, so this scale makes the em 40 pixels high.
    glScalef(40, 40, 1);
    glCallList(base + 'A');
    EXPECT_GT(LitExtent(100, 60).count, 100) << "an A of 40 pixels";

    // After the last context of the face the next one makes them anew.
    second.DestroyWindow();
    ASSERT_TRUE(later.OpenGl(20, 120, 100, 60));
    later.m_GLC.MakeCurrentDC(nullptr);
    EXPECT_FALSE(glIsList(marker)) << "a fresh share";
    EXPECT_TRUE(glIsList(later.m_GLC.GetFontBase() + 'A'));
}

TEST(GuiOpenGl, MakeCurrentKeepsTheContextOfItsOwnDC)
{
    CGlTopWnd wnd;
    ASSERT_TRUE(wnd.OpenGl(20, 20, 100, 100));
    HDC dc = wnd.m_GLC.GetDC();
    // Made behind the CGLC's back on the same DC, so DC and context can be told apart:
    // MakeCurrentDC looks at the DC alone.
    HGLRC other = wglCreateContext(dc);
    ASSERT_NE(nullptr, other);
    ASSERT_TRUE(wglMakeCurrent(dc, other));
    wnd.m_GLC.MakeCurrentDC(nullptr);
    EXPECT_EQ(other, wglGetCurrentContext()) << "its DC was current already: no switch";
    // With no DC current, the next MakeCurrentDC has to switch, and it picks its own context.
    wglMakeCurrent(nullptr, nullptr);
    wnd.m_GLC.MakeCurrentDC(nullptr);
    EXPECT_EQ(wnd.m_GLC.GetRC(), wglGetCurrentContext());
    wglDeleteContext(other);
}

TEST(GuiOpenGl, CreateWithoutWindowIsReported)
{
    TKTest::CMsgBoxRecorder boxes(IDNO);
    CGLC glc;
    EXPECT_EQ(0, glc.Create(nullptr));
    EXPECT_EQ(nullptr, glc.GetRC());
    EXPECT_EQ(5000u, glc.GetFontBase());
    // Asserted rather than expected, because the lines below read the first entry.
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_NE(std::wstring::npos, boxes.Calls()[0].text.find(L"CGLC::Create()"));
    EXPECT_NE(std::wstring::npos, boxes.Calls()[0].text.find(L"hWnd"));
}

TEST(GuiOpenGl, AContextThatCannotBeMadeKeepsNothing)
{
    // The desktop window takes no pixel format, so no context can be made
    // on it directly.
    TKTest::CMsgBoxRecorder boxes(IDNO);
    // Copying draws through a hidden window of its own, which would not put the desktop window's
    // pixel format to the test.
    CPresentation presentation(CGLC::PRESENT_DIRECT);
    CGLC glc;
    EXPECT_EQ(0, glc.Create(GetDesktopWindow()));
    if (glc.GetRC())
        GTEST_SKIP() << "this system makes a context on the desktop window";
    EXPECT_EQ(nullptr, glc.GetDC()) << "the desktop's DC was given back";
    EXPECT_EQ(0, glc.GetPresentMode());
    EXPECT_FALSE(boxes.Calls().empty()) << "the pixel format that could not be set is reported";
}

TEST(GuiOpenGl, OrthoMapsOneUnitToOnePixel)
{
    CGlTopWnd wnd;
    ASSERT_TRUE(wnd.OpenGl(0, 0, 640, 480));
    CGLC& glc = wnd.m_GLC;
    glc.MakeCurrentDC(nullptr);
    glc.Ortho(0, 640, 0, 480, -60, 60);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(0, viewport[0]);
    EXPECT_EQ(0, viewport[1]);
    EXPECT_EQ(640, viewport[2]);
    EXPECT_EQ(480, viewport[3]);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(GL_MODELVIEW, mode);

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glBegin(GL_POINTS);
    // Pixel centres lie at halves. A point on a whole number would sit on the corner of four
    // pixels, and rounding would choose among them.
    glVertex2f(0.5f, 0.5f);     // the lower-left pixel
    glVertex2f(639.5f, 479.5f); // the upper-right pixel
    glEnd();
    const SExtent lit = LitExtent(640, 480);
    EXPECT_EQ(2, lit.count);
    EXPECT_EQ(0, lit.left);
    EXPECT_EQ(0, lit.bottom);
    EXPECT_EQ(639, lit.right);
    EXPECT_EQ(479, lit.top);
}

TEST(GuiOpenGl, GlyphListsDrawTextAtAnySize)
{
    CGlTopWnd wnd;
    wnd.m_GLC.SetNameFont(L"Tahoma");
    ASSERT_TRUE(wnd.OpenGl(0, 0, 640, 200));
    CGLC& glc = wnd.m_GLC;
    const char text[] = "Tastiro";
    // Summed in ems, so a single total serves every size below once multiplied by it.
    float advance = 0;
    for (const char* c = text; *c; ++c)
        advance += glc.GetGlyphAdvance(static_cast<unsigned char>(*c));
    for (float size : {16.0f, 48.0f, 90.0f}) {
        glc.MakeCurrentDC(nullptr);
        // The loop relies on Ortho resetting the modelview matrix too; otherwise the shift and
        // scale of one size would pile up on the next.
        glc.Ortho(0, 640, 0, 200, -60, 60);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
        // The shift comes before the scale, so it is in pixels. The other way round, 20 would
        // become 320 at size 16.
        glTranslatef(20, 40, 0);
        glScalef(size, size, 1);
        // glCallLists adds this base to each byte of the text: with base 1, 'T' (84) calls list
        // 85.
        glListBase(glc.GetFontBase());
        glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
        const SExtent lit = LitExtent(640, 200);
        ASSERT_GT(lit.count, 0) << size;
        // From the origin over the advance the metrics give, standing on
        // the base line, no higher than an em.
        EXPECT_NEAR(20, lit.left, 1 + size * 0.1) << size;
        // The slack allows for the blank space beside the last letter: at size 48 it is 2 + 7.2
        // pixels.
        EXPECT_NEAR(20 + advance * size, lit.right, 2 + size * 0.15) << size;
        // Round letters may dip slightly below the base line, hence the two pixels.
        EXPECT_GE(lit.bottom, 40 - 2) << size;
        EXPECT_LE(lit.top - 40, size) << size;
        EXPECT_GE(lit.top - 40, size * 0.5) << size;
    }
}

TEST(GuiOpenGl, ViewStartsWithItsStateAndSetsUpPerspectiveOnSize)
{
    TKTest::CPlainWnd parent;
    ASSERT_TRUE(parent.Open(50, 50, 400, 300));
    TK::COpenGL view;
    RECT rect = {10, 10, 200, 100};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 3));
    EXPECT_TRUE(GetWindowLongPtrW(view.GetHandle(), GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(3, GetDlgCtrlID(view.GetHandle()));
    view.GetGLC().MakeCurrentDC(nullptr);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint value = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(GL_LESS, value);
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(GL_SMOOTH, value);
    // Starts at ones, so a query that writes nothing fails. The components cannot be negative, so
    // a sum of 0 means that each is 0.
    GLfloat clear[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(0.0f, clear[0] + clear[1] + clear[2] + clear[3]);

    // The size message is handled within this call, so the viewport and projection can be read
    // without pumping; the view's context is still current.
    view.MoveWindow(10, 10, 300, 200, TRUE);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(300, viewport[2]);
    EXPECT_EQ(200, viewport[3]);
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // The cotangent of half a 45 degree field of view, about 2.414. The matrix is stored by
    // columns: [0] is f over the aspect 300 / 200, [5] is f, and [10] and [14] come from a near
    // plane at 0.1 and a far one at 100, about -1.002 and -0.2002.
    const double f = 1.0 / std::tan(22.5 * 3.14159265358979 / 180.0);
    EXPECT_NEAR(f / 1.5, projection[0], 1e-6);
    EXPECT_NEAR(f, projection[5], 1e-6);
    EXPECT_NEAR((100.0 + 0.1) / (0.1 - 100.0), projection[10], 1e-6);
    EXPECT_NEAR(-1.0, projection[11], 1e-9);
    EXPECT_NEAR(2.0 * 100.0 * 0.1 / (0.1 - 100.0), projection[14], 1e-6);
}

TEST(GuiOpenGl, ClickOnTheViewIsAClickOnItsParent)
{
    CClickParent parent;
    ASSERT_TRUE(parent.Open(100, 100, 400, 300));
    TK::COpenGL view;
    RECT rect = {50, 40, 200, 100};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 3));
    PumpMessages();
    // The parent's client area starts at (100, 100) and the view at (50, 40) in it, so this is
    // (10, 5) in the view. The parent must see (60, 45), its own coordinates, not the view's.
    ASSERT_TRUE(TKTest::MouseClick(100 + 50 + 10, 100 + 40 + 5));
    EXPECT_EQ(60, parent.m_ptClick.x);
    EXPECT_EQ(45, parent.m_ptClick.y);
    EXPECT_TRUE(parent.m_nFlags & MK_LBUTTON);
}

TEST(GuiOpenGl, MoveTimerRepaintsTheView)
{
    TKTest::CPlainWnd parent;
    ASSERT_TRUE(parent.Open(50, 50, 300, 200));
    CHalvesView view;
    RECT rect = {10, 10, 100, 50};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 3));
    // Handles the paints due from creation first, so that they are not counted as the timer's.
    PumpMessages();
    const int before = view.m_nDraws;
    view.StartMove(5, 20);
    EXPECT_TRUE(TKTest::PumpUntil([&] { return view.m_nDraws >= before + 3; }, 3000));
    view.StopMove(5);
    // A tick or paint already queued when the timer stopped is let through before the count is
    // taken.
    PumpMessages();
    const int stopped = view.m_nDraws;
    Sleep(120);
    // Timer messages arrive only through the pump, so without it a timer still running would go
    // unnoticed.
    PumpMessages();
    EXPECT_EQ(stopped, view.m_nDraws);
}

TEST(GuiOpenGl, ChildViewIsShownOnScreen)
{
    TKTest::CPlainWnd parent(kGrey);
    ASSERT_TRUE(parent.Open(200, 200, 300, 200));
    CHalvesView view;
    RECT rect = {50, 40, 200, 100};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 3));
    view.MoveWindow(50, 40, 220, 110, TRUE);
    // Under Wine a child window's frames are copied to it; elsewhere they are shown directly. The
    // pixels checked below are the same for both.
    const int expected = TKTest::IsRunningUnderWine() ? CGLC::PRESENT_COPY : CGLC::PRESENT_DIRECT;
    EXPECT_EQ(expected, view.GetGLC().GetPresentMode());
    if (expected == CGLC::PRESENT_COPY)
        EXPECT_EQ(0, GetPixelFormat(view.GetGLC().GetDC())) << "the window itself stays GDI's";
    view.Invalidate(FALSE);
    // Paints at once instead of waiting for the message loop, so the frame is drawn before the
    // screenshot.
    view.UpdateWindow();

    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    const RECT area = ScreenRect(view.GetHandle());
    // The halves below are cut at 110, which is right only for this width.
    ASSERT_EQ(220, area.right - area.left);
    const RECT left = Inset(RECT{area.left, area.top, area.left + 110, area.bottom}, 2);
    const RECT right = Inset(RECT{area.left + 110, area.top, area.right, area.bottom}, 2);
    EXPECT_EQ(Area(left), screen.Count(left, RGB(255, 0, 0)));
    EXPECT_EQ(Area(right), screen.Count(right, RGB(0, 255, 0)));
    EXPECT_EQ(kGrey, screen.Pixel(area.left - 10, area.top - 10)) << "the parent around it";
}

TEST(GuiOpenGl, CopiedFramesFollowAGrowingWindow)
{
    CPresentation copy(CGLC::PRESENT_COPY);
    TKTest::CPlainWnd parent(kGrey);
    ASSERT_TRUE(parent.Open(200, 200, 400, 300));
    CHalvesView view;
    RECT rect = {20, 20, 100, 60};
    ASSERT_EQ(1, view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 3));
    ASSERT_EQ(CGLC::PRESENT_COPY, view.GetGLC().GetPresentMode());
    ASSERT_NE(nullptr, FindWindowW(L"TastiroGLFrame", nullptr));
    // Grows well past the size at creation, so a frame still held at 100 x 60 could not fill the
    // counted areas.
    view.MoveWindow(20, 20, 300, 200, TRUE);
    view.GetGLC().MakeCurrentDC(nullptr);
    EXPECT_TRUE(glIsList(view.GetGLC().GetFontBase() + 'A')) << "the context and its lists stay";
    view.Invalidate(FALSE);
    view.UpdateWindow();

    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    const RECT area = ScreenRect(view.GetHandle());
    const RECT left = Inset(RECT{area.left, area.top, area.left + 150, area.bottom}, 2);
    const RECT right = Inset(RECT{area.left + 150, area.top, area.right, area.bottom}, 2);
    EXPECT_EQ(Area(left), screen.Count(left, RGB(255, 0, 0)));
    EXPECT_EQ(Area(right), screen.Count(right, RGB(0, 255, 0)));

    // Destroyed by hand, so that the hidden window can be looked for while the test is still
    // running.
    view.DestroyWindow();
    EXPECT_EQ(nullptr, FindWindowW(L"TastiroGLFrame", nullptr)) << "the hidden window goes too";
}

TEST(GuiOpenGl, TopLevelWindowShowsEitherWay)
{
    for (int mode : {CGLC::PRESENT_DIRECT, CGLC::PRESENT_COPY}) {
        // Declared before the window, so it is destroyed after it: the mode changes back only once
        // the window and its context are gone.
        CPresentation forced(mode);
        CGlTopWnd wnd;
        ASSERT_TRUE(wnd.OpenGl(300, 300, 160, 80));
        EXPECT_EQ(mode, wnd.m_GLC.GetPresentMode());
        wnd.Invalidate(FALSE);
        wnd.UpdateWindow();
        TKTest::CScreenshot screen;
        ASSERT_TRUE(screen.Take());
        // The window covers 300 to 460 across and 300 to 380 down, so the halves meet at 380. Each
        // is taken 2 pixels in from its edges.
        EXPECT_EQ(Area(RECT{302, 302, 378, 378}), screen.Count(RECT{302, 302, 378, 378}, RGB(255, 0, 0)))
            << "mode " << mode;
        EXPECT_EQ(Area(RECT{382, 302, 458, 378}), screen.Count(RECT{382, 302, 458, 378}, RGB(0, 0, 255)))
            << "mode " << mode;
    }
}
