// Build-time tool: draws the default skin.
//
//   tastiro_skindraw <icon folder> <program icon> <skin folder> <list file> [/keyboard-standin]
//
// Writes "Default.skn" into the skin folder with the toolkit's own skin
// writer and one picture per element into "Default\" beside it, then the
// names of the files written into the list file. The icons are picture
// sources (.pic, see tools/icondraw/IconDraw.cpp) of the icon folder, used
// as masks and tinted per button state; the layout, the palette and the
// button shapes are below. /keyboard-standin adds a plain grey scheme
// picture for the keyboard (304) when there is none yet.
#include "tools/common/BmpWrite.h"
#include "tools/common/PicShapes.h"

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using TK::CSkin;

namespace {

// The palette: one cool neutral family, one blue accent, red only for
// the error bar's sign.
const COLORREF kWindow = RGB(0xE7, 0xEB, 0xF0);    // margins and the bars' row
const COLORREF kHeader = RGB(0x25, 0x31, 0x3F);    // title band
const COLORREF kHeaderEdge = RGB(0x1A, 0x23, 0x2D);
const COLORREF kHeaderInk = RGB(0xDD, 0xE4, 0xEC);
const COLORREF kHeaderHover = RGB(0x3A, 0x49, 0x5A);
const COLORREF kHeaderOff = RGB(0x6B, 0x78, 0x87);
const COLORREF kAccent = RGB(0x2F, 0x6B, 0xD0);
const COLORREF kAccentDeep = RGB(0x25, 0x58, 0xB0);
const COLORREF kAccentTint = RGB(0xD3, 0xE1, 0xF7);
const COLORREF kFocus = RGB(0x7F, 0xAE, 0xF5);
const COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kPanel = RGB(0xF4, 0xF6, 0xF9);     // button rows, table header
const COLORREF kLine = RGB(0xD3, 0xDA, 0xE2);      // separators
const COLORREF kStripLine = RGB(0xC5, 0xCD, 0xD7); // under the tabs, over the foot
const COLORREF kInk = RGB(0x3A, 0x47, 0x56);       // icons on light grounds
const COLORREF kInkStrong = RGB(0x24, 0x30, 0x3C); // text
const COLORREF kInkSoft = RGB(0x4A, 0x58, 0x68);   // labels
const COLORREF kInkOff = RGB(0xA7, 0xB1, 0xBC);    // disabled
const COLORREF kHover = RGB(0xE1, 0xE7, 0xEE);
const COLORREF kTab = RGB(0xD5, 0xDC, 0xE4);
const COLORREF kTabHover = RGB(0xE9, 0xED, 0xF2);
const COLORREF kTabOff = RGB(0xE0, 0xE4, 0xEA);
const COLORREF kFoot = RGB(0xDD, 0xE2, 0xE8);
const COLORREF kFootHover = RGB(0xCC, 0xD4, 0xDD);
const COLORREF kTrack = RGB(0xD3, 0xD9, 0xE1);
const COLORREF kErrorInk = RGB(0xB0, 0x3A, 0x2E);
const COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF); // transparent

// Layout, in pixels: one corner radius, a 4-pixel spacing unit.
const int kRadius = 4;
const int kMargin = 12;
const int kHeaderHeight = 44;
const int kBarsRow = 34;   // the progress bars' row under the views
const int kFootHeight = 34; // the foot, with a band of the window's ground on top
const int kFootGap = 6;     // that band: the keyboard's margin when it is out

std::vector<std::wstring> g_Written;
int g_nErrors = 0;

