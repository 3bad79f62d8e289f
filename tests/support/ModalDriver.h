// Drives the modal dialogs a test opens: while it lives, each new dialog
// window of the thread is handed to the next of its actions as soon as the
// dialog's own message loop runs. An action looks at the dialog and ends it
// (with keys or clicks); a dialog that finds no action left is ended with
// Cancel and counted as unexpected.
#pragma once

#include "tkbase/Platform.h"

#include <functional>
#include <vector>

namespace TKTest {

class CModalDriver {
public:
    typedef std::function<void(HWND dialog)> Action;

    // With `repeatLast`, every dialog after the last action's gets it too.
    explicit CModalDriver(std::vector<Action> actions, bool repeatLast = false);
    ~CModalDriver();
    CModalDriver(const CModalDriver&) = delete;
    CModalDriver& operator=(const CModalDriver&) = delete;

    // Dialogs handed to an action so far.
    size_t Handled() const { return m_nNext; }
    size_t Unexpected() const { return m_nUnexpected; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Check();

    std::vector<Action> m_Actions;
    bool m_bRepeatLast;
    size_t m_nNext;
    size_t m_nUnexpected;
    std::vector<HWND> m_Seen;
    UINT_PTR m_nTimer;
    bool m_bBusy;
};

// A key pressed and released in the window that has the focus (or in
// `dialog` when none), posted as the keyboard would: the dialog manager
// sees it.
void PressDialogKey(HWND dialog, UINT virtualKey);

// A click on control `id` of `dialog` (BM_CLICK, posted).
void ClickDialogButton(HWND dialog, int id);

} // namespace TKTest
