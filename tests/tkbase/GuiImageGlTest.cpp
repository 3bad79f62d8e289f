// CImage's OpenGL operations in a real context, checked by reading the
// frame buffer back.
#include "tests/support/Bytes.h"
#include "tests/support/GlWindow.h"

#include "tkbase/Image.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <array>
#include <sstream>

using TK::CImage;
using TK::CRGBA;
using TKTest::Bytes;

namespace {

typedef std::array<unsigned char, 4> Rgba;

Rgba Opaque(int r, int g, int b)
{
    return Rgba{static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                static_cast<unsigned char>(b), 255};
}

// 2 x 2, bottom row first: red, green / blue, and a transparent white.
CImage Quad()
{
    std::istringstream in(Bytes({0x01, 0, 0, 0, 0x02, 0, 0x02, 0, 255, 0, 0, 255, 0, 255, 0, 255,
                                 0, 0, 255, 255, 255, 255, 255, 0}));
    CImage image;
    image.Serialize(in);
    return image;
}

// gtest makes a new fixture, and so a new window and context, for each test; pixels that a test
// leaves alone read as opaque black.
class GuiImageGl : public testing::Test {
protected:
    GuiImageGl() : m_Window(64, 64) {}
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test draws
        // without a ready context.
        ASSERT_TRUE(m_Window.IsReady());
        m_Window.Clear(0, 0, 0);
    }
    Rgba Pixel(int x, int y) { return m_Window.Pixel(x, y); }

    TKTest::CGlWindow m_Window;
};

} // namespace

TEST_F(GuiImageGl, DrawsTheTextureUprightAndBlended)
{
    CImage image = Quad();
    image.CreateTexture();
    // CreateTexture leaves depth testing on but texturing off.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    // The position is the lower left corner, with y counted upwards: the bottom row (red, green)
    // lands on y = 20 and the blue pixel above it on y = 21.
    image.DrawTexture(10, 20, 0, 1, 1);
    EXPECT_EQ(Opaque(255, 0, 0), Pixel(10, 20));
    EXPECT_EQ(Opaque(0, 255, 0), Pixel(11, 20));
    EXPECT_EQ(Opaque(0, 0, 255), Pixel(10, 21));
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(11, 21)); // alpha 0 lets the background through
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(12, 20));
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(9, 20));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(GuiImageGl, DrawsTheTextureMirrored)
{
    CImage image = Quad();
    image.CreateTexture();
    // The 0 in fourth place, where the upright test passes 1, swaps left and right: green is now
    // at x = 30 and red at 31. The rows keep their order.
    image.DrawTexture(30, 5, 0, 0, 1);
    EXPECT_EQ(Opaque(0, 255, 0), Pixel(30, 5));
    EXPECT_EQ(Opaque(255, 0, 0), Pixel(31, 5));
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(30, 6));
    EXPECT_EQ(Opaque(0, 0, 255), Pixel(31, 6));
}

TEST_F(GuiImageGl, EmptyImageDrawsNothing)
{
    CImage empty;
    empty.CreateTexture();
    // Blue instead of the black from SetUp, so that black pixels drawn by mistake would show.
    m_Window.Clear(0, 0, 1);
    empty.DrawTexture(0, 0, 0, 1, 1);
    empty.DrawPixel(0, 0, 0);
    EXPECT_EQ(Opaque(0, 0, 255), Pixel(0, 0));
    EXPECT_EQ(static_cast<GLenum>(GL_NO_ERROR), glGetError());
}

TEST_F(GuiImageGl, DrawsRawPixelsAtTheRasterPosition)
{
    CImage image = Quad();
    image.DrawPixel(40, 41, 0);
    EXPECT_EQ(Opaque(255, 0, 0), Pixel(40, 41));
    EXPECT_EQ(Opaque(0, 255, 0), Pixel(41, 41));
    EXPECT_EQ(Opaque(0, 0, 255), Pixel(40, 42));
    // The white pixel has alpha 0 and leaves the black background, so raw pixels are blended too;
    // blending is off again afterwards.
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(41, 42));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(GuiImageGl, ReadsTheFrameBuffer)
{
    Quad().DrawPixel(10, 20, 0);
    CImage byPosition;
    EXPECT_EQ(0, byPosition.Read(10, 20, 3, 2));
    ASSERT_TRUE(byPosition.GetSize() == TK::CSize(3, 2));
    // Window coordinates: top 22 above bottom 20.
    CImage byRect;
    // Top is the larger y here, so the height is 22 - 20 = 2 and the width 13 - 10 = 3: the same
    // area as the read by position.
    EXPECT_EQ(0, byRect.Read(TK::CRect(10, 22, 13, 20)));
    ASSERT_TRUE(byRect.GetSize() == TK::CSize(3, 2));
    for (const CImage* image : {&byPosition, &byRect}) {
        // Row 0 is the bottom row, as in Quad. Column 2 is x = 12, just right of the drawn image,
        // and must be black.
        const CRGBA red = image->GetPixel(0, 0), blue = image->GetPixel(0, 1),
                    outside = image->GetPixel(2, 0);
        EXPECT_EQ(255, red.m_nRed);
        EXPECT_EQ(0, red.m_nBlue);
        EXPECT_EQ(255, blue.m_nBlue);
        EXPECT_EQ(0, blue.m_nRed);
        EXPECT_EQ(0, outside.m_nRed + outside.m_nGreen + outside.m_nBlue);
    }
    // Starts with pixels, so that IsEmpty proves that a failed read drops the old contents.
    CImage bad = Quad();
    EXPECT_EQ(-1, bad.Read(0, 0, -1, 2));
    EXPECT_TRUE(bad.IsEmpty());
    EXPECT_EQ(-1, bad.Read(0, 0, 70000, 1));
}

TEST_F(GuiImageGl, CopiesAFrameBufferAreaToTheRasterPosition)
{
    Quad().DrawPixel(10, 20, 0);
    CImage image = Quad();
    // Copy takes its target from the current raster position, which must therefore be set before
    // the call; the source corner (10, 20) arrives at (50, 30).
    glRasterPos2f(50, 30);
    image.Copy(TK::CPoint(), TK::CPoint(), 10, 20, 2, 2);
    EXPECT_EQ(Opaque(255, 0, 0), Pixel(50, 30));
    EXPECT_EQ(Opaque(0, 255, 0), Pixel(51, 30));
    EXPECT_EQ(Opaque(0, 0, 255), Pixel(50, 31));

    // An empty image copies nothing.
    glRasterPos2f(5, 5);
    // The source corner is red, so a copy made by mistake would turn (5, 5) red.
    CImage().Copy(TK::CPoint(), TK::CPoint(), 10, 20, 2, 2);
    EXPECT_EQ(Opaque(0, 0, 0), Pixel(5, 5));
}
