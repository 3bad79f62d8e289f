// The OpenGL conversions of CRGBA, read back from the state of a real
// context.
#include "tests/support/GlWindow.h"

#include "tkbase/RGBA.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

using TK::CRGBA;

namespace {

void ExpectGlColour(GLenum which, float red, float green, float blue, float alpha)
{
    // Starts outside the 0 to 1 range of the expected colours, so a query that writes nothing
    // cannot pass.
    GLfloat v[4] = {-1, -1, -1, -1};
    glGetFloatv(which, v);
    EXPECT_NEAR(red, v[0], 1e-6);
    EXPECT_NEAR(green, v[1], 1e-6);
    EXPECT_NEAR(blue, v[2], 1e-6);
    EXPECT_NEAR(alpha, v[3], 1e-6);
}

} // namespace

TEST(GuiColourGl, SetsTheCurrentAndClearColours)
{
    TKTest::CGlWindow window(64, 64);
    ASSERT_TRUE(window.IsReady());

    // 51 / 255 is 0.2. The alpha of 9 is not passed on: the current colour is opaque, while the
    // clear colour below gets alpha 0 in spite of its 200.
    CRGBA(0, 255, 51, 9).SetColorGL();
    ExpectGlColour(GL_CURRENT_COLOR, 0.0f, 1.0f, 0.2f, 1.0f);
    CRGBA(255, 0, 102, 200).ClearColorGL();
    ExpectGlColour(GL_COLOR_CLEAR_VALUE, 1.0f, 0.0f, 0.4f, 0.0f);
}

TEST(GuiColourGl, LightenAndDarkenSaturateOnACopy)
{
    TKTest::CGlWindow window(64, 64);
    ASSERT_TRUE(window.IsReady());

    const CRGBA c(250, 10, 128, 7);
    struct {
        unsigned char lighten, darken;
        int red, green, blue;
    } const cases[] = {
        {10, 0, 255, 20, 138}, {0, 20, 230, 0, 108}, {10, 20, 255, 20, 138}, {0, 0, 250, 10, 128}};
    for (const auto& k : cases) {
        // Sums stop at 255 (250 + 10) and differences at 0 (10 - 20). With both amounts given, as
        // in the third case, only the lightening counts.
        c.SetColorGL(k.lighten, k.darken, 99);
        ExpectGlColour(GL_CURRENT_COLOR, k.red / 255.0f, k.green / 255.0f, k.blue / 255.0f, 1.0f);
    }
    EXPECT_EQ(250, c.m_nRed);
    EXPECT_EQ(10, c.m_nGreen);
    EXPECT_EQ(128, c.m_nBlue);
    EXPECT_EQ(7, c.m_nAlpha);
}
