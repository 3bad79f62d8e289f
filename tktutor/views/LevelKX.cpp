/*
 * Draws the gradient, the decoration figures and then the three speed figures, whose places come
 * from two counters and their totals. AddSpeed and AddSpeedLetter move the counters; Draw turns
 * them into positions through SpeedPositions. Draw also advances the glide, so the speed of that
 * movement depends on how often the scene is drawn.
 */
#include "tktutor/views/LevelKX.h"

#include <GL/gl.h>

namespace TK {

namespace {
const float kBackgroundDepth = -50.0f;
const float kSpeedDepth = -20.0f;
// Added once per Draw, so a glide of one step takes about 100 frames.
const float kGlideStep = 0.01f;

float AtLeastOne(unsigned long n)
{
    return n ? static_cast<float>(n) : 1.0f;
}

float WidthOf(const CFigure* figure)
{
    return figure ? static_cast<float>(figure->GetSize().cx) : 0.0f;
}
} // namespace

CLevelKX::CLevelKX()
    : m_fLetterTotal(0), m_fLetterCount(0), m_nGliding(0), m_fGlide(0), m_fSteps(0),
      m_fStepTotal(0), m_nPaused(0)
{
}

CLevelKX::~CLevelKX() {}

void CLevelKX::SetTotalSpeed(unsigned long n)
{
    m_fStepTotal = AtLeastOne(n);
}

// With a total of 3, four calls from 0 count 1, 2, 3 and 0; the call that wraps starts no glide.
void CLevelKX::AddSpeed()
{
    if (m_fStepTotal > m_fSteps) {
        m_fSteps += 1;
        m_nGliding = 1;
    } else {
        m_fSteps = 0;
    }
}

void CLevelKX::ResetSpeed()
{
    m_fSteps = 0;
    m_fGlide = 0;
    m_nGliding = 0;
}

void CLevelKX::SetTotalSpeedLetter(unsigned long n)
{
    m_fLetterTotal = AtLeastOne(n);
}

void CLevelKX::AddSpeedLetter()
{
    m_fLetterCount += 1;
}

void CLevelKX::ResetSpeedLetter()
{
    m_fLetterCount = 0;
}

void CLevelKX::SetPause(int on)
{
    m_nPaused = on;
}

// In a view 800 wide with figures 0 and 1 each 100 wide, a total of 4 and s of 2, figure 1 stands
// at 200 * 2 / 4 = 100. When s equals the total, its right edge meets figure 0's left edge. Figure
// 2 is lowered by its width, so at count 0 it starts that far below the view.
void CLevelKX::SpeedPositions(float width, float height, float s, float xy[3][2]) const
{
    const float w0 = WidthOf(Get(0)), w1 = WidthOf(Get(1)), w2 = WidthOf(Get(2));
    // Totals not yet given count as 1.
    const float stepTotal = m_fStepTotal > 0 ? m_fStepTotal : 1.0f;
    const float letterTotal = m_fLetterTotal > 0 ? m_fLetterTotal : 1.0f;
    xy[0][0] = width / 2 - w0;
    xy[0][1] = height / 2;
    xy[1][0] = (width / 2 - w0 - w1) * s / stepTotal;
    xy[1][1] = height / 2;
    xy[2][0] = width / 2 - static_cast<float>(static_cast<int>(w0) / 2);
    xy[2][1] = (height / 2) * m_fLetterCount / letterTotal - w2;
}

void CLevelKX::Draw(HDC dc, const RECT& rect)
{
    if (!IsDrawable())
        return;
    const float width = static_cast<float>(rect.right), height = static_cast<float>(rect.bottom);
    const float left = static_cast<float>(rect.left), right = static_cast<float>(rect.right);
    const float top = static_cast<float>(rect.top), bottom = static_cast<float>(rect.bottom);
    const CRGBA* colours = GetBackground();
    const float corners[DRAWN_COLOURS][2] = {
        {left, top},     {left, height / 2},  {left, bottom}, {width / 2, bottom},
        {right, bottom}, {right, height / 2}, {right, top},   {width / 2, top},
    };
    // With y upwards the corners run clockwise, which GL takes as a back face by default, so the
    // fill mode is set for that side.
    glPolygonMode(GL_BACK, GL_FILL);
    glBegin(GL_POLYGON);
    for (int i = 0; i < DRAWN_COLOURS; ++i) {
        colours[i].SetColorGL();
        glVertex3f(corners[i][0], corners[i][1], kBackgroundDepth);
    }
    glEnd();

    // One time is taken for the whole frame, so all figures are drawn for the same moment.
    SYSTEMTIME now;
    GetSystemTime(&now);
    // Each figure gets its own depth, one unit apart: figure 3 lies at -46.8, just off the
    // background at -50.
    for (int i = SPEED_FIGURES; i < GetCount(); ++i)
        Get(i)->Draw(dc, width, height, 0, 0, static_cast<float>(i) - 50 + 0.2f, now);

    float s = m_fSteps + 1;
    if (m_nGliding) {
        m_fGlide += kGlideStep;
        s = m_fSteps + m_fGlide;
        if (s >= m_fSteps + 1) {
            m_nGliding = 0;
            m_fGlide = 0;
        }
    }
    // Tested after the glide has advanced, so a glide runs on while the speed figures are hidden.
    if (m_nPaused)
        return;
    float xy[3][2];
    SpeedPositions(width, height, s, xy);
    for (int i = 0; i < SPEED_FIGURES; ++i)
        Get(i)->Draw(dc, width, height, xy[i][0], xy[i][1], kSpeedDepth, now);
}

} // namespace TK
