/*
 * Paints the viewer window and handles its keys. Draw fills the client area, adds the pictures of
 * elements without a window handle in index order, then the outlines if m_bOutlines is set. F2
 * flips that flag and requests a repaint, whose fill wipes old outlines. NewSkin supplies
 * CSkinViewGL for OpenGL elements and leaves other classes to the base.
 */
#include "tools/skinview/SkinViewWnd.h"

#include "tools/skinview/SkinViewGL.h"

#include "tkbase/MsgBox.h"
#include "tkui/Skin.h"

#include <string>

const wchar_t* CSkinViewWnd::ClassName()
{
    return L"TastiroSkinView";
}

TK::CSkin* CSkinViewWnd::NewSkin(int id, DWORD elementClass)
{
    if (elementClass == TK::CSkin::CLASS_OPENGL)
        return new CSkinViewGL;
    return TK::CSkinWnd::NewSkin(id, elementClass);
}

int CSkinViewWnd::OnEraseBkgnd(HDC)
{
    return 1; // Draw covers everything
}

void CSkinViewWnd::Draw(HDC dc)
{
    RECT client;
    GetClientRect(&client);
    HBRUSH back = CreateSolidBrush(RGB(48, 48, 48));
    FillRect(dc, &client, back);
    // The brush is made anew on each paint, so without this GDI handles would pile up.
    DeleteObject(back);
    for (size_t i = 0; i < Size(); ++i) {
        const TK::CSkin* skin = GetSkin(i);
        if (!skin || skin->GetHandle())
            continue;
        const TK::CRect& r = skin->DestRect(); // x, y, width, height
        skin->GetDib().Draw(dc, r.left, r.top, r.right, r.bottom, 0, 0, 0, 0, SRCCOPY);
    }
    if (m_bOutlines)
        DrawOutlines(dc);
}

void CSkinViewWnd::DrawOutlines(HDC dc)
{
    HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
    // The null brush leaves the inside unfilled, so the pictures stay visible.
    HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 0));
    for (size_t i = 0; i < Size(); ++i) {
        const TK::CSkin* skin = GetSkin(i);
        if (!skin)
            continue;
        const TK::CRect& r = skin->DestRect();
        // Rectangle takes edges, not sizes: left 10 and width 50 give a right edge of 60.
        Rectangle(dc, r.left, r.top, r.left + r.right, r.top + r.bottom);
        const std::wstring id = std::to_wstring(skin->GetID());
        TextOutW(dc, r.left + 2, r.top + 2, id.c_str(), static_cast<int>(id.size()));
    }
    SelectObject(dc, brush);
    SelectObject(dc, pen);
}

int CSkinViewWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize = {60, 40};
    // The virtual screen spans all monitors, so the window can stretch across them.
    info->ptMaxTrackSize = {GetSystemMetrics(SM_CXVIRTUALSCREEN),
                            GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    return 0;
}

void CSkinViewWnd::OnKeyDown(UINT vk, UINT, UINT)
{
    switch (vk) {
    case VK_ESCAPE:
        Close();
        break;
    case VK_F2:
        m_bOutlines = !m_bOutlines;
        // No erase is requested because Draw refills the client area itself.
        Invalidate(FALSE);
        break;
    case VK_F5:
        // The skin file and pictures again, after an edit.
        if (!RefreshSkins())
            TK::MsgBox(m_hWnd, L"The skin no longer has the same elements.", L"Skin viewer",
                       MB_OK | MB_ICONWARNING);
        break;
    }
}

void CSkinViewWnd::OnDestroy()
{
    // WM_QUIT ends the thread's message loop once this window is gone.
    PostQuitMessage(0);
}