// A picture being drawn: RGB pixels, top row first.
class CCanvas {
public:
    CCanvas(int width, int height, COLORREF colour)
        : m_nWidth(width), m_nHeight(height),
          m_Pixels(static_cast<size_t>(width) * height, colour)
    {
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    COLORREF& At(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_nWidth + x]; }
    COLORREF At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_nWidth + x]; }

    void Fill(int x0, int y0, int x1, int y1, COLORREF colour)
    {
        for (int y = std::max(0, y0); y < std::min(m_nHeight, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(m_nWidth, x1); ++x)
                At(x, y) = colour;
    }

    // Shapes in pixel units, drawn anti-aliased over what is there.
    void Paint(const std::vector<PicShapes::Shape>& shapes, int x, int y, int width, int height,
               double unit = 1.0, int size = 0)
    {
        const std::vector<uint8_t> bgra = PicShapes::Render(shapes, width, height, unit, size);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px) {
                const uint8_t* p = &bgra[(static_cast<size_t>(py) * width + px) * 4];
                Blend(x + px, y + py, RGB(p[2], p[1], p[0]), p[3]);
            }
    }

    // The coverage of a picture source at `size` pixels, in one colour.
    void Paint(const PicShapes::Picture& icon, int x, int y, int size, COLORREF colour)
    {
        const std::vector<uint8_t> bgra =
            PicShapes::Render(icon.shapes, size, size, 32.0 / size, size <= 16 ? 16 : 32);
        for (int py = 0; py < size; ++py)
            for (int px = 0; px < size; ++px)
                Blend(x + px, y + py, colour, bgra[(static_cast<size_t>(py) * size + px) * 4 + 3]);
    }

    void Blend(int x, int y, COLORREF colour, int alpha)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || alpha == 0)
            return;
        COLORREF& target = At(x, y);
        auto mix = [alpha](int under, int over) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
        target = RGB(mix(GetRValue(target), GetRValue(colour)), mix(GetGValue(target), GetGValue(colour)),
                     mix(GetBValue(target), GetBValue(colour)));
    }

    const std::vector<COLORREF>& Pixels() const { return m_Pixels; }

private:
    int m_nWidth, m_nHeight;
    std::vector<COLORREF> m_Pixels;
};

PicShapes::Colour ShapeColour(COLORREF colour)
{
    PicShapes::Colour c;
    c.r = GetRValue(colour) / 255.0;
    c.g = GetGValue(colour) / 255.0;
    c.b = GetBValue(colour) / 255.0;
    c.a = 1;
    return c;
}

PicShapes::Shape RoundRect(double x0, double y0, double x1, double y1, double radius, COLORREF colour)
{
    PicShapes::Shape s;
    s.kind = PicShapes::Kind::Rect;
    s.args = {x0, y0, x1, y1, radius};
    s.colour = ShapeColour(colour);
    return s;
}

// A rounded outline of width `width` inside the rectangle.
std::vector<PicShapes::Shape> RoundFrame(double x0, double y0, double x1, double y1, double radius,
                                         double width, COLORREF colour, COLORREF inside)
{
    return {RoundRect(x0, y0, x1, y1, radius, colour),
            RoundRect(x0 + width, y0 + width, x1 - width, y1 - width, radius - width / 2, inside)};
}

class CIcons {
public:
    explicit CIcons(const fs::path& folder) : m_Folder(folder) {}

    const PicShapes::Picture& Get(const std::string& name)
    {
        auto found = m_Icons.find(name);
        if (found != m_Icons.end())
            return found->second;
        PicShapes::Picture& picture = m_Icons[name];
        if (!PicShapes::ParsePicture(m_Folder / (name + ".pic"), picture))
            ++g_nErrors;
        return picture;
    }

private:
    fs::path m_Folder;
    std::map<std::string, PicShapes::Picture> m_Icons;
};

// How one family of buttons looks, per state: the ground the button sits
// on, the colour of its rounded face (none where `flat`: the ground shows)
// and the colour of its icon.
struct SLook {
    COLORREF ground;
    COLORREF face[5];
    bool flat[5];
    COLORREF ink[5];
};

enum { FOCUS, NORMAL, PRESSED, HOVER, DISABLED };

// A button's five pictures side by side: focus ring (on magenta), normal,
// pressed or checked, hover, disabled.
CCanvas ButtonStrip(const PicShapes::Picture& icon, int width, int height, int iconSize,
                    int inset, const SLook& look, int groundLine = -1, COLORREF lineColour = 0)
{
    CCanvas canvas(width * 5, height, look.ground);
    canvas.Fill(0, 0, width, height, kMagenta);
    const double x0 = inset, y0 = inset, x1 = width - inset, y1 = height - inset;
    // The focus ring alone: everything else of picture 0 is transparent.
    CCanvas ring(width, height, kMagenta);
    ring.Paint(RoundFrame(x0 - 1, y0 - 1, x1 + 1, y1 + 1, kRadius + 1, 2, kFocus, kMagenta), 0, 0,
               width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Anti-aliased edges towards magenta would leave pink seams.
            const COLORREF c = ring.At(x, y);
            canvas.At(x, y) = GetGValue(c) >= GetGValue(kFocus) / 2 ? kFocus : kMagenta;
        }
    for (int state = NORMAL; state <= DISABLED; ++state) {
        const int left = state * width;
        if (groundLine >= 0)
            canvas.Fill(left, groundLine, left + width, groundLine + 1, lineColour);
        if (!look.flat[state])
            canvas.Paint({RoundRect(x0, y0, x1, y1, kRadius, look.face[state])}, left, 0, width,
                         height);
        const int ix = left + (width - iconSize) / 2;
        const int iy = (height - iconSize) / 2 + (state == PRESSED ? 1 : 0);
        canvas.Paint(icon, ix, iy, iconSize, look.ink[state]);
    }
    return canvas;
}

