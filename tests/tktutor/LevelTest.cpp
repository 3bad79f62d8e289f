// Animation scenes without drawing: the ".wrd" record in both directions,
// damaged and foreign files, the speed counters, lesson parts, and the
// scene the program ships.
#include "tests/support/BuildPaths.h"
#include "tests/support/Bytes.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "tktutor/views/Figure.h"
#include "tktutor/views/LevelKX.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TK::CFigure;
using TK::CLevelKX;
using TKTest::CRecordBytes;

namespace {

// A figure record: version, the twelve fields, one key, one 2 x 1 picture.
std::string FigureBytes(unsigned version = 1)
{
    // A foreign version ends the record here, because the reader is expected to take nothing more
    // of such a figure.
    CRecordBytes r;
    r.US(version);
    if (version != 1)
        return r;
    // The fields run in this order: number, step mode, kind, speed x and y, frame interval, first
    // part, tile limit, start x and y, step x and y. All twelve values differ, so two swapped
    // fields show up in the reading test.
    r.US(17).US(3).US(1).US(12).US(4).US(250).US(40).US(6).US(100).US(8).US(20).US(30);
    r.US(1).US(255).US(0).US(255);                      // one key: magenta
    r.US(1).UL(1).US(1).US(2);                          // one picture, 1 high, 2 wide
    // A key pixel, then another; alphas as the keys make them.
    r.Raw(TKTest::Bytes({255, 0, 255, 0, 10, 20, 30, 255}));
    return r;
}

// A scene of one figure and two background colours.
std::string SceneBytes(unsigned listVersion = 1, unsigned sceneVersion = 1,
                       unsigned figureVersion = 1)
{
    // With a foreign list version the text, the count and the figure are left out. The scene's
    // version then follows at once, which is where a reader that skips the list goes on.
    CRecordBytes r;
    r.US(listVersion);
    if (listVersion == 1)
        r.Str(L"").US(1).Raw(FigureBytes(figureVersion));
    r.US(sceneVersion);
    // The count of colours comes first, then three values for each, red before green before blue.
    r.US(2).US(1).US(2).US(3).US(200).US(210).US(220);
    return r;
}

std::string Written(const CLevelKX& scene)
{
    std::ostringstream out;
    scene.Serialize(out);
    return out.str();
}

// Three figures with pictures of the widths given.
void AddSpeedFigures(CLevelKX& scene, const int widths[3])
{
    // Each picture is one row high and takes four bytes a pixel, so a width of 40 needs 160 bytes.
    // The image is filled through its own reader, and the figure goes to the scene without being
    // deleted here.
    for (int i = 0; i < 3; ++i) {
        CRecordBytes r;
        r.UL(1).US(1).US(static_cast<unsigned>(widths[i]));
        r.Raw(std::string(static_cast<size_t>(widths[i]) * 4, '\x7F'));
        std::istringstream in(r.Get());
        TK::CImage image;
        image.Serialize(in);
        CFigure* figure = new CFigure;
        figure->AddImage(image);
        scene.Add(figure);
    }
}

} // namespace

TEST(Level, ReadsAndWritesTheSceneRecordByteForByte)
{
    const std::string bytes = SceneBytes();
    std::istringstream in(bytes);
    CLevelKX scene;
    ASSERT_EQ(1, scene.Serialize(in));
    ASSERT_EQ(1, scene.GetCount());
    const CFigure* figure = scene.Get(0);
    ASSERT_NE(nullptr, figure);
    const CFigure::SParam& p = figure->GetParam();
    EXPECT_EQ(17, p.nNumber);
    EXPECT_EQ(3, p.nStepMode);
    EXPECT_EQ(1, p.nKind);
    EXPECT_FLOAT_EQ(12, p.fSpeedX);
    EXPECT_FLOAT_EQ(4, p.fSpeedY);
    EXPECT_EQ(250, p.nFrameInterval);
    EXPECT_EQ(40, p.nFirstPart);
    EXPECT_EQ(6, p.nTileLimit);
    EXPECT_FLOAT_EQ(100, p.fStartX);
    EXPECT_FLOAT_EQ(8, p.fStartY);
    EXPECT_EQ(20, p.nStepX);
    EXPECT_EQ(30, p.nStepY);
    EXPECT_EQ(1, figure->GetKeyCount());
    ASSERT_EQ(1, figure->GetPictureCount());
    const TK::CImage* picture = figure->GetImage();
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(0, picture->GetPixel(0, 0).m_nAlpha) << "the key colour is transparent";
    EXPECT_EQ(255, picture->GetPixel(1, 0).m_nAlpha);
    ASSERT_EQ(2, scene.GetBackgroundCount());
    EXPECT_EQ(RGB(200, 210, 220), scene.GetBackground()[1].GetCOLORREF());

    // Comparing the hex forms makes a failure readable, and equal bytes prove that no field was
    // lost or reordered on the way through the scene.
    EXPECT_EQ(TKTest::Hex(bytes), TKTest::Hex(Written(scene)));
}

