// Build-time tool: draws the typing view's scene "0110" and writes it with
// the scene's own writer.
//
//   tastiro_scenedraw <scene file>
//
// Every picture is drawn here from shapes (polygons, ellipses, capsules) on a
// small canvas, four by four samples a pixel; a pixel takes a shape's colour
// when at least half of its samples lie inside. What no shape covers keeps
// the key colour magenta, which the scene makes transparent. Shapes carry a
// darker outline, so their edges read cleanly over any part of the sky.
//
// The scene: a pale sky gradient; hills and a grass band tiled along the
// bottom; a tree at the left; clouds that drift from the first tenth of the
// lesson on and birds from its middle on; and the speed display above the
// text line: a paper plane (figure 1) flying towards a finishing flag
// (figure 0) as the typing gets faster, and a daisy (figure 2) that grows
// under the next character while the learner looks for its key.
//
// Placed, fixed and tiled pictures are shown mirrored, and a wanderer is
// mirrored while it flies right, so pictures that face a way are drawn
// facing left.
#include "tkbase/Image.h"
#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"
#include "tkbase/RGBA.h"
#include "tktutor/views/Figure.h"
#include "tktutor/views/LevelKX.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TK::CFigure;
using TK::CRGBA;

const CRGBA kKey(255, 0, 255);

struct SPt {
    float x, y;
};

// A picture being drawn, y downwards; becomes a CImage (bottom row first).
class CCanvas {
public:
    CCanvas(int width, int height)
        : m_nWidth(width), m_nHeight(height), m_Pixels(static_cast<size_t>(width) * height, kKey)
    {
    }

    // Paints the pixels of which `inside` holds for at least half the samples
    // with `colour(x, y)`.
    void Fill(float left, float top, float right, float bottom,
              const std::function<bool(float, float)>& inside,
              const std::function<CRGBA(int, int)>& colour)
    {
        const int x0 = std::max(0, static_cast<int>(std::floor(left)));
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        const int x1 = std::min(m_nWidth - 1, static_cast<int>(std::ceil(right)));
        const int y1 = std::min(m_nHeight - 1, static_cast<int>(std::ceil(bottom)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
                if (hits >= 8)
                    m_Pixels[static_cast<size_t>(y) * m_nWidth + x] = colour(x, y);
            }
    }

    void Ellipse(float cx, float cy, float rx, float ry, CRGBA colour)
    {
        Fill(cx - rx, cy - ry, cx + rx, cy + ry,
             [=](float x, float y) {
                 const float dx = (x - cx) / rx, dy = (y - cy) / ry;
                 return dx * dx + dy * dy <= 1;
             },
             Plain(colour));
    }
    // An ellipse with an outline `line` pixels wide around it.
    void Ellipse(float cx, float cy, float rx, float ry, CRGBA fill, CRGBA outline, float line)
    {
        Ellipse(cx, cy, rx + line, ry + line, outline);
        Ellipse(cx, cy, rx, ry, fill);
    }

    // A segment with round ends, `r` pixels from its axis.
    void Capsule(SPt a, SPt b, float r, CRGBA colour)
    {
        Fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
             std::max(a.y, b.y) + r,
             [=](float x, float y) { return Distance(a, b, x, y) <= r; }, Plain(colour));
    }