const SLook kHeaderLook = {
    kHeader,
    {0, kHeader, kAccent, kHeaderHover, kHeader},
    {true, true, false, false, true},
    {0, kHeaderInk, kWhite, kWhite, kHeaderOff},
};
const SLook kPanelLook = {
    kPanel,
    {0, kPanel, kAccentTint, kHover, kPanel},
    {true, true, false, false, true},
    {0, kInk, kAccentDeep, kInkStrong, kInkOff},
};
const SLook kFootLook = {
    kFoot,
    {0, kFoot, kAccentTint, kFootHover, kFoot},
    {true, true, false, false, true},
    {0, kInk, kAccentDeep, kInkStrong, kInkOff},
};

// A tab: five pictures of three slices each (the middle one is stretched);
// the label is written from x 28, so the icon sits in the left slice.
CCanvas TabStrip(const PicShapes::Picture& icon)
{
    const int width = 78, height = 26;
    CCanvas canvas(width * 5, height, kWindow);
    canvas.Fill(0, 0, width, height, kMagenta); // a tab has no focus picture
    const COLORREF face[5] = {0, kTab, kPanel, kTabHover, kTabOff};
    const COLORREF ink[5] = {0, kInkSoft, kAccent, kInkStrong, kInkOff};
    for (int state = NORMAL; state <= DISABLED; ++state) {
        const int left = state * width;
        // Outlined and rounded at the top only: the lower corners run below
        // the picture.
        canvas.Paint(RoundFrame(0, 2, width - 2, height + kRadius, kRadius, 1, kStripLine, face[state]),
                     left, 0, width, height);
        if (state == PRESSED)
            canvas.Paint({RoundRect(0, 2, width - 2, 5, 1.5, kAccent)}, left, 0, width, height);
        else
            canvas.Fill(left, height - 1, left + width, height, kStripLine);
        canvas.Paint(icon, left + 7, 7, 16, ink[state]); // level with the label
    }
    return canvas;
}

// A progress bar's frame of four slices (80 pixels: the left half stays, the
// third quarter is stretched): its sign, then the track that the fill covers
// (rows 6 to 14, from x 20 on).
CCanvas BarFrame(const PicShapes::Picture& sign, COLORREF signColour)
{
    CCanvas canvas(80, 20, kWindow);
    canvas.Fill(20, 6, 80, 15, kTrack);
    canvas.Paint(sign, 2, 3, 14, signColour);
    return canvas;
}

// A picture that is stretched: one colour, a line at row `lineRow` when
// that is not -1.
CCanvas Band(int width, int height, COLORREF colour, int lineRow = -1, COLORREF line = 0)
{
    CCanvas canvas(width, height, colour);
    if (lineRow >= 0)
        canvas.Fill(0, lineRow, width, lineRow + 1, line);
    return canvas;
}

// The picture under a band of the window's ground `band` rows high; over
// the first `transparent` columns (a focus picture) the band is magenta.
CCanvas UnderBand(const CCanvas& picture, int band, int transparent)
{
    CCanvas canvas(picture.Width(), picture.Height() + band, kWindow);
    canvas.Fill(0, 0, transparent, band, kMagenta);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            canvas.At(x, y + band) = picture.At(x, y);
    return canvas;
}

CCanvas Colours(const std::vector<COLORREF>& colours)
{
    CCanvas canvas(static_cast<int>(colours.size()), 1, 0);
    for (size_t i = 0; i < colours.size(); ++i)
        canvas.At(static_cast<int>(i), 0) = colours[i];
    return canvas;
}

void Write(const fs::path& folder, int id, const CCanvas& canvas)
{
    const fs::path file = folder / (std::to_wstring(id) + L".bmp");
    if (!BmpWrite::Write24(file.wstring(), canvas.Width(), canvas.Height(), canvas.Pixels())) {
        std::fprintf(stderr, "tastiro_skindraw: cannot write picture %d\n", id);
        ++g_nErrors;
        return;
    }
    g_Written.push_back(L"Default\\" + std::to_wstring(id) + L".bmp");
}

