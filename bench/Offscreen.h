// A 32-bit DIB section of a given size with its memory DC, for benchmarks
// that paint without the screen.
#pragma once

#include "tkbase/Platform.h"

class COffscreen {
public:
    COffscreen(int width, int height);
    ~COffscreen();
    COffscreen(const COffscreen&) = delete;
    COffscreen& operator=(const COffscreen&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};
