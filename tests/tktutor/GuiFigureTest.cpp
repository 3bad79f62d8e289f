// Figures of a scene drawn in a real OpenGL context: picture frames that
// turn at the ends, wanderers that wait for their part, cross and wrap,
// tiles, fixed figures, and the glide of the speed figure.
#include "tests/support/GlWindow.h"

#include "tkbase/Image.h"
#include "tktutor/views/Figure.h"
#include "tktutor/views/LevelKX.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using TK::CFigure;

namespace {

const int kWidth = 120, kHeight = 80;

TK::CImage Solid(int w, int h, unsigned char red)
{
    std::string record;
    auto put = [&record](unsigned long v, int bytes) {
        for (int i = 0; i < bytes; ++i, v >>= 8)
            record.push_back(static_cast<char>(v & 0xFF));
    };
    put(1, 4);
    put(static_cast<unsigned long>(h), 2);
    put(static_cast<unsigned long>(w), 2);
    for (int i = 0; i < w * h; ++i)
        put(red | 0xFF000000ul, 4); // red, no green or blue, opaque
    std::istringstream in(record);
    TK::CImage image;
    image.Serialize(in);
    return image;
}

// A figure of `pictures` solid pictures, its textures made.
void Make(CFigure& figure, CFigure::SParam param, int pictures, int w = 4, int h = 2)
{
    figure.SetParam(param);
    for (int i = 0; i < pictures; ++i)
        figure.AddImage(Solid(w, h, 255));
    figure.Init(kWidth, kHeight);
}

SYSTEMTIME At(unsigned short ms)
{
    SYSTEMTIME t = {};
    t.wMilliseconds = ms;
    return t;
}

class GuiFigure : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Window.IsReady()); }
    TKTest::CGlWindow m_Window{kWidth, kHeight};
};

} // namespace

TEST_F(GuiFigure, FramesChangeWhenTheirTimeComesAndTurnAtTheEnds)
{
    CFigure::SParam p;
    p.nKind = CFigure::KIND_PLACED;
    p.nFrameInterval = 3;
    CFigure three, one;
    Make(three, p, 3);
    Make(one, p, 1);
    three.SetLastTime(900);
    one.SetLastTime(900);
    const struct {
        unsigned short ms;
        int frame;
    } steps[] = {
        {950, 0}, // 900 + 3 is before 950: no change
        {20, 1},  // the second has turned
        {22, 2},  // within the interval of the last change: the last picture
        {23, 1},  // back again from the end
        {500, 1},
        {24, 0},  // within the interval of the change at 23: on to picture 0
    };
    for (const auto& s : steps) {
        three.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(s.ms));
        one.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(s.ms));
        EXPECT_EQ(s.frame, three.GetFrame()) << s.ms;
        EXPECT_EQ(0, one.GetFrame()) << "one picture never changes";
    }
    EXPECT_EQ(24, three.GetLastTime());
    EXPECT_EQ(24, one.GetLastTime()) << "its time moves all the same";
}

TEST_F(GuiFigure, WanderersWaitForTheirPartThenCrossAndWrap)
{
    CFigure::SParam p;
    p.nKind = CFigure::KIND_WANDERING;
    p.fSpeedX = 10; // a pixel a frame
    p.fSpeedY = 20;
    p.nFirstPart = 3;
    CFigure bird;
    Make(bird, p, 1);
    EXPECT_GT(std::abs(bird.GetX()), 2000) << "a wanderer starts far outside the view";
    const float startX = bird.GetX();
    bird.SetPart(2);
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_EQ(startX, bird.GetX()) << "before its part it stands still";

    bird.SetPart(3);
    bird.SetPos(60, 40);
    const float direction = bird.GetMirrored() ? -1.0f : 1.0f;
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_FLOAT_EQ(60 + direction, bird.GetX());

    // Off the left edge it comes back at the right, somewhere in the height.
    bird.SetPos(-131, 40);
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_NEAR(kWidth + 130, bird.GetX(), 1.01f);
    EXPECT_GE(bird.GetY(), -2.01f);
    EXPECT_LE(bird.GetY(), kHeight + 2.01f);
    bird.SetPos(kWidth + 131, 40);
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_NEAR(-130, bird.GetX(), 1.01f);

    // It turns at the lower and upper limits (5 and 495).
    bird.SetPos(60, 4);
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_FLOAT_EQ(6, bird.GetY());
    bird.SetPos(60, 496);
    bird.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_FLOAT_EQ(494, bird.GetY());
}