    void Polygon(const std::vector<SPt>& points, const std::function<CRGBA(int, int)>& colour)
    {
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (const SPt& p : points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        Fill(left, top, right, bottom, [&](float x, float y) { return Inside(points, x, y); },
             colour);
    }
    void Polygon(const std::vector<SPt>& points, CRGBA colour) { Polygon(points, Plain(colour)); }
    // A polygon with an outline `line` pixels wide around it.
    void Polygon(const std::vector<SPt>& points, CRGBA fill, CRGBA outline, float line)
    {
        Outline(points, outline, line);
        Polygon(points, fill);
    }
    void Outline(const std::vector<SPt>& points, CRGBA colour, float line)
    {
        for (size_t i = 0; i < points.size(); ++i)
            Capsule(points[i], points[(i + 1) % points.size()], line, colour);
    }

    // The picture as a CImage record read back, so that rows run bottom first.
    TK::CImage Image() const
    {
        std::ostringstream record;
        auto put = [&record](unsigned long v, int bytes) {
            for (int i = 0; i < bytes; ++i, v >>= 8)
                record.put(static_cast<char>(v & 0xFF));
        };
        put(1, 4);
        put(static_cast<unsigned long>(m_nHeight), 2);
        put(static_cast<unsigned long>(m_nWidth), 2);
        for (int y = m_nHeight - 1; y >= 0; --y)
            for (int x = 0; x < m_nWidth; ++x) {
                const CRGBA& c = m_Pixels[static_cast<size_t>(y) * m_nWidth + x];
                put(c.m_nRed, 1);
                put(c.m_nGreen, 1);
                put(c.m_nBlue, 1);
                put(255, 1);
            }
        std::istringstream in(record.str());
        TK::CImage image;
        image.Serialize(in);
        return image;
    }

private:
    static std::function<CRGBA(int, int)> Plain(CRGBA colour)
    {
        return [colour](int, int) { return colour; };
    }
    static float Distance(SPt a, SPt b, float x, float y)
    {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = dx * dx + dy * dy;
        float t = length > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length : 0;
        t = std::max(0.0f, std::min(1.0f, t));
        const float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
        return std::sqrt(ex * ex + ey * ey);
    }
    // Even-odd rule.
    static bool Inside(const std::vector<SPt>& points, float x, float y)
    {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const SPt& a = points[i];
            const SPt& b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    }

    int m_nWidth, m_nHeight;
    std::vector<CRGBA> m_Pixels; // rows top to bottom
};

// Colours of the scene: calm, light, so that dark text reads over all of it.
const CRGBA kSkyTop(200, 226, 245), kSkyMiddle(238, 246, 251), kHorizon(236, 244, 228);
const CRGBA kHillFar(196, 222, 204), kHillFarLine(172, 204, 184);
const CRGBA kGrass(124, 184, 104), kGrassDark(92, 150, 80), kGrassLight(152, 204, 122);
const CRGBA kCloud(255, 255, 255), kCloudLine(196, 212, 228);
const CRGBA kBird(118, 132, 156);
const CRGBA kTrunk(134, 98, 70), kTrunkLine(102, 72, 52);
const CRGBA kLeaves(104, 168, 96), kLeavesLine(74, 132, 74), kLeavesLight(136, 194, 118);
const CRGBA kPole(110, 110, 120), kFlagDark(60, 64, 80), kFlagLight(250, 250, 250);
const CRGBA kPlane(255, 255, 255), kPlaneShade(214, 226, 240), kPlaneLine(70, 110, 170);
const CRGBA kStem(110, 172, 92), kStemLine(76, 128, 70);
const CRGBA kPetal(255, 255, 255), kPetalLine(190, 196, 214);
const CRGBA kHeart(252, 204, 72), kHeartLine(222, 160, 44);

// Figure 0: a chequered finishing flag on a short pole, at the top of its
// picture so that it flies above the text line.
TK::CImage DrawFlag()
{
    CCanvas c(32, 64);
    c.Capsule({27, 2}, {27, 19}, 1.2f, kPole);
    c.Ellipse(27, 2, 2, 2, kFlagDark);
    // The cloth waves to the left of the pole.
    std::vector<SPt> cloth = {{26, 3}, {16, 2}, {6, 4}, {3, 5}, {5, 10}, {14, 9}, {26, 11}};
    c.Outline(cloth, kFlagDark, 0.8f);
    c.Polygon(cloth, [](int x, int y) {
        return ((x / 4) + (y / 3)) % 2 ? kFlagDark : kFlagLight;
    });
    return c.Image();
}

// Figure 1: a paper plane pointing left, at the top of its picture.
TK::CImage DrawPlane()
{
    CCanvas c(32, 64);
    const std::vector<SPt> upper = {{2, 8}, {29, 2}, {20, 8}};
    const std::vector<SPt> lower = {{2, 8}, {20, 8}, {26, 14}};
    c.Outline(upper, kPlaneLine, 0.9f);
    c.Outline(lower, kPlaneLine, 0.9f);
    c.Polygon(upper, kPlane);
    c.Polygon(lower, kPlaneShade);
    c.Capsule({3, 8}, {20, 8}, 0.5f, kPlaneLine);
    return c.Image();
}

// Figure 2: a daisy on a long stem, its flower at the top of the picture,
// so that it grows out of the ground under the next character.
TK::CImage DrawDaisy()
{
    CCanvas c(64, 64);
    c.Capsule({32, 22}, {31, 63}, 1.6f, kStemLine);
    c.Capsule({32, 22}, {31, 63}, 0.9f, kStem);
    c.Polygon({{31, 46}, {22, 38}, {16, 40}, {24, 47}}, kStem, kStemLine, 0.8f);
    c.Polygon({{32, 54}, {41, 45}, {47, 47}, {39, 55}}, kStem, kStemLine, 0.8f);
    const float cx = 32, cy = 14;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 10; ++i) {
            const float a = i * 3.14159265f / 5;
            const SPt tip = {cx + 10 * std::cos(a), cy + 10 * std::sin(a)};
            if (pass == 0)
                c.Capsule({cx, cy}, tip, 3.4f, kPetalLine);
            else
                c.Capsule({cx, cy}, tip, 2.5f, kPetal);
        }
    c.Ellipse(cx, cy, 4.5f, 4.5f, kHeart, kHeartLine, 1.0f);
    return c.Image();
}