TEST(Level, WriterTruncatesFloatsAndCutsSpeedsToALowByte)
{
    CLevelKX scene;
    CFigure* figure = new CFigure;
    // Only the speeds and the start are set. The other fields keep their defaults, which the last
    // three checks read back after the round trip.
    CFigure::SParam p;
    p.fSpeedX = 300.9f; // 300 = 0x12C, low byte 0x2C
    p.fSpeedY = 2.7f;
    p.fStartX = 41.8f;
    p.fStartY = 5.2f;
    figure->SetParam(p);
    scene.Add(figure);
    std::istringstream in(Written(scene));
    CLevelKX read;
    ASSERT_EQ(1, read.Serialize(in));
    ASSERT_NE(nullptr, read.Get(0));
    const CFigure::SParam& q = read.Get(0)->GetParam();
    EXPECT_FLOAT_EQ(0x2C, q.fSpeedX);
    EXPECT_FLOAT_EQ(2, q.fSpeedY);
    EXPECT_FLOAT_EQ(41, q.fStartX);
    EXPECT_FLOAT_EQ(5, q.fStartY);
    EXPECT_EQ(2, q.nKind) << "defaults: fixed";
    EXPECT_EQ(3, q.nFrameInterval);
    EXPECT_EQ(3, q.nFirstPart);
}

TEST(Level, ForeignVersionsAreReportedAndStopTheReading)
{
    // The first three numbers are the versions written into the record, the last two the figures
    // and colours expected afterwards. A foreign figure still counts as one figure of the scene,
    // while a foreign list leaves none.
    struct {
        unsigned list, scene, figure;
        int figures, colours;
    } cases[] = {
        {2, 1, 1, 0, 2}, // the figure list is not read, the rest is
        {1, 2, 1, 1, 0}, // the background is not read
        {1, 1, 2, 1, 0}, // nothing more of the figure
    };
    for (const auto& c : cases) {
        TKTest::CMsgBoxRecorder boxes;
        std::string bytes = SceneBytes(c.list, c.scene, c.figure);
        std::istringstream in(bytes);
        CLevelKX scene;
        scene.Serialize(in);
        ASSERT_FALSE(boxes.Calls().empty()) << c.list << c.scene << c.figure;
        EXPECT_EQ(L"Wrong version file: *.wrd", boxes.Calls()[0].text);
        EXPECT_EQ(L"", boxes.Calls()[0].caption);
        EXPECT_EQ(c.figures, scene.GetCount()) << c.list << c.scene << c.figure;
        if (c.figure == 1) // a foreign figure leaves the rest misread
            EXPECT_EQ(c.colours, scene.GetBackgroundCount());
    }
}

TEST(Level, DamagedFilesAreReportedAndLeaveNoScene)
{
    TKTest::CTempDir dir;
    const std::string bytes = SceneBytes();
    const std::wstring path = dir.File(L"cut.wrd");
    // Each length from 0 to one byte short of the record is tried, so the cut falls inside every
    // field once and also between fields.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_TRUE(TKTest::WriteFileBytes(path, bytes.substr(0, length)));
        TKTest::CMsgBoxRecorder boxes;
        CLevelKX scene;
        const int background[3] = {4, 4, 4};
        // The scene starts with three figures, so a count of 0 afterwards shows that a failed load
        // clears what was there and does not merely add nothing.
        AddSpeedFigures(scene, background);
        EXPECT_EQ(0, scene.Load(path.c_str())) << length;
        ASSERT_EQ(1u, boxes.Calls().size()) << length;
        EXPECT_EQ(L"Damaged file: *.wrd", boxes.Calls()[0].text);
        EXPECT_EQ(0, scene.GetCount()) << length;
        EXPECT_EQ(0, scene.GetBackgroundCount()) << length;
    }
    // A count that asks for more than the file holds.
    std::string huge = bytes;
    // The list version takes bytes 0 and 1, the empty text 2 and 3, and the count 4 and 5. With
    // the low byte first, a count of 1 becomes 0xFF01, or 65281 figures.
    huge[5] = '\xFF'; // the figure count's high byte
    ASSERT_TRUE(TKTest::WriteFileBytes(path, huge));
    TKTest::CMsgBoxRecorder boxes;
    CLevelKX scene;
    EXPECT_EQ(0, scene.Load(path.c_str()));
    EXPECT_EQ(0, scene.GetCount());
}

