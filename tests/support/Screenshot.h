// What the screen shows: under Wine the X display itself, taken with the
// host's `xwd -root` (so OpenGL that never reached the screen is not in
// it); elsewhere the screen's device context.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TKTest {

class CScreenshot {
public:
    // Lets painted windows reach the screen first (Wine copies window
    // contents to the display at idle moments, at least 50 ms apart).
    bool Take();
    // An XWD file of a 24- or 32-bit true-colour image (ZPixmap).
    bool ParseXwd(const std::string& bytes);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // The colour at a screen position; CLR_INVALID outside the image.
    COLORREF Pixel(int x, int y) const;
    // Pixels of the area whose red, green and blue each lie within
    // `tolerance` of `colour`'s.
    int Count(const RECT& area, COLORREF colour, int tolerance = 8) const;

private:
    bool TakeWithXwd();
    bool TakeFromScreenDC();

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<COLORREF> m_Pixels; // rows top to bottom
};

} // namespace TKTest