// Far hills: a gentle wave that repeats every 128 pixels.
TK::CImage DrawHills()
{
    CCanvas c(128, 32);
    std::vector<SPt> hill;
    for (int x = 0; x <= 128; x += 4) {
        const float y = 14 - 7 * std::sin(x * 2 * 3.14159265f / 128) -
                        3 * std::sin(x * 6 * 3.14159265f / 128);
        hill.push_back({static_cast<float>(x), y});
    }
    hill.push_back({128, 32});
    hill.push_back({0, 32});
    c.Polygon(hill, kHillFar);
    for (size_t i = 0; i + 3 < hill.size(); ++i)
        c.Capsule(hill[i], hill[i + 1], 0.6f, kHillFarLine);
    return c.Image();
}

// The grass band: darker below, tufts along its top edge; repeats every 64.
TK::CImage DrawGrass()
{
    CCanvas c(64, 32);
    c.Polygon({{0, 14}, {64, 14}, {64, 32}, {0, 32}}, [](int, int y) {
        return y < 17 ? kGrassLight : y < 25 ? kGrass : kGrassDark;
    });
    const float tufts[][3] = {{4, 10, -1}, {13, 8, 1}, {22, 11, 0}, {31, 7, -1},
                              {40, 10, 1}, {49, 9, 0}, {57, 7, 1}};
    for (const auto& t : tufts) {
        c.Capsule({t[0], 15}, {t[0] + t[2] * 2, t[1]}, 1.0f, kGrassLight);
        c.Capsule({t[0] + 2, 15}, {t[0] + 3 + t[2], t[1] + 2}, 0.9f, kGrass);
    }
    return c.Image();
}

// A round tree on a short trunk.
TK::CImage DrawTree()
{
    CCanvas c(64, 64);
    c.Polygon({{29, 40}, {35, 40}, {36, 62}, {28, 62}}, kTrunk, kTrunkLine, 1.0f);
    c.Ellipse(24, 30, 14, 13, kLeavesLine);
    c.Ellipse(40, 28, 15, 14, kLeavesLine);
    c.Ellipse(32, 17, 15, 13, kLeavesLine);
    c.Ellipse(24, 30, 12.5f, 11.5f, kLeaves);
    c.Ellipse(40, 28, 13.5f, 12.5f, kLeaves);
    c.Ellipse(32, 17, 13.5f, 11.5f, kLeaves);
    c.Ellipse(28, 13, 6, 4, kLeavesLight);
    c.Ellipse(43, 23, 5, 3.5f, kLeavesLight);
    return c.Image();
}

// A cloud of three puffs on a flat base, `scale` times 64 x 32.
TK::CImage DrawCloud(int width, int height)
{
    CCanvas c(width, height);
    const float sx = width / 64.0f, sy = height / 32.0f;
    const float puffs[][3] = {{18, 19, 9}, {32, 14, 11}, {46, 19, 9}};
    for (const auto& p : puffs)
        c.Ellipse(p[0] * sx, p[1] * sy, p[2] * sx + 1.2f, p[2] * sy + 1.2f, kCloudLine);
    c.Polygon({{10 * sx, 20 * sy}, {54 * sx, 20 * sy}, {54 * sx, 28 * sy + 1.2f},
               {10 * sx, 28 * sy + 1.2f}},
              kCloudLine);
    for (const auto& p : puffs)
        c.Ellipse(p[0] * sx, p[1] * sy, p[2] * sx, p[2] * sy, kCloud);
    c.Polygon({{10 * sx, 20 * sy}, {54 * sx, 20 * sy}, {54 * sx, 28 * sy}, {10 * sx, 28 * sy}},
              kCloud);
    c.Ellipse(10 * sx, 24 * sy, 4 * sy, 4 * sy, kCloud);
    c.Ellipse(54 * sx, 24 * sy, 4 * sy, 4 * sy, kCloud);
    return c.Image();
}

