#include "tests/support/GuiTest.h"

#include "tkbase/Platform.h"
#include "tkbase/SysInfo.h"

#include <gtest/gtest.h>

namespace {

// The Caps Lock toggle as this thread sees it once its input is processed.
bool CapsLockOn()
{
    TKTest::PumpMessages();
    return (GetKeyState(VK_CAPITAL) & 1) != 0;
}

bool WaitForCapsLock(bool on)
{
    return TKTest::PumpUntil([on] { return CapsLockOn() == on; }, 2000);
}

// A focused top-level window, so that the synthesised keys reach this thread.
class CFocusWindow {
public:
    CFocusWindow()
    {
        m_hWnd = CreateWindowExW(0, L"STATIC", L"PressKey", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(m_hWnd);
        SetFocus(m_hWnd);
        TKTest::PumpMessages();
    }
    ~CFocusWindow() { DestroyWindow(m_hWnd); }
    CFocusWindow(const CFocusWindow&) = delete;
    CFocusWindow& operator=(const CFocusWindow&) = delete;
    HWND Get() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

} // namespace

TEST(GuiPressKey, SwitchesCapsLockToTheWantedState)
{
    CFocusWindow window;
    ASSERT_NE(nullptr, window.Get());
    const bool initial = CapsLockOn();

    TK::PressKey(VK_CAPITAL, 1);
    EXPECT_TRUE(WaitForCapsLock(true));
    TK::PressKey(VK_CAPITAL, 1); // already on: no press
    TKTest::PumpMessages();
    EXPECT_TRUE(CapsLockOn());

    TK::PressKey(VK_CAPITAL, 0);
    EXPECT_TRUE(WaitForCapsLock(false));
    TK::PressKey(VK_CAPITAL, 0); // already off: no press
    TKTest::PumpMessages();
    EXPECT_FALSE(CapsLockOn());

    // Leave the shared display as it was.
    TK::PressKey(VK_CAPITAL, initial ? 1 : 0);
    WaitForCapsLock(initial);
}
