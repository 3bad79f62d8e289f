// The hands drawn into an OpenGL window and read back: where the marked
// fingertip lands, the mirrored right hand, and the line width left behind.
#include "tests/support/GlWindow.h"

#include "tktutor/views/Hands.h"

#include <GL/gl.h>
#include <array>
#include <gtest/gtest.h>

using TK::CHands;
using TK::tagHandDraw;

namespace {

tagHandDraw Record(float lx, float ly, unsigned long lf, float rx, float ry, unsigned long rf)
{
    tagHandDraw draw = {};
    draw.fLeftX = lx;
    draw.fLeftY = ly;
    draw.fRightX = rx;
    draw.fRightY = ry;
    draw.nLeftFinger = lf;
    draw.nRightFinger = rf;
    draw.nLeftActive = draw.nRightActive = 1;
    return draw;
}

using Rgba = std::array<unsigned char, 4>;

// Whether a pixel within two of (x, y) passes `test`: a line's pixels at a
// sharp corner need not include the corner itself.
bool AnyNear(const TKTest::CGlWindow& window, int x, int y, bool (*test)(const Rgba&))
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (test(window.Pixel(x + dx, y + dy)))
                return true;
    return false;
}

} // namespace

TEST(Hands, FingertipsOfEachFinger)
{
    CHands hands;
    EXPECT_EQ(static_cast<size_t>(CHands::OUTLINE_POINTS), hands.GetOutline().size());
    const struct {
        unsigned long finger;
        float x, y;
    } cases[] = {
        {0, 7, 35}, {1, 26, 9}, {2, 57, 0}, {3, 86, 12}, {4, 86, 12}, {5, 133, 73}, {6, 0, 0},
    };
    for (const auto& c : cases) {
        tagHandDraw draw = Record(0, 0, c.finger, 0, 0, 5 - (c.finger % 6));
        const TK::tagPosf left = hands.GetPosFingers(draw, CHands::HAND_LEFT);
        EXPECT_EQ(c.x, left.x) << "finger " << c.finger;
        EXPECT_EQ(c.y, left.y) << "finger " << c.finger;
    }
}

TEST(GuiHands, TheMarkedFingertipLandsOnTheTarget)
{
    TKTest::CGlWindow window(400, 300);
    ASSERT_TRUE(window.IsReady());
    CHands hands;
    const struct {
        tagHandDraw draw;
        int x, y; // a target that must be red
    } cases[] = {
        {Record(100, 150, 3, 300, 150, 3), 100, 150},
        {Record(100, 150, 3, 300, 150, 3), 300, 150},
        {Record(120, 200, 0, 250, 120, 5), 120, 200},
        {Record(120, 200, 0, 250, 120, 5), 250, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.x << ", " << c.y);
        window.Clear(0, 0, 0);
        glLineWidth(7);
        tagHandDraw draw = c.draw;
        hands.Draw(draw);
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(1.0f, width);
        EXPECT_TRUE(AnyNear(window, c.x, c.y, [](const Rgba& p) { return p[0] > 200 && p[1] < 60; }));
    }
    // Unmarked, the outline is all passive: white where a tip lands.
    window.Clear(0, 0, 0);
    tagHandDraw draw = Record(100, 150, 3, 300, 150, 3);
    draw.nLeftActive = 0;
    hands.Draw(draw);
    EXPECT_TRUE(AnyNear(window, 100, 150, [](const Rgba& p) { return p[0] > 200 && p[1] > 200; }));
    EXPECT_FALSE(AnyNear(window, 100, 150, [](const Rgba& p) { return p[0] > 200 && p[1] < 60; }));
}
