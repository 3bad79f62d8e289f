// Proves the platform that every later view stands on: OpenGL outline-font
// text, RichEdit 2.0 with non-ASCII text, and real X key events arriving as
// Win32 key messages.
#include "tests/support/GuiTest.h"
#include "tests/support/UnixCommand.h"

#include "tkbase/Platform.h"

#include <GL/gl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A plain top-level test window; messages go to an optional handler.
class CTestWindow {
public:
    // A handler gets every message in place of DefWindowProcW and must pass on what it does not
    // use, or even creating the window fails.
    typedef LRESULT (*Handler)(HWND, UINT, WPARAM, LPARAM);

    CTestWindow(int width, int height, DWORD style = WS_POPUP | WS_VISIBLE, Handler handler = nullptr)
    {
        // A class name can be registered only once per process, so later windows reuse it. After a
        // failure the flag stays false and the next constructor tries again.
        static bool s_bRegistered = false;
        if (!s_bRegistered) {
            WNDCLASSW wc = {};
            // Each window keeps one DC for its lifetime, so the state set on it holds between
            // calls.
            wc.style = CS_OWNDC;
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.lpszClassName = L"TastiroSmokeTest";
            s_bRegistered = RegisterClassW(&wc) != 0;
        }
        // Set before the window is made, because CreateWindowExW already sends messages to Proc
        // before it returns.
        s_handler = handler;
        m_hWnd = CreateWindowExW(0, L"TastiroSmokeTest", L"Smoke", style, 0, 0, width, height,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        TKTest::PumpMessages();
    }
    ~CTestWindow()
    {
        if (m_hWnd)
            DestroyWindow(m_hWnd);
        // Cleared only after DestroyWindow, so the handler still sees the window's last messages.
        s_handler = nullptr;
        TKTest::PumpMessages();
    }
    HWND Handle() const { return m_hWnd; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (s_handler)
            return s_handler(hwnd, msg, wParam, lParam);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    // Shared by all windows of the class: constructing a second one replaces the first one's
    // handler, and destroying either clears it.
    static Handler s_handler;
    HWND m_hWnd = nullptr;
};

CTestWindow::Handler CTestWindow::s_handler = nullptr;

} // namespace

TEST(GuiPlatformSmoke, OpenGlDrawsOutlineFontText)
{
    const int width = 400, height = 100;
    CTestWindow window(width, height);
    ASSERT_NE(nullptr, window.Handle());
    HDC dc = GetDC(window.Handle());

    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 24;
    int format = ChoosePixelFormat(dc, &pfd);
    ASSERT_NE(0, format);
    // Has to precede wglCreateContext, and a window's pixel format can be set only once, so the
    // test needs a fresh window.
    ASSERT_TRUE(SetPixelFormat(dc, format, &pfd));
    HGLRC context = wglCreateContext(dc);
    ASSERT_NE(nullptr, context);
    ASSERT_TRUE(wglMakeCurrent(dc, context));

    // A negative height asks for the em height instead of the cell height. OUT_TT_PRECIS prefers
    // TrueType faces, since glyph outlines cannot be made from a raster font.
    HFONT font = CreateFontW(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HGDIOBJ oldFont = SelectObject(dc, font);
    // 256 lists in a row, so the list for character code c is base + c.
    GLuint base = glGenLists(256);
    GLYPHMETRICSFLOAT metrics[256] = {};
    // Works on the font selected into dc and stores the lists in the current context, so both must
    // be in place by now. The metrics come back in ems, independent of the 40 above.
    ASSERT_TRUE(wglUseFontOutlinesA(dc, 0, 256, base, 0.0f, 0.0f, WGL_FONT_POLYGONS, metrics));
    EXPECT_GT(metrics['W'].gmfCellIncX, metrics['i'].gmfCellIncX);

    const char text[] = "Tastiro";
    float advance = 0;
    for (const char* c = text; *c; ++c)
        advance += metrics[static_cast<unsigned char>(*c)].gmfCellIncX;
    const float scale = 48.0f, x0 = 20.0f, y0 = 30.0f;

    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glTranslatef(x0, y0, 0);
    glScalef(scale, scale, 1);
    glListBase(base);
    // The size less one leaves out the closing zero, giving 7 letters. Each glyph list ends by
    // moving on by its own advance, so the letters line up without further translation.
    glCallLists(static_cast<GLsizei>(sizeof(text) - 1), GL_UNSIGNED_BYTE, text);
    glFinish();

    std::vector<unsigned char> pixels(width * height * 4);
    // Nothing has been swapped, so the drawing is still in the back buffer.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL holds an error until it is asked for, so this one check covers the calls before it.
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());

    int lit = 0, left = width, right = -1, bottom = height;
    // Row 0 is the lowest one, so the smallest lit y is the foot of the text.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[(y * width + x) * 4] > 128) {
                ++lit;
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
            }
    // The text is drawn where the metrics put it: from x0 over its advance,
    // standing on the base line y0 (nothing lit far below it).
    EXPECT_GT(lit, 1000);
    EXPECT_NEAR(x0, left, 8);
    EXPECT_NEAR(x0 + advance * scale, right, 12);
    // None of the letters in the text reaches below the base line, so 4 pixels allow for rounding
    // only.
    EXPECT_GE(bottom, y0 - 4);