TEST(Level, FilesThatCannotBeOpenedOrWrittenAreReported)
{
    TKTest::CTempDir dir;
    TKTest::CMsgBoxRecorder boxes;
    CLevelKX scene;
    scene.Add(new CFigure);
    // A file that cannot be opened leaves the scene alone, unlike a damaged one, which empties it.
    EXPECT_EQ(0, scene.Load(dir.File(L"missing.wrd").c_str()));
    EXPECT_EQ(1, scene.GetCount()) << "the scene stays as it was";
    EXPECT_EQ(0, scene.Save(dir.File(L"no\\such\\folder.wrd").c_str()));
    ASSERT_EQ(2u, boxes.Calls().size());
    EXPECT_EQ(L"Can't open file: *.wrd", boxes.Calls()[0].text);
    EXPECT_EQ(L"Can't save file: *.wrd", boxes.Calls()[1].text);

    const std::wstring path = dir.File(L"scene.wrd");
    std::istringstream in(SceneBytes());
    // The scene still holds the figure added above. The saved bytes must match a record of one
    // figure, so reading replaces the old content instead of adding to it.
    ASSERT_EQ(1, scene.Serialize(in));
    ASSERT_EQ(1, scene.Save(path.c_str()));
    EXPECT_EQ(TKTest::Hex(SceneBytes()), TKTest::Hex(TKTest::ReadFileBytes(path)));
    CLevelKX again;
    EXPECT_EQ(1, again.Load(path.c_str()));
    EXPECT_EQ(TKTest::Hex(SceneBytes()), TKTest::Hex(Written(again)));
}

TEST(Level, SpeedStepsCountUpToTheirTotalAndStartAgain)
{
    CLevelKX scene;
    // A total of 0 is raised to 1. The first step then reaches the total and stays there, and only
    // the next one goes back to 0.
    scene.SetTotalSpeed(0);
    EXPECT_FLOAT_EQ(1, scene.GetStepTotal());
    scene.AddSpeed();
    EXPECT_FLOAT_EQ(1, scene.GetSteps());
    EXPECT_TRUE(scene.IsGliding());
    scene.AddSpeed();
    EXPECT_FLOAT_EQ(0, scene.GetSteps());
    scene.ResetSpeed();
    EXPECT_FALSE(scene.IsGliding());

    scene.SetTotalSpeedLetter(0);
    EXPECT_FLOAT_EQ(1, scene.GetLetterTotal());
    // The letter counter does not start again at its total as the step counter does: with a total
    // of 1, two calls give 2. Only the reset brings it back to 0.
    scene.AddSpeedLetter();
    scene.AddSpeedLetter();
    EXPECT_FLOAT_EQ(2, scene.GetLetterCount());
    scene.ResetSpeedLetter();
    EXPECT_FLOAT_EQ(0, scene.GetLetterCount());
}

TEST(Level, SpeedFiguresStandWhereTheCountersPutThem)
{
    CLevelKX scene;
    const int widths[3] = {40, 30, 20};
    AddSpeedFigures(scene, widths);
    scene.SetTotalSpeed(10);
    scene.SetTotalSpeedLetter(4);
    scene.AddSpeedLetter();
    float xy[3][2];
    // The view is 1000 by 200 and the step is 5 of 10. Figure 0 starts at 500 - 40 = 460. Figure 1
    // is on its way to 460 - 30 = 430, where it would touch figure 0, and stands at 215. One
    // letter of four puts figure 2 at 100 / 4 - 20 = 5.
    scene.SpeedPositions(1000, 200, 5, xy);
    EXPECT_FLOAT_EQ(460, xy[0][0]) << "figure 0 ends at the middle";
    EXPECT_FLOAT_EQ(100, xy[0][1]);
    EXPECT_FLOAT_EQ((460 - 30) / 2.0f, xy[1][0]) << "half-way at half the steps";
    EXPECT_FLOAT_EQ(100, xy[1][1]);
    EXPECT_FLOAT_EQ(480, xy[2][0]);
    EXPECT_FLOAT_EQ(100 * 0.25f - 20, xy[2][1]) << "a quarter of the way up";
}

