// What the control tests share: pictures of coloured bands, a parent window
// that keeps what reaches it, and the texts a drawing writes.
#pragma once

#include "tests/support/BmpFile.h"
#include "tests/support/Screenshot.h"
#include "tests/tkui/TestWindows.h"

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/SkinWnd.h"

#include <functional>
#include <string>
#include <vector>

namespace TKTest {

// A picture of vertical bands of equal width, one colour each, left to
// right.
BmpPicture Bands(int width, int height, const std::vector<COLORREF>& colours);

// A window that keeps the commands, clicks and application messages it
// gets.
class CRecordingWnd : public CPlainWnd {
public:
    struct SCommand {
        UINT code;
        UINT id;
        HWND control;
    };
    struct SMessage {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit CRecordingWnd(COLORREF colour = RGB(128, 128, 128)) : CPlainWnd(colour) {}
    void OnCommand(UINT code, UINT id, HWND control) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    // Keeps every message numbered from WM_USER on; only the tray's goes on
    // to its handler.
    LRESULT MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Counts layout changes and answers m_nLangResult.
    int OnInputLangChange(UINT charset, HKL layout) override
    {
        ++m_nLangChanges;
        return m_nLangResult;
    }

    // The commands with that identifier.
    int CountCommands(UINT id, UINT code) const;
    int CountMessages(UINT msg) const;

    std::vector<SCommand> m_Commands;
    std::vector<POINT> m_Clicks;
    std::vector<SMessage> m_Messages;
    int m_nLangChanges = 0;
    int m_nLangResult = 0;
};

// One text output: the text, its reference point and the text alignment
// in force.
struct SDrawnText {
    std::wstring text;
    POINT at;
    UINT align;
};

// The texts that `draw` writes on a device context, in order, read back
// from the enhanced metafile it was given (SaveDC and RestoreDC followed).
std::vector<SDrawnText> RecordTexts(const std::function<void(HDC)>& draw);
// The first recorded text equal to `text`, or null.
const SDrawnText* FindText(const std::vector<SDrawnText>& texts, const std::wstring& text);

// One element of a skin written for a test.
struct SSkinElement {
    unsigned short id;
    TK::CRect record; // the fields as stored
    DWORD style;
    BmpPicture picture;
    TK::CRect limits = TK::CRect(0, 0, 99, 99);
};

// Writes <folder>\<name>.skn and its pictures in <folder>\<name>\.
bool WriteSkin(const std::wstring& folder, const std::wstring& name,
               const std::vector<SSkinElement>& elements);
// Loads that skin into `wnd` and opens it as a visible popup at (x, y).
bool OpenSkin(TK::CSkinWnd& wnd, const std::wstring& folder, const std::wstring& name, int x,
              int y, int width, int height);

// The area of a window's client rectangle on the screen.
RECT ScreenRect(HWND hwnd, const RECT& client);

// What the screen shows of one window, counted in its client coordinates:
// the check of every control test that draws.
class CClientShot {
public:
    explicit CClientShot(HWND hwnd = nullptr) : m_hWnd(hwnd) {}
    void SetWindow(HWND hwnd) { m_hWnd = hwnd; }

    // Paints the whole client area at once, without erasing it first, then
    // takes the screen.
    bool Paint();
    // Takes the screen as it is.
    bool Take() { return m_Screen.Take(); }
    // Pixels of `colour` (each of red, green and blue within `tolerance`)
    // in an area of the client rectangle.
    int Count(const RECT& client, COLORREF colour, int tolerance = 2) const;
    const CScreenshot& Screen() const { return m_Screen; }

private:
    HWND m_hWnd; // not owned
    CScreenshot m_Screen;
};

} // namespace TKTest
