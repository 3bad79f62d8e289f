// An RGBA colour of 8-bit components, for GDI (as a COLORREF, alpha not
// carried) and OpenGL (as floats of component / 255).
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

#include <iosfwd>

namespace TK {

class TKBASE_API CRGBA {
public:
    CRGBA() : m_nRed(0), m_nGreen(0), m_nBlue(0), m_nAlpha(0) {}
    CRGBA(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 0)
        : m_nRed(red), m_nGreen(green), m_nBlue(blue), m_nAlpha(alpha)
    {
    }
    // Alpha 0.
    explicit CRGBA(COLORREF colour) { Set(colour); }

    void Set(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 0)
    {
        m_nRed = red;
        m_nGreen = green;
        m_nBlue = blue;
        m_nAlpha = alpha;
    }
    // Red from bits 0-7, green 8-15, blue 16-23; alpha 0.
    void Set(COLORREF colour)
    {
        Set(GetRValue(colour), GetGValue(colour), GetBValue(colour), 0);
    }
    COLORREF GetCOLORREF() const { return RGB(m_nRed, m_nGreen, m_nBlue); }

    // glColor3f of the components / 255.
    void SetColorGL() const;
    // The same with each component raised by `lighten` (up to 255), or when
    // that is 0 lowered by `darken` (down to 0); the colour itself stays.
    // The third argument has no effect.
    void SetColorGL(unsigned char lighten, unsigned char darken, unsigned char third) const;
    // glClearColor of the components / 255, alpha 0.
    void ClearColorGL() const;

    // Record: red, green, blue as 16 bits each; alpha is not stored, and
    // reading leaves it as it was.
    void Serialize(std::ostream& out) const;
    void Serialize(std::istream& in);

    unsigned char m_nRed;
    unsigned char m_nGreen;
    unsigned char m_nBlue;
    unsigned char m_nAlpha;
};

} // namespace TK