// Rule bits of the style word, by name.
const DWORD kFixed = 0x11;
const DWORD kRightX = 0x2, kStretchX = 0x3, kBetweenX = 0x5;
const DWORD kBottomY = 0x20, kStretchY = 0x30, kBetweenY = 0x50;
const DWORD kLeftX = 0x1, kTopY = 0x10;

struct SElement {
    int id;
    TK::CRect record; // x, y, width, height as stored
    DWORD style;
    TK::CRect limits;
};

const TK::CRect kNoLimits(0, 0, 99, 99);

// Elements in window order. Where two overlap, the earlier one is drawn, so
// the controls come first and the grounds they sit on last. The layout is
// that of the keyboard panel taken in: the keyboard (304) lies between the
// bars' row (30) and the marker 352, which slides down with the foot (355)
// and its toggle (607) when the panel comes out, so that the keyboard and
// its side margins grow with it.
std::vector<SElement> Layout()
{
    const DWORD button = CSkin::CLASS_BUTTON | CSkin::SIZE_BITMAP;
    const DWORD picture = CSkin::CLASS_PICTURE;
    const DWORD drag = CSkin::ROLE_DRAG;
    const int hx = 36 + 4; // header buttons and their gap
    const int viewsTop = kHeaderHeight + kMargin;
    const int viewsFoot = kFootHeight + kBarsRow; // from the bottom edge
    const int barsY = kFootHeight + kBarsRow - 8;  // from the bottom edge
    return {
        // The window itself: drags it wherever nothing else lies.
        {0, {0, 0, 0, 0}, CSkin::CLASS_PLAIN | drag | kStretchX | kStretchY, kNoLimits},
        // Title band: program mark, the three modes, options and about,
        // then minimise, notification area and close.
        {11, {kMargin, 8, 28, 28}, picture | CSkin::SIZE_BITMAP | drag | kFixed, kNoLimits},
        {600, {52, 6, 0, 0}, button | kFixed, kNoLimits},
        {601, {52 + hx, 6, 0, 0}, button | kFixed, kNoLimits},
        {602, {52 + 2 * hx, 6, 0, 0}, button | kFixed, kNoLimits},
        {608, {8 + 36 + 2 * hx + 13 + 36 + hx, 6, 0, 0}, button | kRightX | kTopY, kNoLimits},
        {609, {8 + 36 + 2 * hx + 13 + 36, 6, 0, 0}, button | kRightX | kTopY, kNoLimits},
        {12, {8 + 36 + 2 * hx + 7, 12, 1, 20}, picture | drag | kRightX | kTopY, kNoLimits},
        {605, {8 + 36 + 2 * hx, 6, 0, 0}, button | kRightX | kTopY, kNoLimits},
        {606, {8 + 36 + hx, 6, 0, 0}, button | kRightX | kTopY, kNoLimits},
        {604, {8 + 36, 6, 0, 0}, button | kRightX | kTopY, kNoLimits},
        // The views: the typing view alone, or tree | editor, or graph |
        // table, each pair with its splitter. The splitters keep their
        // distance to the right edge; their limits leave the tree 160, the
        // editor and the graph 240 and the table 200 pixels.
        // Elements placed between neighbours come after them, so that a
        // resize has moved the neighbours first: the margins, then the
        // splitters, then the views.
        {21, {0, kHeaderHeight, kMargin, viewsFoot}, picture | kLeftX | kStretchY, kNoLimits},
        {22, {kMargin, kHeaderHeight, kMargin, viewsFoot}, picture | kRightX | kStretchY, kNoLimits},
        {20, {kMargin, kHeaderHeight, kMargin, kMargin}, picture | kStretchX | kTopY, kNoLimits},
        {500, {420, viewsTop, 8, viewsFoot},
         CSkin::CLASS_SPLITTER | CSkin::ROLE_WIDTH | kRightX | kStretchY,
         {kMargin + 160 + 8, 0, kMargin + 240, 0}},
        {501, {320, viewsTop, 8, viewsFoot},
         CSkin::CLASS_SPLITTER | CSkin::ROLE_WIDTH | kRightX | kStretchY,
         {kMargin + 240 + 8, 0, kMargin + 200, 0}},
        {303, {kMargin, viewsTop, kMargin, viewsFoot}, CSkin::CLASS_OPENGL | kStretchX | kStretchY,
         kNoLimits},
        {301, {21, viewsTop, 500, viewsFoot}, CSkin::CLASS_TREE | kBetweenX | kStretchY, kNoLimits},
        {302, {500, viewsTop, 22, viewsFoot}, CSkin::CLASS_EDIT | kBetweenX | kStretchY, kNoLimits},
        {305, {21, viewsTop, 501, viewsFoot}, CSkin::CLASS_CHART | kBetweenX | kStretchY, kNoLimits},
        {306, {501, viewsTop, 22, viewsFoot}, CSkin::CLASS_TABLE | kBetweenX | kStretchY, kNoLimits},
        // The bars: lesson typed (grows with the window), wrong keys, time
        // for the letter.
        {550, {kMargin, barsY, 2 * 160 + 3 * kMargin, 0}, CSkin::CLASS_PROGRESS | kStretchX | kBottomY,
         kNoLimits},
        {551, {2 * 160 + 2 * kMargin, barsY, 160, 0}, CSkin::CLASS_PROGRESS | kRightX | kBottomY,
         kNoLimits},
        {553, {160 + kMargin, barsY, 160, 0}, CSkin::CLASS_PROGRESS | kRightX | kBottomY, kNoLimits},
        // The bars' row, the foot and the title band's ground.
        {30, {0, viewsFoot, 0, kBarsRow}, picture | kStretchX | kBottomY, kNoLimits},
        {352, {0, kFootHeight, 0, 0}, picture | kStretchX | kBottomY, kNoLimits},
        {607, {0, kFootHeight, 0, 0}, button | kLeftX | kBottomY, kNoLimits},
        {355, {40, kFootHeight, 0, kFootHeight}, picture | CSkin::ROLE_SIZE | kStretchX | kBottomY,
         kNoLimits},
        {10, {0, 0, 0, kHeaderHeight}, picture | drag | kStretchX | kTopY, kNoLimits},
        // Last, the keyboard and its sides: in a preview, which places
        // nothing between neighbours, the sides keep their stored numbers
        // as a place and are covered by every element before them.
        {304, {kMargin, 30, kMargin, 352}, CSkin::CLASS_OPENGL | kStretchX | kBetweenY, kNoLimits},
        {31, {0, 30, kMargin, 352}, picture | kLeftX | kBetweenY, kNoLimits},
        {32, {kMargin, 30, kMargin, 352}, picture | kRightX | kBetweenY, kNoLimits},
    };
}