    glDeleteLists(base, 256);
    // The context is released before it is deleted, and the old font goes back into the DC first
    // because a selected font must not be deleted.
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    ReleaseDC(window.Handle(), dc);
}

TEST(GuiPlatformSmoke, RichEditKeepsUmlauts)
{
    // Loading the library registers the RichEdit window class; without it CreateWindowExW would
    // not find the class.
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    CTestWindow parent(300, 200, WS_OVERLAPPEDWINDOW);
    HWND edit = CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE,
                                0, 0, 280, 150, parent.Handle(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, edit);
    // Escapes keep the source plain ASCII, so the text does not depend on the encoding the
    // compiler assumes.
    const std::wstring text = L"Gr\u00fc\u00dfe aus K\u00f6ln: \u00c4\u00d6\u00dc \u00e4\u00f6\u00fc \u00df";
    ASSERT_TRUE(SetWindowTextW(edit, text.c_str()));
    wchar_t back[128] = {};
    GetWindowTextW(edit, back, 128);
    EXPECT_EQ(text, std::wstring(back));
    EXPECT_EQ(static_cast<LRESULT>(text.size()), SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
}

namespace {

struct KeySeen {
    UINT vk;
    UINT scan;
    std::wstring chars; // what ToUnicode makes of the key with the state of the moment
};
// Global because a handler is a plain function pointer and cannot carry state. The test empties it
// before it opens its window.
std::vector<KeySeen> g_keys;

LRESULT RecordKeys(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN) {
        // Bits 16 to 23 of lParam hold the scan code: 0x001E0001 gives 0x1E.
        KeySeen key{static_cast<UINT>(wParam), static_cast<UINT>((lParam >> 16) & 0xFF), L""};
        BYTE state[256] = {};
        // This state follows the messages the thread has taken from its queue, so a Shift pressed
        // just before counts and B becomes "B".
        GetKeyboardState(state);
        wchar_t chars[8] = {};
        int n = ToUnicode(key.vk, key.scan, state, chars, 8, 0);
        // Zero means the key makes no character, as with Shift, and a negative result means a dead
        // key; chars stays empty for both.
        if (n > 0)
            key.chars.assign(chars, static_cast<size_t>(n));
        g_keys.push_back(key);
        return 0;
    }
    // Key releases end up here too, so only presses are recorded.
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

TEST(GuiPlatformSmoke, RealXKeyEventsArriveAsKeyMessages)
{
    if (!TKTest::IsRunningUnderWine())
        GTEST_SKIP() << "X key events exist only under Wine";
    g_keys.clear();
    CTestWindow window(200, 100, WS_POPUP | WS_VISIBLE, RecordKeys);
    ASSERT_NE(nullptr, window.Handle());
    // The X window may appear only after some messages have been handled, and the keys are sent to
    // it.
    ASSERT_TRUE(TKTest::PumpUntil([&] { return TKTest::GetXWindow(window.Handle()) != 0; }));
    ASSERT_TRUE(TKTest::SendXKeys(window.Handle(), {"a", "shift+b", "5"}));
    // Three names make four presses, since Shift is a key of its own. Waiting for at least four
    // and then requiring exactly four also catches a surplus key.
    ASSERT_TRUE(TKTest::PumpUntil([] { return g_keys.size() >= 4; })) << g_keys.size() << " keys";

    // US keyboard: A (scan 0x1E), Shift (0x2A) then B (0x30), 5 (0x06).
    struct {
        UINT vk, scan;
        const wchar_t* chars;
    } const expected[] = {
        {'A', 0x1E, L"a"}, {VK_SHIFT, 0x2A, L""}, {'B', 0x30, L"B"}, {'5', 0x06, L"5"}};
    ASSERT_EQ(4u, g_keys.size());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].vk, g_keys[i].vk) << "key " << i;
        EXPECT_EQ(expected[i].scan, g_keys[i].scan) << "key " << i;
        EXPECT_EQ(std::wstring(expected[i].chars), g_keys[i].chars) << "key " << i;
    }
}