// A small bird flying left; wings up or down.
TK::CImage DrawBird(bool wingsUp)
{
    CCanvas c(32, 16);
    c.Ellipse(14, 9, 6, 2.6f, kBird);
    c.Ellipse(8, 8, 2.6f, 2.3f, kBird);
    c.Polygon({{5.5f, 7.5f}, {2, 8.5f}, {5.5f, 9.2f}}, kBird);
    c.Polygon({{19, 8}, {26, 6}, {25, 10}, {19, 10}}, kBird);
    const float tip = wingsUp ? 1.5f : 15.0f;
    c.Polygon({{11, 8.5f}, {17, 8.5f}, {19, tip}}, kBird);
    return c.Image();
}

CFigure* MakeFigure(unsigned short number, unsigned short kind, std::vector<TK::CImage> pictures)
{
    CFigure* figure = new CFigure;
    CFigure::SParam param;
    param.nNumber = number;
    param.nKind = kind;
    figure->SetParam(param);
    figure->SetChromaKey(&kKey, 1);
    for (const TK::CImage& picture : pictures)
        figure->AddImage(picture);
    return figure;
}

// Messages go to the build's log, never to a box nobody clicks.
int PrintMessage(HWND, const wchar_t* text, const wchar_t*, UINT)
{
    std::fwprintf(stderr, L"tastiro_scenedraw: %ls\n", text);
    return IDOK;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tastiro_scenedraw <scene file>\n");
        return 2;
    }
    TK::SetMsgBoxHandler(PrintMessage);
    TK::CLevelKX scene;

    // The speed display comes first.
    scene.Add(MakeFigure(0, CFigure::KIND_PLACED, {DrawFlag()}));
    scene.Add(MakeFigure(1, CFigure::KIND_PLACED, {DrawPlane()}));
    scene.Add(MakeFigure(2, CFigure::KIND_PLACED, {DrawDaisy()}));

    // Decoration, back to front.
    CFigure* hills = MakeFigure(3, CFigure::KIND_TILED, {DrawHills()});
    CFigure::SParam p = hills->GetParam();
    p.nStepMode = CFigure::STEP_WIDTH;
    p.fStartY = 10;
    hills->SetParam(p);
    scene.Add(hills);

    const int cloudSizes[][2] = {{64, 32}, {128, 64}};
    for (int i = 0; i < 2; ++i) {
        CFigure* cloud = MakeFigure(static_cast<unsigned short>(4 + i), CFigure::KIND_WANDERING,
                                    {DrawCloud(cloudSizes[i][0], cloudSizes[i][1])});
        p = cloud->GetParam();
        p.fSpeedX = static_cast<float>(2 + i); // tenths of a pixel a frame
        p.fSpeedY = 0;
        p.nFirstPart = 10;
        cloud->SetParam(p);
        scene.Add(cloud);
    }

    CFigure* tree = MakeFigure(6, CFigure::KIND_FIXED, {DrawTree()});
    p = tree->GetParam();
    p.fStartX = 6;
    p.fStartY = 12;
    tree->SetParam(p);
    scene.Add(tree);

    CFigure* grass = MakeFigure(7, CFigure::KIND_TILED, {DrawGrass()});
    p = grass->GetParam();
    p.nStepMode = CFigure::STEP_WIDTH;
    grass->SetParam(p);
    scene.Add(grass);

    for (int i = 0; i < 2; ++i) {
        CFigure* bird = MakeFigure(static_cast<unsigned short>(8 + i), CFigure::KIND_WANDERING,
                                   {DrawBird(true), DrawBird(false)});
        p = bird->GetParam();
        p.fSpeedX = static_cast<float>(9 + 3 * i);
        p.fSpeedY = 1;
        p.nFirstPart = static_cast<unsigned short>(50 + 20 * i);
        bird->SetParam(p);
        scene.Add(bird);
    }

    // Corner by corner: bottom left, middle left, top left, top middle, top
    // right, middle right, bottom right, bottom middle.
    const CRGBA background[] = {kHorizon, kSkyMiddle, kSkyTop, kSkyTop,
                                kSkyTop,  kSkyMiddle, kHorizon, kHorizon};
    scene.SetBackground(background, 8);
    return scene.Save(argv[1]) ? 0 : 1;
}
