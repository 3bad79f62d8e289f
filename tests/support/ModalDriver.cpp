/*
 * Polls from a thread timer for new dialogs and answers them. Whichever message loop is running
 * dispatches the timer, so Check runs inside a dialog's own modal loop while the test is still
 * blocked in the call that opened it. The timer callback receives no object, so OnTimer finds the
 * driver through g_pDriver, which holds one driver at a time.
 */
#include "tests/support/ModalDriver.h"

#include <algorithm>

namespace TKTest {

namespace {

CModalDriver* g_pDriver = nullptr;

enum { PERIOD_MS = 30 };

BOOL CALLBACK CollectDialog(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (IsWindowVisible(window) && lstrcmpW(name, L"#32770") == 0)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

} // namespace

CModalDriver::CModalDriver(std::vector<Action> actions, bool repeatLast)
    : m_Actions(std::move(actions)), m_bRepeatLast(repeatLast), m_nNext(0), m_nUnexpected(0), m_bBusy(false)
{
    g_pDriver = this;
    m_nTimer = SetTimer(nullptr, 0, PERIOD_MS, &CModalDriver::OnTimer);
}

CModalDriver::~CModalDriver()
{
    KillTimer(nullptr, m_nTimer);
    g_pDriver = nullptr;
}

void CALLBACK CModalDriver::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_pDriver)
        g_pDriver->Check();
}

void CModalDriver::Check()
{
    // An action that itself opens a dialog must not be entered again.
    if (m_bBusy)
        return;
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), &CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    for (HWND dialog : dialogs) {
        if (std::find(m_Seen.begin(), m_Seen.end(), dialog) != m_Seen.end())
            continue;
        // The newest dialog is the enabled one; its owner waits.
        if (!IsWindowEnabled(dialog))
            continue;
        // Noted before the action runs: posted input ends the dialog only later, and the next tick
        // would otherwise hand it out again.
        m_Seen.push_back(dialog);
        if (m_nNext >= m_Actions.size() && !(m_bRepeatLast && !m_Actions.empty())) {
            ++m_nUnexpected;
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            continue;
        }
        m_bBusy = true;
        // With two actions and m_bRepeatLast, four dialogs get actions 0, 1, 1, 1, while m_nNext
        // counts on to 4.
        const size_t n = std::min(m_nNext++, m_Actions.size() - 1);
        m_Actions[n](dialog);
        m_bBusy = false;
    }
}

void PressDialogKey(HWND dialog, UINT virtualKey)
{
    HWND target = GetFocus();
    if (!target)
        target = dialog;
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    // Bits 30 and 31 mark a release: scan code 0x1C gives 0xC01C0001.
    PostMessageW(target, WM_KEYUP, virtualKey, 1 | (scan << 16) | 0xC0000000u);
}

void ClickDialogButton(HWND dialog, int id)
{
    PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

} // namespace TKTest
