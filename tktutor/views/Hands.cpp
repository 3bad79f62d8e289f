#include "tktutor/views/Hands.h"

#include "tkbase/Platform.h"

#include <GL/gl.h>

namespace TK {

namespace {

// The left hand seen from above, palm down, in outline units: five fingers
// of seven points each (little finger first, thumb last), then the palm and
// wrist. y grows from the fingertips towards the wrist.
const tagPosf kOutline[CHands::OUTLINE_POINTS] = {
    {19, 79}, {1, 43},   {1, 39},   {2, 36},   {7, 35},   {9, 37},   {28, 69},
    {33, 67}, {22, 15},  {24, 11},  {26, 9},   {31, 10},  {33, 12},  {44, 58},
    {51, 58}, {51, 6},   {53, 2},   {57, 0},   {61, 2},   {62, 6},   {65, 58},
    {73, 61}, {80, 18},  {82, 14},  {86, 12},  {91, 15},  {93, 20},  {87, 67},
    {98, 86}, {120, 67}, {125, 67}, {131, 68}, {133, 73}, {131, 80}, {103, 107},
    {101, 112}, {97, 127}, {89, 137}, {77, 145}, {62, 149}, {47, 149}, {34, 144},
    {22, 134}, {15, 120}, {13, 110}, {14, 95},
};
const int kFingertips[CHands::FINGERS] = {4, 10, 17, 24, 32};

const float kFlipY = 151;   // y becomes 151 - y: fingertips up
const float kMirrorX = 134; // the right hand's x becomes 134 - x

// The finger segment (and fingertip) a finger number selects, or -1.
int Segment(unsigned long finger)
{
    if (finger <= 2)
        return static_cast<int>(finger);
    if (finger <= 4)
        return 3;
    if (finger == 5)
        return 4;
    return -1;
}

} // namespace

CHands::CHands()
    : m_crPassive(255, 255, 255, 0), m_crActive(255, 0, 0, 0), m_fLineWidth(3.0f)
{
    Serialize();
}

CHands::~CHands() = default;

void CHands::Serialize()
{
    m_Outline.assign(kOutline, kOutline + OUTLINE_POINTS);
    m_Fingers.clear();
    for (int index : kFingertips)
        m_Fingers.push_back(m_Outline[index]);
}

void CHands::SetPassiveColor(unsigned char red, unsigned char green, unsigned char blue)
{
    m_crPassive.Set(red, green, blue, 0);
}

void CHands::SetActiveColor(unsigned char red, unsigned char green, unsigned char blue)
{
    m_crActive.Set(red, green, blue, 0);
}

tagPosf CHands::GetPosFingers(tagHandDraw& draw, int hand) const
{
    const int segment = Segment(hand == HAND_LEFT ? draw.nLeftFinger : draw.nRightFinger);
    if (segment < 0 || segment >= static_cast<int>(m_Fingers.size()))
        return tagPosf{0, 0};
    return m_Fingers[segment];
}

void CHands::Draw(tagHandDraw& draw)
{
    // The outline covers its edge at the same depth.
    GLint depthFunc = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glDepthFunc(GL_LEQUAL);
    glLineWidth(m_fLineWidth);
    DrawLeftHand(draw);
    DrawRightHand(draw);
    glLineWidth(1.0f);
    glDepthFunc(static_cast<GLenum>(depthFunc));
}

void CHands::DrawLeftHand(tagHandDraw& draw)
{
    DrawHand(draw.fLeftX, draw.fLeftY, draw.nLeftFinger, draw.nLeftActive, draw.fDepth, false,
             GetPosFingers(draw, HAND_LEFT));
}

void CHands::DrawRightHand(tagHandDraw& draw)
{
    DrawHand(draw.fRightX, draw.fRightY, draw.nRightFinger, draw.nRightActive, draw.fDepth, true,
             GetPosFingers(draw, HAND_RIGHT));
}

void CHands::DrawHand(float targetX, float targetY, unsigned long finger, int active,
                      float depth, bool mirror, const tagPosf& tip)
{
    auto x = [mirror](float value) { return mirror ? kMirrorX - value : value; };
    const int marked = active ? Segment(finger) : -1;
    glPushMatrix();
    glTranslatef(targetX - x(tip.x), targetY - (kFlipY - tip.y), 0);
    const int fingerPoints = FINGERS * FINGER_POINTS;
    auto loop = [&](bool edge) {
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < static_cast<int>(m_Outline.size()); ++i) {
            if (!edge && i % FINGER_POINTS == 0 && i <= fingerPoints) {
                const bool mark = i < fingerPoints && i / FINGER_POINTS == marked;
                (mark ? m_crActive : m_crPassive).SetColorGL();
            }
            glVertex3f(x(m_Outline[i].x), kFlipY - m_Outline[i].y, depth);
        }
        glEnd();
    };
    // A thin edge of the opposite brightness, drawn first and wider, keeps
    // the outline readable on light and dark keys alike.
    const int passive = m_crPassive.m_nRed + m_crPassive.m_nGreen + m_crPassive.m_nBlue;
    if (passive > 3 * 128)
        glColor3f(0.16f, 0.18f, 0.22f);
    else
        glColor3f(1.0f, 1.0f, 1.0f);
    glLineWidth(m_fLineWidth + 2.0f);
    loop(true);
    glLineWidth(m_fLineWidth);
    loop(false);
    glPopMatrix();
}

} // namespace TK
