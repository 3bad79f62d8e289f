/*
 * Hands a colour to OpenGL as floats and moves it through binary records; alpha takes no part in
 * either.
 */
#include "tkbase/RGBA.h"

#include "tkbase/Serialize.h"

#include <GL/gl.h>

#include <algorithm>

namespace TK {

static_assert(sizeof(CRGBA) == 4, "CRGBA is read and written as RGBA bytes by OpenGL");

void CRGBA::SetColorGL() const
{
    glColor3f(m_nRed / 255.0f, m_nGreen / 255.0f, m_nBlue / 255.0f);
}

void CRGBA::SetColorGL(unsigned char lighten, unsigned char darken, unsigned char) const
{
    // Adjusting a copy keeps this const colour unchanged.
    CRGBA copy(*this);
    unsigned char* components[] = {&copy.m_nRed, &copy.m_nGreen, &copy.m_nBlue};
    for (unsigned char* c : components) {
        // Lighten wins when both amounts are nonzero. The sum is an int, so 250 raised by 10 gives
        // 260 and is cut to 255 instead of wrapping to 4.
        if (lighten)
            *c = static_cast<unsigned char>(std::min(255, *c + lighten));
        else if (darken)
            *c = static_cast<unsigned char>(std::max(0, *c - darken));
    }
    copy.SetColorGL();
}

void CRGBA::ClearColorGL() const
{
    glClearColor(m_nRed / 255.0f, m_nGreen / 255.0f, m_nBlue / 255.0f, 0.0f);
}

void CRGBA::Serialize(std::ostream& out) const
{
    SerializeUS(out, m_nRed);
    SerializeUS(out, m_nGreen);
    SerializeUS(out, m_nBlue);
}

void CRGBA::Serialize(std::istream& in)
{
    // Only the low byte of each 16-bit field is kept: 0x0105 loads as 5.
    m_nRed = static_cast<unsigned char>(SerializeUS(in) & 0xFF);
    m_nGreen = static_cast<unsigned char>(SerializeUS(in) & 0xFF);
    m_nBlue = static_cast<unsigned char>(SerializeUS(in) & 0xFF);
}

} // namespace TK
