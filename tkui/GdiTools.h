// Small GDI helpers of tkui's implementations (not part of the interface).
#pragma once

#include "tkbase/Platform.h"

namespace TK {

// Replaces an owned GDI object, deleting the one it held.
template <typename T>
void ReplaceGdiObject(T& slot, T object)
{
    if (slot && slot != object)
        DeleteObject(slot);
    slot = object;
}

// Saves a device context's state (selected objects, clip region, colours,
// alignment) and restores it when it goes.
class CDCState {
public:
    explicit CDCState(HDC dc) : m_hDC(dc), m_nSaved(dc ? SaveDC(dc) : 0) {}
    ~CDCState()
    {
        if (m_nSaved)
            RestoreDC(m_hDC, m_nSaved);
    }
    CDCState(const CDCState&) = delete;
    CDCState& operator=(const CDCState&) = delete;

private:
    HDC m_hDC;
    int m_nSaved;
};

// The device context of a window (GetDC), released when it goes.
class CWindowDC {
public:
    explicit CWindowDC(HWND hwnd) : m_hWnd(hwnd), m_hDC(hwnd ? GetDC(hwnd) : nullptr) {}
    ~CWindowDC()
    {
        if (m_hDC)
            ReleaseDC(m_hWnd, m_hDC);
    }
    CWindowDC(const CWindowDC&) = delete;
    CWindowDC& operator=(const CWindowDC&) = delete;

    HDC Get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// Clips the DC to a rectangle (the DC keeps its own copy of the region).
inline void ClipToRect(HDC dc, const RECT& rect)
{
    HRGN region = CreateRectRgnIndirect(&rect);
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

// Redraws the whole window at once.
inline void RedrawNow(HWND hwnd)
{
    if (hwnd)
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// A font of that face, height and weight; when it cannot be made, the same
// with an empty face name.
inline HFONT MakeFont(const wchar_t* face, int height, int weight, BYTE charSet = DEFAULT_CHARSET,
                      BYTE pitchAndFamily = 0)
{
    HFONT font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, charSet, 0, 0, 0,
                             pitchAndFamily, face);
    if (!font)
        font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, charSet, 0, 0, 0,
                           pitchAndFamily, L"");
    return font;
}

// The control identifier as the menu argument of CreateWindowExW.
inline HMENU ControlId(DWORD id)
{
    return reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
}

} // namespace TK