void DrawPictures(const fs::path& folder, CIcons& icons, const fs::path& programIcon,
                  bool keyboardStandin)
{
    Write(folder, 0, Band(8, 8, kWindow));
    // Title band with its lower edge, the program's mark and a divider.
    Write(folder, 10, Band(4, kHeaderHeight, kHeader, kHeaderHeight - 1, kHeaderEdge));
    {
        PicShapes::Picture mark;
        if (!PicShapes::ParsePicture(programIcon, mark))
            ++g_nErrors;
        CCanvas canvas(28, 28, kHeader);
        canvas.Paint(mark.shapes, 0, 0, 28, 28, 32.0 / 28, 32);
        Write(folder, 11, canvas);
    }
    Write(folder, 12, Band(1, 20, RGB(0x44, 0x52, 0x62)));
    const struct {
        int id;
        const char* icon;
    } header[] = {{600, "typing"},  {601, "statistics"}, {602, "editor"}, {604, "close"},
                  {605, "minimise"}, {606, "tray"},      {608, "options"}, {609, "about"}};
    for (const auto& b : header)
        Write(folder, b.id, ButtonStrip(icons.Get(b.icon), 36, 32, 20, 2, kHeaderLook));
    Write(folder, 607, UnderBand(ButtonStrip(icons.Get("keyboard"), 40, kFootHeight - kFootGap, 20, 3,
                                             kFootLook, 0, kStripLine),
                                 kFootGap, 40));
    // Margins, the bars' row and the keyboard's sides.
    for (int id : {20, 21, 22, 30, 31, 32})
        Write(folder, id, Band(4, 4, kWindow));
    Write(folder, 352, Band(4, 1, kFoot));
    Write(folder, 355, UnderBand(Band(4, kFootHeight - kFootGap, kFoot, 0, kStripLine), kFootGap, 0));
    // The splitters: a line down the middle of their width.
    for (int id : {500, 501}) {
        CCanvas canvas(8, 4, kWindow);
        canvas.Fill(3, 0, 5, 4, kStripLine);
        Write(folder, id, canvas);
    }
    Write(folder, 550, BarFrame(icons.Get("good"), kInk));
    Write(folder, 551, BarFrame(icons.Get("errors"), kErrorInk));
    Write(folder, 553, BarFrame(icons.Get("timer"), kInk));

    // Views: typing view (clock, typed text, pause text, then unused),
    // tree (ground, text), editor ground, chart and table formats.
    Write(folder, 303, Colours({kInk, RGB(0x6B, 0x77, 0x85), kInkStrong, kAccent, kWindow, kWhite,
                                kLine, kInkSoft}));
    Write(folder, 301, Colours({kWhite, kInkStrong}));
    Write(folder, 302, Band(4, 4, kWhite));
    Write(folder, 305, Colours({kInkStrong, RGB(0xE9, 0xEE, 0xF4), kLine, kInkSoft, kWhite, kAccent,
                                RGB(0xB9, 0xC2, 0xCC), kPanel}));
    Write(folder, 306, Colours({kInkStrong, kWhite, RGB(0xC3, 0xCF, 0xDD), RGB(0xEE, 0xF3, 0xFB),
                                kInkStrong, kPanel, kLine, RGB(0xE6, 0xEC, 0xF5)}));
    // The stand-in never replaces a scheme picture drawn by the keyboard's
    // own tool, whichever of the two runs first.
    if (keyboardStandin && !fs::exists(folder / L"304.bmp")) {
        std::vector<COLORREF> greys;
        for (int i = 0; i < 17; ++i)
            greys.push_back(RGB(0xE4, 0xE8, 0xED));
        Write(folder, 304, Colours(greys));
    }

    // Strips and panels of the views: tab strip ground, panel ground (also
    // the table's header), the panels' buttons, the tabs.
    Write(folder, 1000, Band(4, 26, kWindow, 25, kStripLine));
    Write(folder, 700, Band(4, 26, kPanel, 25, kLine));
    const struct {
        int id;
        const char* icon;
    } child[] = {{701, "speed"}, {702, "accuracy"}, {703, "time"},
                 {750, "new"},   {751, "delete"},   {800, "save"}};
    for (const auto& b : child)
        Write(folder, b.id, ButtonStrip(icons.Get(b.icon), 28, 26, 16, 2, kPanelLook, 25, kLine));
    const struct {
        int id;
        const char* icon;
    } tabs[] = {{1001, "user"}, {1002, "letters"}, {1003, "properties"}, {1004, "course"},
                {1005, "text"}, {1006, "courses"}, {1007, "page"}};
    for (const auto& t : tabs)
        Write(folder, t.id, TabStrip(icons.Get(t.icon)));
}