TEST(Level, NewPartsReachTheDecorationOnly)
{
    CLevelKX scene;
    for (int i = 0; i < 5; ++i)
        scene.Add(new CFigure);
    // The first three figures are the speed display and keep part 0. Figures 3 and 4 take the new
    // part.
    scene.SetPart(40);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(i < 3 ? 0 : 40, scene.Get(i)->GetPart()) << i;
    // The 7 is a marker set behind the scene's back. It survives a second 40, since the scene
    // compares with the part it was last given, and gives way to 41.
    scene.Get(4)->SetPart(7);
    scene.SetPart(40);
    EXPECT_EQ(7, scene.Get(4)->GetPart()) << "the same part again changes nothing";
    scene.SetPart(41);
    EXPECT_EQ(41, scene.Get(4)->GetPart());
}

TEST(Level, FigureNamesAreTheirNumbers)
{
    CFigure figure;
    figure.SetName(L"4711");
    EXPECT_EQ(4711, figure.GetID());
    // There is room for five digits and the closing zero.
    wchar_t name[6] = {};
    figure.GetName(name);
    EXPECT_STREQ(L"4711", name);
}

TEST(Level, ShippedSceneHasTheSpeedDisplayAndLivelyDecoration)
{
    TKTest::CMsgBoxRecorder boxes;
    CLevelKX scene;
    const std::wstring path = TKTest::GetProgramFolder() + L"Data\\0110.wrd";
    ASSERT_EQ(1, scene.Load(path.c_str()));
    EXPECT_TRUE(boxes.Calls().empty());
    ASSERT_TRUE(scene.IsDrawable());
    int wandering = 0, tiledOnTheGround = 0;
    for (int i = 0; i < scene.GetCount(); ++i) {
        const CFigure* figure = scene.Get(i);
        ASSERT_NE(nullptr, figure);
        ASSERT_GT(figure->GetPictureCount(), 0) << i;
        const CFigure::SParam& p = figure->GetParam();
        // The first three figures are the ones the speed counters move, so they have to be of the
        // placed kind.
        if (i < 3)
            EXPECT_EQ(CFigure::KIND_PLACED, p.nKind) << i;
        if (p.nKind == CFigure::KIND_WANDERING) {
            ++wandering;
            EXPECT_GT(p.nFirstPart, 0) << "wanderers wait for a part of the lesson";
        }
        if (p.nKind == CFigure::KIND_TILED && p.fStartY == 0)
            ++tiledOnTheGround;
        for (int k = 0; k < figure->GetPictureCount(); ++k) {
            // Textures of OpenGL 1.1 have power-of-two sides.
            const TK::CSize size = figure->GetPicture(k)->GetSize();
            // A power of two has a single bit set, so 64 & 63 is 0, whereas 48 & 47 leaves 32.
            EXPECT_EQ(0, size.cx & (size.cx - 1)) << i << "/" << k;
            EXPECT_EQ(0, size.cy & (size.cy - 1)) << i << "/" << k;
        }
    }
    EXPECT_GE(wandering, 2);
    EXPECT_GE(tiledOnTheGround, 1);
}

TEST(Level, AFileMisreadAfterForeignFiguresShowsOneBox)
{
    // Eight figures of a foreign version (nothing more is read of each),
    // then the file ends before the scene's own version.
    CRecordBytes r;
    // The list announces eight figures, and each of them is just a version number. The end of the
    // file is therefore met only after eight foreign versions, yet one box is expected for all of
    // it, and the scene is left empty.
    r.US(1).Str(L"").US(8);
    for (int i = 0; i < 8; ++i)
        r.US(7);
    TKTest::CTempDir dir;
    const std::wstring path = dir.File(L"foreign.wrd");
    ASSERT_TRUE(TKTest::WriteFileBytes(path, r.Get()));
    TKTest::CMsgBoxRecorder boxes;
    CLevelKX scene;
    EXPECT_EQ(0, scene.Load(path.c_str()));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.wrd", boxes.Calls()[0].text);
    EXPECT_EQ(0, scene.GetCount());
}
