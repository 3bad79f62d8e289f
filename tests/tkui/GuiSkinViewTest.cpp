// The skin viewer tool shows a skin: it writes its sample skin, opens it,
// and the screen shows the pictures and the OpenGL view where the skin
// puts them.
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A program of the build, started with a command line, ended with the test.
class CProcess {
public:
    // Starting can fail without an error here: m_Info then stays zeroed, and callers have to ask
    // Started.
    explicit CProcess(const std::wstring& arguments)
    {
        // The program path is quoted because it may contain spaces.
        std::wstring command = L"\"" + TKTest::GetTestProgramFolder() + L"skinview.exe\" " + arguments;
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        // CreateProcessW may write into the command line, so it gets the string's own buffer
        // instead of a constant.
        if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &m_Info)) {
            // Only the process handle is needed later, for waiting and ending, so the thread
            // handle is closed at once.
            CloseHandle(m_Info.hThread);
            m_Info.hThread = nullptr;
        }
    }
    ~CProcess()
    {
        if (!m_Info.hProcess)
            return;
        // A wait of 0 ms only polls. Closing the handle would not end the process, so one that is
        // still running is terminated first.
        if (WaitForSingleObject(m_Info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_Info.hProcess, 3);
        CloseHandle(m_Info.hProcess);
    }
    // A copy would close the same process handle a second time.
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    bool Started() const { return m_Info.hProcess != nullptr; }
    // The exit code, or -1 when it does not end in time.
    int Wait(DWORD ms = 10000)
    {
        if (!Started() || WaitForSingleObject(m_Info.hProcess, ms) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_Info.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    PROCESS_INFORMATION m_Info = {};
};

// Compares each channel by itself, with the tolerance included. The channel bytes are promoted to
// int before the subtraction, so a negative difference is handled by abs.
bool Near(COLORREF a, COLORREF b, int tolerance = 3)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

} // namespace

TEST(GuiSkinView, ShowsItsSampleSkin)
{
    // Declared before the viewer and therefore destroyed after it: the viewer has ended when the
    // folder goes.
    TKTest::CTempDir folder;
    {
        // The inner block waits for the first process to finish, so the sample is complete before
        // it is read.
        CProcess sample(L"/sample \"" + folder.Path() + L"\"");
        ASSERT_TRUE(sample.Started());
        ASSERT_EQ(0, sample.Wait());
    }
    TK::CSkinWnd written;
    // Load only reads the records; no window is created for this check.
    ASSERT_EQ(1, written.Load(folder.File(L"Sample.skn").c_str(), 0));
    ASSERT_EQ(3u, written.Size());
    EXPECT_EQ(TK::CSkin::CLASS_OPENGL, written.GetSkinByID(20)->GetStyle(TK::CSkin::STYLE_CLASS));
    for (const wchar_t* picture : {L"Sample\\0.bmp", L"Sample\\10.bmp", L"Sample\\20.bmp"})
        EXPECT_TRUE(TKTest::FileExists(folder.File(picture))) << TKTest::Narrow(picture);

    CProcess viewer(L"\"" + folder.File(L"Sample.skn") + L"\" /size 400x300 /pos 120,140");
    ASSERT_TRUE(viewer.Started());
    HWND window = nullptr;
    // The window belongs to another process and appears at a time of its own, so it is polled for.
    ASSERT_TRUE(TKTest::PumpUntil([&] {
        window = FindWindowW(L"TastiroSkinView", nullptr);
        return window && IsWindowVisible(window);
    }, 10000));
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(TK::CRect(120, 140, 520, 440), TK::CRect(rect));

    // The view draws in another process: wait for its frame.
    TKTest::CScreenshot screen;
    // The view lies 12 pixels from the left and 36 from the top of the window.
    const RECT view = {120 + 12, 140 + 36, 120 + 388, 140 + 288};
    const COLORREF viewBack = RGB(26, 51, 128);
    // Each poll takes a new screenshot and looks just inside the view's corner for its background
    // colour.
    ASSERT_TRUE(TKTest::PumpUntil([&] {
        return screen.Take() && Near(screen.Pixel(view.left + 3, view.top + 3), viewBack);
    }, 10000));
    EXPECT_GT(screen.Count(view, RGB(255, 217, 26), 30), 1000) << "the view's text";
    EXPECT_TRUE(Near(RGB(70, 80, 90), screen.Pixel(120 + 5, 140 + 150))) << "the background picture";
    // This point is 10 pixels below the window's top, above the view, which starts at 36.
    const COLORREF band = screen.Pixel(120 + 200, 140 + 10);
    EXPECT_LT(GetRValue(band), 40) << "the title band picture";
    EXPECT_GT(GetBValue(band), 150);

    // The background drags the window.
    ASSERT_TRUE(TKTest::MouseDrag(POINT{125, 290}, POINT{155, 310}));
    // The other process handles the mouse input later, so the test waits for the left edge to
    // reach 120 + 30 = 150.
    ASSERT_TRUE(TKTest::PumpUntil([&] {
        GetWindowRect(window, &rect);
        return rect.left == 150;
    }));
    EXPECT_EQ(TK::CRect(150, 160, 550, 460), TK::CRect(rect));

    // Posting returns at once; the exit code then shows that the viewer closed normally.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, viewer.Wait());
}
