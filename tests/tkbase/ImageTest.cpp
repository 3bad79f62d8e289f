/*
 * Checks how TK::CImage loads BMP files, reads and writes its own binary record, takes alpha from
 * colour keys and keeps its pixels apart from those of its copies. File tests write bytes to a
 * temporary folder for ReadBMPFile; the others feed Serialize from memory. Starting from the 2 x 1
 * picture of kRecord shows how the two readers differ: an unsupported or cut-short BMP file
 * empties the image, while a refused record leaves the old picture.
 */
#include "tests/support/BmpFile.h"
#include "tests/support/Bytes.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "tkbase/Image.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

using TK::CImage;
using TK::CRGBA;
using TKTest::Bytes;
using TKTest::Hex;

namespace {

void ExpectPixel(const CImage& image, int x, int y, int red, int green, int blue, int alpha)
{
    const CRGBA c = image.GetPixel(x, y);
    EXPECT_EQ(red, c.m_nRed) << x << "," << y;
    EXPECT_EQ(green, c.m_nGreen) << x << "," << y;
    EXPECT_EQ(blue, c.m_nBlue) << x << "," << y;
    EXPECT_EQ(alpha, c.m_nAlpha) << x << "," << y;
}

// 2 x 1: a red and a half-transparent green pixel.
const std::string kRecord = Bytes({0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00,
                                   0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x80});

// The record is little-endian: a 4-byte version, the height and then the width in 2 bytes each,
// then the pixels. The stream's state is lost on return, so tests of a failed read call Serialize
// themselves.
CImage FromRecord(const std::string& bytes)
{
    CImage image;
    std::istringstream in(bytes);
    image.Serialize(in);
    return image;
}

// A stream buffer that cannot seek, like a pipe.
class CForwardOnlyBuf : public std::streambuf {
public:
    explicit CForwardOnlyBuf(const std::string& bytes) : m_Bytes(bytes)
    {
        // The pointers must lead into the member copy, which lives as long as the buffer. Without
        // overrides, std::streambuf answers a seek with -1 and reports the end after these bytes.
        char* p = &m_Bytes[0];
        setg(p, p, p + m_Bytes.size());
    }

private:
    std::string m_Bytes;
};

class ImageFileTest : public testing::Test {
protected:
    // Every call uses the same file name, so a later picture replaces the earlier one.
    std::wstring Write(const std::string& bytes)
    {
        const std::wstring path = m_Dir.File(L"picture.bmp");
        EXPECT_TRUE(TKTest::WriteFileBytes(path, bytes));
        return path;
    }
    TKTest::CTempDir m_Dir;
};

} // namespace

TEST_F(ImageFileTest, Reads24BitFileBottomRowFirst)
{
    TKTest::BmpPicture picture;
    picture.width = 3;
    picture.height = 2;
    // Listed from the top row down, the reverse of the file's order. Three pixels take 9 bytes,
    // padded to 12, so a reader that missed the padding would shift the next row.
    picture.pixels = {RGB(1, 2, 3),    RGB(4, 5, 6),    RGB(7, 8, 9),
                      RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)};
    CImage image;
    ASSERT_EQ(1, image.ReadBMPFile(Write(MakeBmpBytes(picture)).c_str(), true));
    EXPECT_TRUE(image.GetSize() == TK::CSize(3, 2));
    ExpectPixel(image, 0, 0, 1, 2, 3, 255);
    ExpectPixel(image, 2, 0, 7, 8, 9, 255);
    ExpectPixel(image, 0, 1, 10, 11, 12, 255);
    ExpectPixel(image, 2, 1, 16, 17, 18, 255);
}