bool WriteSkinFile(const fs::path& skinFolder)
{
    TK::CSkinWnd skin;
    skin.SetName(L"Default");
    for (const SElement& e : Layout()) {
        TK::CRect limits = e.limits;
        const std::wstring name = std::to_wstring(e.id);
        skin.AddSkin(name.c_str(), e.record, e.style, &limits);
    }
    if (!skin.Save((skinFolder / L"Default.skn").wstring().c_str()))
        return false;
    g_Written.push_back(L"Default.skn");
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 5 && !(argc == 6 && std::wstring(argv[5]) == L"/keyboard-standin")) {
        std::fprintf(stderr, "usage: tastiro_skindraw <icon folder> <program icon> <skin folder> "
                             "<list file> [/keyboard-standin]\n");
        return 2;
    }
    const fs::path skinFolder(argv[3]);
    const fs::path pictures = skinFolder / L"Default";
    std::error_code ec;
    fs::create_directories(pictures, ec);
    CIcons icons{fs::path(argv[1])};
    DrawPictures(pictures, icons, fs::path(argv[2]), argc == 6);
    if (!WriteSkinFile(skinFolder))
        ++g_nErrors;
    if (g_nErrors > 0) {
        std::fprintf(stderr, "tastiro_skindraw: %d error(s)\n", g_nErrors);
        return 1;
    }
    std::wofstream list{fs::path(argv[4])};
    for (const std::wstring& file : g_Written)
        list << file << L"\n";
    return list ? 0 : 1;
}
