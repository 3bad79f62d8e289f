/*
 * Keeps a window onto the end of the typed text and draws it leftwards from the middle of the
 * frame. A change of the typed count or of the length limit recomputes the window, and Draw only
 * reads the result. The text and the error marks are used through the caller's pointers, so both
 * must outlive the drawing.
 */
#include "tktutor/views/LettersOut.h"

#include <GL/gl.h>

namespace TK {

namespace {
// Distance between typed characters, in letter widths.
const float kLetterStep = 2.85f;
const float kGlyphScale = 80.0f;
// Mistyped characters are underlined too, so that they stand out without
// telling red from grey: a bar below the descenders, in units of the glyph
// scale.
const float kMarkTop = 0.24f, kMarkHeight = 0.05f;

// At a glyph scale of 80 the bar's top lies 19.2 below the baseline and the bar is 4 high.
void DrawMark(float x, float baseline, float width)
{
    const float top = baseline - kMarkTop * kGlyphScale;
    const float bottom = top - kMarkHeight * kGlyphScale;
    glBegin(GL_QUADS);
    glVertex3f(x, bottom, 20);
    glVertex3f(x + width, bottom, 20);
    glVertex3f(x + width, top, 20);
    glVertex3f(x, top, 20);
    glEnd();
}
} // namespace

CLettersOut::CLettersOut()
    : m_TypedColor(100, 100, 100), m_ErrorColor(255, 0, 0), m_pFirst(nullptr), m_pText(nullptr),
      m_pStatError(nullptr), m_nOffset(0), m_nTyped(0), m_nVisible(0), m_nMaxVisible(9),
      m_nWidthLetter(0)
{
}

CLettersOut::~CLettersOut() {}

void CLettersOut::SetLengthText(unsigned long maximumVisible)
{
    m_nMaxVisible = maximumVisible;
    CalcTextDate();
}

void CLettersOut::SetColors(COLORREF typed, COLORREF error)
{
    m_TypedColor.Set(typed);
    m_ErrorColor.Set(error);
}

void CLettersOut::AddLetter(const char* text, unsigned long typedCount)
{
    m_pText = text;
    m_nTyped = text ? typedCount : 0;
    CalcTextDate();
}

// With 12 typed and a limit of 9, the offset is 3 and characters 3 to 11 are visible. With no text
// or nothing typed, the first-character pointer becomes null, which makes Draw return at once.
void CLettersOut::CalcTextDate()
{
    if (m_nTyped == 0 || !m_pText) {
        m_nVisible = 0;
        m_nOffset = 0;
        m_pFirst = nullptr;
        return;
    }
    if (m_nTyped < m_nMaxVisible) {
        m_nVisible = m_nTyped;
        m_nOffset = 0;
    } else {
        m_nVisible = m_nMaxVisible;
        m_nOffset = m_nTyped - m_nMaxVisible;
    }
    m_pFirst = m_pText + m_nOffset;
}

void CLettersOut::Draw(RECT& frame)
{
    if (!m_pFirst || m_nVisible == 0)
        return;
    const float width = static_cast<float>(frame.right - frame.left);
    const float height = static_cast<float>(frame.bottom - frame.top);
    // A letter width of 10 gives a step of 28.5, so in a frame 600 wide the newest character
    // starts at 271.5 and the one before it at 243.
    const float step = m_nWidthLetter * kLetterStep;
    float x = width / 2;
    for (unsigned long n = m_nVisible; n-- > 0;) {
        x -= step;
        // Past the left edge by a whole em nothing of a glyph shows.
        if (x < -kGlyphScale)
            break;
        // Marks are indexed by position in the whole text, hence the offset.
        const bool wrong = m_pStatError && m_pStatError[m_nOffset + n] == 1;
        (wrong ? m_ErrorColor : m_TypedColor).SetColorGL();
        if (wrong)
            DrawMark(x + step * 0.1f, height / 2 - 10, step * 0.8f);
        glPushMatrix();
        glTranslatef(x, height / 2 - 10, 20);
        glScalef(kGlyphScale, kGlyphScale, kGlyphScale / 10);
        // The byte value is added to the current list base to choose the glyph's display list.
        glCallLists(1, GL_UNSIGNED_BYTE, m_pFirst + n);
        glPopMatrix();
    }
}

} // namespace TK