TEST_F(ImageFileTest, OtherDepthIsShownAndLeavesTheImageEmpty)
{
    TKTest::BmpPicture picture = TKTest::SolidPicture(2, 2, 0, 8);
    picture.palette = {RGB(1, 1, 1)};
    const std::wstring path = Write(MakeBmpBytes(picture));
    for (bool report : {true, false}) {
        // Starting with a picture shows that the refused read clears it. The new recorder below
        // limits the count to this one call.
        CImage image = FromRecord(kRecord);
        TKTest::CMsgBoxRecorder boxes;
        EXPECT_EQ(0, image.ReadBMPFile(path.c_str(), report));
        EXPECT_TRUE(image.IsEmpty());
        ASSERT_EQ(1u, boxes.Calls().size());
        EXPECT_EQ(L"not a 24 bit/pixelimage, or is compressed!\n", boxes.Calls()[0].text);
        EXPECT_EQ(L"", boxes.Calls()[0].caption);
        EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
    }
}

TEST_F(ImageFileTest, MissingFileIsShownOnlyWhenAsked)
{
    const std::wstring path = m_Dir.File(L"missing.bmp");
    CImage image;
    {
        TKTest::CMsgBoxRecorder boxes;
        EXPECT_EQ(0, image.ReadBMPFile(path.c_str(), true));
        ASSERT_EQ(1u, boxes.Calls().size());
        EXPECT_EQ(L"can't open file: .bmp", boxes.Calls()[0].text);
        EXPECT_EQ(L"", boxes.Calls()[0].caption);
        EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
    }
    // Without a report no box at all: the test main fails on any.
    EXPECT_EQ(0, image.ReadBMPFile(path.c_str(), false));
    EXPECT_EQ(0, image.ReadBMPFile(nullptr, false));
}

TEST_F(ImageFileTest, TruncatedFileIsRefusedWithoutAllocating)
{
    const std::string whole = MakeBmpBytes(TKTest::SolidPicture(3, 2, RGB(1, 2, 3)));
    std::string huge = whole;
    // Bytes 18 and 22 begin the little-endian width and height. Only the low halves are set, so
    // both stay positive, and the claimed pixels would take about 12.9 GB.
    huge[18] = huge[19] = huge[22] = huge[23] = '\xFF'; // 65535 x 65535
    for (const std::string& bytes : {whole.substr(0, whole.size() - 1), huge}) {
        CImage image = FromRecord(kRecord);
        // No recorder stands by, so a message box would fail the test: this refusal is silent even
        // with report set.
        EXPECT_EQ(0, image.ReadBMPFile(Write(bytes).c_str(), true));
        EXPECT_TRUE(image.IsEmpty());
    }
}

TEST(Image, RecordIsVersionSizesAndRgbaPixels)
{
    CImage image = FromRecord(kRecord);
    ASSERT_TRUE(image.GetSize() == TK::CSize(2, 1));
    ExpectPixel(image, 0, 0, 255, 0, 0, 255);
    ExpectPixel(image, 1, 0, 0, 255, 0, 128);

    std::ostringstream out;
    image.Serialize(out);
    EXPECT_EQ(Hex(kRecord), Hex(out.str()));

    std::ostringstream empty;
    CImage().Serialize(empty);
    EXPECT_EQ(Hex(Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})), Hex(empty.str()));
}

TEST(Image, RecordOfAnotherVersionIsNotRead)
{
    CImage image = FromRecord(kRecord);
    std::istringstream in(Bytes({0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 1, 2, 3, 4}));
    image.Serialize(in);
    // Only the 4-byte version was consumed. A failed stream would give -1, so another version is
    // not a stream error either.
    EXPECT_EQ(4, in.tellg());
    ASSERT_TRUE(image.GetSize() == TK::CSize(2, 1));
    ExpectPixel(image, 1, 0, 0, 255, 0, 128);
}

