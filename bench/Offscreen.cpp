/*
 * Keeps a DIB section selected into a memory DC for the object's whole life.
 */
#include "bench/Offscreen.h"

COffscreen::COffscreen(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run top-down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_hDC = CreateCompatibleDC(nullptr);
    m_hBitmap = CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hOld = SelectObject(m_hDC, m_hBitmap);
}

COffscreen::~COffscreen()
{
    // A bitmap still selected into a DC cannot be deleted.
    SelectObject(m_hDC, m_hOld);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hDC);
}