TEST_F(GuiFigure, TilesStepAsTheirModeSaysAndFixedFiguresStandAtTheirStart)
{
    CFigure::SParam p;
    p.nKind = CFigure::KIND_TILED;
    p.nStepMode = CFigure::STEP_XY;
    p.nStepX = 10;
    p.nStepY = 5;
    p.nTileLimit = 3;
    CFigure tiles;
    Make(tiles, p, 1);
    m_Window.Clear(0, 0, 0);
    tiles.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i < 3 ? 255 : 0, m_Window.Pixel(10 * i + 1, 5 * i + 1)[0]) << "tile " << i;

    // A step that moves nothing, without a limit: one tile, and drawing ends.
    p.nStepMode = 7;
    p.nTileLimit = 0;
    CFigure stuck;
    Make(stuck, p, 1);
    m_Window.Clear(0, 0, 0);
    EXPECT_EQ(0, stuck.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0)).x);
    EXPECT_EQ(255, m_Window.Pixel(1, 1)[0]);

    // A row of tiles by the picture width stops at the view's edge.
    p.nStepMode = CFigure::STEP_WIDTH;
    CFigure row;
    Make(row, p, 1, 32, 2);
    m_Window.Clear(0, 0, 0);
    row.Draw(nullptr, 100, kHeight, 0, 0, 0, At(0));
    EXPECT_EQ(255, m_Window.Pixel(97, 1)[0]) << "the fourth tile starts inside";
    EXPECT_EQ(255, m_Window.Pixel(110, 1)[0]) << "and is drawn whole";

    // A fixed figure stands at its start and tells its width.
    p = CFigure::SParam();
    p.nKind = CFigure::KIND_FIXED;
    p.fStartX = 50;
    p.fStartY = 10;
    CFigure fixed;
    Make(fixed, p, 2, 6, 3);
    m_Window.Clear(0, 0, 0);
    const TK::CPoint drawn = fixed.Draw(nullptr, kWidth, kHeight, 0, 0, 0, At(0));
    EXPECT_EQ(6, drawn.x);
    EXPECT_EQ(0, drawn.y);
    EXPECT_EQ(255, m_Window.Pixel(51, 11)[0]);
    EXPECT_EQ(0, m_Window.Pixel(49, 11)[0]);
    const TK::CPoint hidden = fixed.Draw(nullptr, 50, kHeight, 0, 0, 0, At(0));
    EXPECT_EQ(0, hidden.x) << "a view no wider than its start does not show it";
}

TEST_F(GuiFigure, SpeedFigureGlidesToItsNextStepInAHundredFrames)
{
    TK::CLevelKX scene;
    for (int i = 0; i < 3; ++i) {
        CFigure* figure = new CFigure;
        CFigure::SParam p;
        p.nKind = CFigure::KIND_PLACED;
        figure->SetParam(p);
        figure->AddImage(Solid(4, 2, 255));
        scene.Add(figure);
    }
    std::vector<TK::CRGBA> sky(8, TK::CRGBA(0, 0, 80));
    scene.SetBackground(sky.data(), 8);
    scene.Init(kWidth, kHeight);
    scene.SetTotalSpeed(10);
    scene.AddSpeed();
    const RECT rect = {0, 0, kWidth, kHeight};
    for (int frame = 0; frame < 98; ++frame)
        scene.Draw(nullptr, rect);
    EXPECT_TRUE(scene.IsGliding());
    for (int frame = 0; frame < 4; ++frame)
        scene.Draw(nullptr, rect);
    EXPECT_FALSE(scene.IsGliding());
    EXPECT_FLOAT_EQ(1, scene.GetSteps());
}