TEST(Image, TruncatedRecordLeavesTheImageAndFailsTheStream)
{
    const std::string huge = Bytes({0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4});
    const std::string shortPixels = Bytes({0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 1, 2});
    // The first claims 65535 x 65535 pixels, about 17 GB, but brings 4 bytes; the second needs 4
    // pixel bytes and has 2; the third ends before the width.
    for (const std::string& bytes : {huge, shortPixels, kRecord.substr(0, 6)}) {
        for (bool seekable : {true, false}) {
            CImage image = FromRecord(kRecord);
            CForwardOnlyBuf forward(bytes);
            std::istringstream seeking(bytes);
            std::istream forwardStream(&forward);
            std::istream& in = seekable ? static_cast<std::istream&>(seeking) : forwardStream;
            image.Serialize(in);
            EXPECT_TRUE(in.fail()) << Hex(bytes) << (seekable ? " seekable" : "");
            ASSERT_TRUE(image.GetSize() == TK::CSize(2, 1)) << Hex(bytes);
            ExpectPixel(image, 0, 0, 255, 0, 0, 255);
        }
    }
}

TEST(Image, ReadsFromAStreamThatCannotSeek)
{
    CForwardOnlyBuf forward(kRecord);
    std::istream in(&forward);
    CImage image;
    image.Serialize(in);
    EXPECT_FALSE(in.fail());
    ASSERT_TRUE(image.GetSize() == TK::CSize(2, 1));
    ExpectPixel(image, 1, 0, 0, 255, 0, 128);
}

TEST(Image, ChromaKeysSetTheAlpha)
{
    // Magenta, green, grey and a near-magenta.
    CImage image = FromRecord(Bytes({0x01, 0, 0, 0, 0x01, 0x00, 0x04, 0x00,
                                     255, 0, 255, 7, 0, 255, 0, 7, 128, 128, 128, 7, 255, 1, 255, 7}));
    const CRGBA keys[] = {CRGBA(255, 0, 255, 0), CRGBA(0, 255, 0, 0), CRGBA(0, 255, 0, 40)};
    // The pixels arrive with alpha 7, so both 0 and 255 are written by this call: the key's alpha
    // where red, green and blue match exactly, 255 elsewhere. The count keeps the third key out.
    image.EmbedChromaKey(keys, 2);
    EXPECT_EQ(0, image.GetPixel(0, 0).m_nAlpha);
    EXPECT_EQ(0, image.GetPixel(1, 0).m_nAlpha);
    EXPECT_EQ(255, image.GetPixel(2, 0).m_nAlpha);
    EXPECT_EQ(255, image.GetPixel(3, 0).m_nAlpha);
    // The last matching key decides.
    image.EmbedChromaKey(keys, 3);
    // Green matches the keys with alpha 0 and 40. The pixel's own alpha, now 0, plays no part in
    // the match.
    EXPECT_EQ(40, image.GetPixel(1, 0).m_nAlpha);
    ExpectPixel(image, 1, 0, 0, 255, 0, 40);
}

TEST(Image, PixelAccessStaysInsideAndCopiesOwnTheirPixels)
{
    CImage image = FromRecord(kRecord);
    image.SetPixel(1, 0, CRGBA(1, 2, 3, 4));
    ExpectPixel(image, 1, 0, 1, 2, 3, 4);
    // In the 2 x 1 picture, -1 tries column -1 and row -2, and 2 tries column 2 and row 1. Writes
    // there are ignored, and reads give zeros.
    for (int xy : {-1, 2}) {
        image.SetPixel(xy, 0, CRGBA(9, 9, 9, 9));
        image.SetPixel(0, xy - 1, CRGBA(9, 9, 9, 9));
        ExpectPixel(image, xy, 0, 0, 0, 0, 0);
    }
    ExpectPixel(image, 0, 0, 255, 0, 0, 255);

    CImage copy(image);
    CImage assigned;
    assigned = image;
    // Changed after both copies exist: pixels shared with copy would show 5 there.
    image.SetPixel(0, 0, CRGBA(5, 5, 5, 5));
    ExpectPixel(copy, 0, 0, 255, 0, 0, 255);
    ExpectPixel(assigned, 1, 0, 1, 2, 3, 4);

    image.FreeIt();
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_TRUE(image.GetSize() == TK::CSize(0, 0));
    EXPECT_FALSE(copy.IsEmpty());
}
