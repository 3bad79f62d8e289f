/*
 * Gives the toolkit tests real windows to act on and picture elements that the skin code can
 * create from its records. While a registration scope lives, records of its class are made by the
 * test's creator; when it ends, the previous creator returns. A picture made this way loads its
 * bitmap, takes its window region from it unless it stretches, and hands clicks on to its parent.
 * The remaining helpers measure where a window ended up.
 */
#include "tests/tkui/TestWindows.h"

#include "tests/support/GuiTest.h"

#include "tkbase/Bitmap.h"

namespace TKTest {

const wchar_t* TestWindowClass()
{
    static const wchar_t kName[] = L"TastiroTkuiTest";
    // A static initialiser runs once, so the class is registered on the first call and later calls
    // just return the name.
    static const ATOM s_Atom = TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kName);
    (void)s_Atom;
    return kName;
}

bool CPlainWnd::Open(int x, int y, int width, int height, DWORD style)
{
    // The requested size is the client area. A style with a frame moves left and top below zero,
    // hence the differences below.
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    const int made = Create(0, TestWindowClass(), L"Test", style, x, y, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                            nullptr);
    // Handles the messages already waiting, so the window has settled before the test looks at it.
    PumpMessages();
    return made != 0;
}

void CPlainWnd::Draw(HDC dc)
{
    RECT client;
    GetClientRect(&client);
    HBRUSH brush = CreateSolidBrush(m_crFill);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
}

int CTestPicture::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    // The right and bottom of the rectangle are passed as width and height, not as edges.
    return TK::CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top,
                            rect.right, rect.bottom, parent,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance, nullptr);
}

int CTestPicture::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    if (!TK::CSkin::LoadBitmapW(path, pictures))
        return 0;
    m_nPictures = pictures;
    // A region has the bitmap's own size and would not fit a stretched window. CreateRegion
    // deletes the bitmap it is given. Green may reach 16 and still count as transparent: (255, 16,
    // 255) is cut out, (255, 17, 255) stays.
    if (GetStyle(STYLE_HORZ) == HORZ_STRETCH || GetStyle(STYLE_VERT) == VERT_STRETCH)
        ResetRgn();
    else
        SetRgn(TK::CreateRegion(TK::GetBITMAPW(path), RGB(255, 0, 255), RGB(16, 16, 16)));
    return 1;
}

void CTestPicture::Draw(HDC dc)
{
    RECT client;
    GetClientRect(&client);
    if (m_nPictures > 1)
        DrawBitmap(dc, client, m_nPicture);
    else
        m_Dib.Draw(dc, 0, 0, client.right, client.bottom, 0, 0, 0, 0, SRCCOPY);
}

void CTestPicture::OnLButtonDown(UINT flags, int x, int y)
{
    HWND parent = GetParent(m_hWnd);
    POINT point = {x, y};
    // A click at (5, 5) in a picture placed at (10, 20) reaches the parent as (15, 25).
    MapWindowPoints(m_hWnd, parent, &point, 1);
    SendMessageW(parent, WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

TK::CRect PlacedRect(const TK::CSkin& skin)
{
    RECT window = {};
    HWND hwnd = skin.GetHandle();
    GetWindowRect(hwnd, &window);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&window), 2);
    return TK::CRect(window.left, window.top, window.right - window.left,
                     window.bottom - window.top);
}

CSkinClassScope::CSkinClassScope(DWORD elementClass, TK::SkinCreator creator)
    : m_nClass(elementClass), m_pPrevious(TK::RegisterSkinClass(elementClass, creator))
{
}

CSkinClassScope::~CSkinClassScope()
{
    // Scopes for the same class must end in reverse order, or an older creator would be put back
    // too early.
    TK::RegisterSkinClass(m_nClass, m_pPrevious);
}

CTestPictureClasses::CTestPictureClasses()
    : m_Picture(TK::CSkin::CLASS_PICTURE, &TK::NewSkinOf<CTestPicture>),
      m_Button(TK::CSkin::CLASS_BUTTON, &TK::NewSkinOf<CTestPicture>)
{
}

POINT ScreenCentre(HWND hwnd)
{
    RECT window = {};
    GetWindowRect(hwnd, &window);
    return POINT{(window.left + window.right) / 2, (window.top + window.bottom) / 2};
}

} // namespace TKTest
