// Windows and elements shared by the toolkit's GUI tests.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Skin.h"
#include "tkui/SkinFactory.h"
#include "tkui/Wnd.h"

#include <string>

namespace TKTest {

// The class of the test windows, on the framework's shared procedure.
const wchar_t* TestWindowClass();

// A visible borderless top-level window, filled with one colour.
class CPlainWnd : public TK::CWnd {
public:
    explicit CPlainWnd(COLORREF colour = RGB(128, 128, 128)) : m_crFill(colour) {}
    // At (x, y) of the screen with that client size; false on failure.
    bool Open(int x, int y, int width, int height, DWORD style = WS_POPUP | WS_VISIBLE);
    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC) override { return 1; }

    COLORREF m_crFill;
};

// A window-owning element like the picture controls: a bitmap of one
// picture is drawn stretched over the window, of several pictures picture
// `m_nPicture` is drawn (DrawBitmap); its region is the picture's shape
// less its magenta unless it stretches.
class CTestPicture : public TK::CSkin {
public:
    using TK::CSkin::Create;
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    int LoadBitmapW(const wchar_t* path, DWORD pictures) override;
    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC) override { return 1; }
    // A click on a picture is a click on its window, as picture controls do.
    void OnLButtonDown(UINT flags, int x, int y) override;
    void ResetRgnForTest() { ResetRgn(); }

    DWORD m_nPicture = 0;
    DWORD m_nPictures = 1;
};

// The element's window rectangle in its parent's client coordinates as
// x, y, width, height.
TK::CRect PlacedRect(const TK::CSkin& skin);

// Registers a creator for an element class while it lives.
class CSkinClassScope {
public:
    CSkinClassScope(DWORD elementClass, TK::SkinCreator creator);
    ~CSkinClassScope();
    CSkinClassScope(const CSkinClassScope&) = delete;
    CSkinClassScope& operator=(const CSkinClassScope&) = delete;

private:
    DWORD m_nClass;
    TK::SkinCreator m_pPrevious;
};

// Picture and button records make test pictures while it lives.
class CTestPictureClasses {
public:
    CTestPictureClasses();

private:
    CSkinClassScope m_Picture;
    CSkinClassScope m_Button;
};

// Centre of a window in screen coordinates.
POINT ScreenCentre(HWND hwnd);

} // namespace TKTest
