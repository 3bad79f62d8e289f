/*
 * Draws the typing view's text with GL display lists: the text to type from the middle to the
 * right, the typed strip to the left of it, or the pause lines instead of both, with the clock on
 * top in either case. The setters store strings and colours, and CalcTextDate turns font metrics
 * and the frame into positions. It therefore has to run after the frame and the pause lines are
 * set, and again when they change. The main text is held by pointer and must outlive its use.
 */
#include "tktutor/views/TextOut.h"

#include "tkbase/TextCopy.h"
#include "tkbase/TimeText.h"

#include <GL/gl.h>

#include <cstring>

namespace TK {

namespace {
const float kTextDepth = 20.0f;
const float kMainScale = 80.0f;
const float kPauseScale = 30.0f;
const float kClockScale = 20.0f;
// Pause lines without animation: the frame's dark grey.
const float kPlainPauseGrey = 0.1f;

// A null text becomes an empty line. The result is later used as the number of glyph lists to
// call.
unsigned long CopyLine(char* dest, const char* text)
{
    return static_cast<unsigned long>(CopyText(dest, CTextOut::LINE_SIZE, text ? text : ""));
}
} // namespace

CTextOut::CTextOut()
    : m_pText(nullptr), m_nLength(0), m_ClockColor(0, 0, 0), m_PauseColor(40, 60, 110),
      m_TextColor(0, 0, 0), m_fClockX(0), m_nClockLength(0), m_nDraw(1), m_nPause(0),
      m_nAnimation(1), m_fMinAdvance(0), m_Frame{0, 0, 0, 0}
{
    m_szClock[0] = 0;
    for (int i = 0; i < PAUSE_LINES; ++i) {
        m_szPause[i][0] = 0;
        m_fPauseX[i] = 0;
        m_nPauseLength[i] = 0;
    }
}

CTextOut::~CTextOut() {}

void CTextOut::SetTextInputing(const char* text)
{
    m_pText = text;
    m_nLength = text ? static_cast<unsigned long>(std::strlen(text)) : 0;
}

void CTextOut::SetTextInputed(const char* text, unsigned long typedCount)
{
    m_Letters.AddLetter(text, typedCount);
}

void CTextOut::SetPauseText(const char* line1, const char* line2, const char* line3,
                            const char* line4)
{
    const char* lines[PAUSE_LINES] = {line1, line2, line3, line4};
    for (int i = 0; i < PAUSE_LINES; ++i)
        m_nPauseLength[i] = CopyLine(m_szPause[i], lines[i]);
}

void CTextOut::SetTime(SYSTEMTIME t)
{
    char text[TIME_TEXT_SIZE];
    FormatToTimeA(text, t, 1, "", "");
    m_nClockLength = CopyLine(m_szClock, text);
}

// The second colour is ignored.
void CTextOut::SetAnimateColors(COLORREF clock, COLORREF, COLORREF pause)
{
    m_ClockColor.Set(clock);
    m_PauseColor.Set(pause);
}

// The choice depends on m_nAnimation at the time of this call: with animation, the strip gets
// fixed grey and red instead of the given colours.
void CTextOut::SetSimpleColors(COLORREF text, COLORREF typed, COLORREF error)
{
    m_TextColor.Set(text);
    if (m_nAnimation)
        m_Letters.SetColors(RGB(100, 100, 100), RGB(255, 0, 0));
    else
        m_Letters.SetColors(typed, error);
}

void CTextOut::SetFrame(RECT frame)
{
    m_Frame = frame;
    m_Letters.CalcTextDate();
}

unsigned long CTextOut::GetDrawnLength() const
{
    if (m_fMinAdvance <= 0)
        return m_nLength;
    // From the middle to the right edge, and one glyph cut by it.
    const float width = static_cast<float>(m_Frame.right - m_Frame.left);
    // The smallest advance gives the largest possible count, so no visible glyph is left out. For
    // a frame 800 wide and an advance of 0.5 this is 400 / 40 + 2 = 12.
    const unsigned long visible =
        static_cast<unsigned long>(width / 2 / (m_fMinAdvance * kMainScale)) + 2;
    return visible < m_nLength ? visible : m_nLength;
}

// Measures with the font selected in the device context. Without usable metrics the earlier
// positions and strip limit stay as they were.
void CTextOut::CalcTextDate(HDC dc)
{
    TEXTMETRICW metrics = {};
    if (!dc || !GetTextMetricsW(dc, &metrics) || metrics.tmMaxCharWidth <= 0)
        return;
    const float maxWidth = static_cast<float>(metrics.tmMaxCharWidth);
    const float width = static_cast<float>(m_Frame.right - m_Frame.left);
    const float middle = width / 2;
    m_fClockX = width - 60;
    // Centring takes every character as the widest one: 10 characters of width 20 around a middle
    // of 400 start at 300. Text in a proportional font therefore sits left of the true centre.
    for (int i = 0; i < 3; ++i)
        m_fPauseX[i] = middle - m_nPauseLength[i] * maxWidth / 2;
    // Lines 3 and 4 form a left-aligned block.
    m_fPauseX[3] = m_fPauseX[2];
    m_Letters.SetWidthLetter(static_cast<unsigned long>(metrics.tmMaxCharWidth));
    // A negative middle must not reach the conversion, as a negative float has no defined unsigned
    // value.
    m_Letters.SetLengthText(middle > 0 ? static_cast<unsigned long>(middle / maxWidth) : 0);
}

const char* CTextOut::GetPauseLine(int index) const
{
    return index >= 0 && index < PAUSE_LINES ? m_szPause[index] : "";
}

float CTextOut::GetPauseLineX(int index) const
{
    return index >= 0 && index < PAUSE_LINES ? m_fPauseX[index] : 0.0f;
}

// Nothing here moves from glyph to glyph, so each display list has to advance the matrix itself;
// the push and pop keep that movement from reaching later drawing. Depth is scaled to a tenth of
// the glyph size.
void CTextOut::DrawRun(const char* text, unsigned long length, float x, float y, float scale)
{
    glPushMatrix();
    glTranslatef(x, y, kTextDepth);
    glScalef(scale, scale, scale / 10);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    glPopMatrix();
}

void CTextOut::Draw()
{
    if (!m_nDraw)
        return;
    if (m_nPause) {
        DrawPauseText();
    } else {
        DrawMainTextBefore();
        DrawMainTextAfter();
    }
    DrawClock();
}

// An empty first line suppresses all four. In a frame 600 high the baselines are 570 and 30 for
// the first two lines and 325 and 275 for the block between them.
void CTextOut::DrawPauseText()
{
    if (!m_nPause || m_nPauseLength[0] == 0)
        return;
    const float height = static_cast<float>(m_Frame.bottom - m_Frame.top);
    if (!m_nAnimation)
        glColor3f(kPlainPauseGrey, kPlainPauseGrey, kPlainPauseGrey);
    // The fourth line depends on the third and is not drawn without it.
    if (m_nPauseLength[2]) {
        if (m_nAnimation)
            glColor3f(90 / 255.0f, 90 / 255.0f, 100 / 255.0f);
        DrawRun(m_szPause[2], m_nPauseLength[2], m_fPauseX[2], height / 2 + 25, kPauseScale);
        DrawRun(m_szPause[3], m_nPauseLength[3], m_fPauseX[3], height / 2 - 25, kPauseScale);
    }
    // Replaces the block's colour for the outer lines; without animation, the grey set above
    // serves all four.
    if (m_nAnimation)
        m_PauseColor.SetColorGL();
    DrawRun(m_szPause[0], m_nPauseLength[0], m_fPauseX[0], height - 30, kPauseScale);
    DrawRun(m_szPause[1], m_nPauseLength[1], m_fPauseX[1], 30, kPauseScale);
}

void CTextOut::DrawClock()
{
    // Set even when there is no clock text, so the clock's colour is the current GL colour after
    // this call.
    m_ClockColor.SetColorGL();
    if (m_nClockLength == 0)
        return;
    const float height = static_cast<float>(m_Frame.bottom - m_Frame.top);
    DrawRun(m_szClock, m_nClockLength, m_fClockX, height - 17, kClockScale);
}

void CTextOut::DrawMainTextBefore()
{
    (m_nAnimation ? m_ClockColor : m_TextColor).SetColorGL();
    if (m_nPause || m_nLength == 0)
        return;
    const float width = static_cast<float>(m_Frame.right - m_Frame.left);
    const float height = static_cast<float>(m_Frame.bottom - m_Frame.top);
    // The baseline and the scale of 80 match those of the typed strip, so the two halves read as
    // one line.
    DrawRun(m_pText, GetDrawnLength(), width / 2, height / 2 - 10, kMainScale);
}

void CTextOut::DrawMainTextAfter()
{
    if (!m_nPause)
        m_Letters.Draw(m_Frame);
}

} // namespace TK
