/*
 * Feeds sound and deliberately damaged BMP and ICO files to the picture checks and loaders of TK.
 * The helpers build a small valid file in memory, and the case tables patch its header fields or
 * cut it short. The BMP cases run twice: first as bytes through CheckBmpFile, then written to disk
 * and passed to IsSoundBmpFile, GetBITMAPW, CreateRegion and CDib, which must all give the same
 * verdict. The ICO cases go through CheckIcoFile alone.
 */
#include "tests/support/BmpFile.h"
#include "tests/support/IconImages.h"
#include "tests/support/TempDir.h"

#include "tkbase/Bitmap.h"
#include "tkbase/Dib.h"
#include "tkbase/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TKTest::BmpPicture;

namespace {

// Works on a copy, so one valid file can serve many cases. The value is stored low byte first, as
// BMP and ICO files need: 0x4F210036 becomes 36 00 21 4F. The four bytes from `at` must already
// exist, since nothing is appended.
std::string Set32(std::string bytes, size_t at, unsigned long value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

std::string Set16(std::string bytes, size_t at, unsigned value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
    return bytes;
}

const unsigned char* Data(const std::string& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string Plain24()
{
    // A row of 3 pixels takes 9 bytes and is padded to 12, so the two rows fill 24 bytes after the
    // 54 bytes of headers.
    return TKTest::MakeBmpBytes(TKTest::SolidPicture(3, 2, RGB(10, 20, 30)));
}

std::string Indexed8()
{
    // In an 8-bit picture the pixel value 1 is an index into the palette, here its second colour.
    // Two colours of 4 bytes each put the colour table at offsets 54 to 61.
    BmpPicture picture = TKTest::SolidPicture(5, 3, 1, 8);
    picture.palette = {RGB(0, 0, 0), RGB(200, 100, 50)};
    return TKTest::MakeBmpBytes(picture);
}

std::string Fields16()
{
    return TKTest::MakeBmpBytes(TKTest::SolidPicture(4, 4, RGB(255, 0, 0), 16));
}

std::string Rle8()
{
    BmpPicture picture = TKTest::SolidPicture(40, 3, 1, 8);
    picture.palette = {RGB(0, 0, 0), RGB(0, 128, 255)};
    picture.rle = true;
    return TKTest::MakeBmpBytes(picture);
}

// Offsets in a BMP file.
enum : size_t {
    AT_PIXEL_OFFSET = 10,
    // The file header takes 14 bytes, so a BITMAPINFOHEADER field at offset n lies at 14 + n in
    // the file: biHeight, at 8, is found at 22.
    AT_HEADER_SIZE = 14,
    AT_WIDTH = 18,
    AT_HEIGHT = 22,
    AT_PLANES = 26,
    AT_BITS = 28,
    AT_COMPRESSION = 30,
    AT_IMAGE_SIZE = 34,
    AT_COLOURS_USED = 46,
};

// The field `sound` is the verdict expected from the check and from every loader alike.
struct BmpCase {
    const char* name;
    std::string bytes;
    bool sound;
};

std::vector<BmpCase> BmpCases()
{
    const std::string plain = Plain24(), indexed = Indexed8(), fields = Fields16(), rle = Rle8();
    // Most broken cases change one field of a sound file, so that a wrong verdict points to that
    // field. Pixel offset 60 in the 78-byte plain file leaves 18 of the 24 bytes needed, and 58 in
    // the indexed file falls inside its colour table. Cutting the bit-field file at 60 splits the
    // masks, which run from 54 to 65. A height of -2 means the same two rows stored top-down, and
    // is sound.
    return {
        {"24 bits", plain, true},
        {"24 bits top-down", Set32(plain, AT_HEIGHT, static_cast<unsigned long>(-2)), true},
        {"8 bits with 2 colours", indexed, true},
        {"16-bit bit fields", fields, true},
        {"RLE8", rle, true},
        {"pixel offset far past the file", Set32(plain, AT_PIXEL_OFFSET, 0x4F210036), false},
        {"pixel offset inside the file header", Set32(plain, AT_PIXEL_OFFSET, 13), false},
        {"pixel offset leaving too few bytes", Set32(plain, AT_PIXEL_OFFSET, 60), false},
        {"pixel offset inside the colour table", Set32(indexed, AT_PIXEL_OFFSET, 58), false},
        {"wider than the limit", Set32(plain, AT_WIDTH, 16385), false},
        {"388 000 000 rows", Set32(plain, AT_HEIGHT, 388000000), false},
        {"no rows", Set32(plain, AT_HEIGHT, 0), false},
        {"two planes", Set16(plain, AT_PLANES, 2), false},
        {"unknown header size", Set32(plain, AT_HEADER_SIZE, 64), false},
        {"unknown compression", Set32(plain, AT_COMPRESSION, 7), false},
        {"RLE8 on a 24-bit picture", Set32(plain, AT_COMPRESSION, BI_RLE8), false},
        {"more colours than 8 bits have", Set32(indexed, AT_COLOURS_USED, 0x10000000), false},
        {"colour table longer than stored", Set32(indexed, AT_COLOURS_USED, 3), false},
        {"bit fields on 24 bits", Set16(fields, AT_BITS, 24), false},
        {"masks cut off", fields.substr(0, 60), false},
        {"rows cut off", plain.substr(0, plain.size() - 1), false},
        {"file header only", plain.substr(0, 14), false},
        {"RLE8 without data size", Set32(rle, AT_IMAGE_SIZE, 0), false},
        {"RLE8 data past the file", Set32(rle, AT_IMAGE_SIZE, 0x7FFFFFFF), false},
        {"RLE8 claiming 16000 x 16000",
         Set32(Set32(rle, AT_WIDTH, 16000), AT_HEIGHT, 16000), false},
        {"RLE8 top-down", Set32(rle, AT_HEIGHT, static_cast<unsigned long>(-3)), false},
    };
}

} // namespace

TEST(PictureFile, BmpHeadersAreCheckedAgainstTheFileLength)
{
    for (const BmpCase& c : BmpCases())
        EXPECT_EQ(c.sound, TK::CheckBmpFile(Data(c.bytes), c.bytes.size())) << c.name;
}

// The same files through every loader: the system's one (and the region
// made from it) only sees what passed, and CDib agrees with it.
TEST(PictureFile, LoadersRefuseWhatFailsTheCheck)
{
    TKTest::CTempDir dir;
    int n = 0;
    for (const BmpCase& c : BmpCases()) {
        const std::wstring path = dir.File(L"picture" + std::to_wstring(++n) + L".bmp");
        ASSERT_TRUE(TKTest::WriteFileBytes(path, c.bytes));
        EXPECT_EQ(c.sound, TK::IsSoundBmpFile(path.c_str())) << c.name;
        HBITMAP bitmap = TK::GetBITMAPW(path.c_str());
        EXPECT_EQ(c.sound, bitmap != nullptr) << c.name;
        // CreateRegion is also called with the null bitmap of a refused file and must then return
        // null. It deletes the bitmap it is given, so only the region is left to free here.
        HRGN region = TK::CreateRegion(bitmap, RGB(255, 0, 255), RGB(16, 16, 16));
        EXPECT_EQ(c.sound, region != nullptr) << c.name;
        if (region)
            DeleteObject(region);
        TK::CDib dib;
        EXPECT_EQ(c.sound, dib.Load(path.c_str())) << c.name;
    }
}

TEST(PictureFile, RegionOfAnOversizedBitmapIsRefusedAtOnce)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1;
    // One pixel too tall but only one wide: with 4 bytes to a row the bitmap stays small, and its
    // side length is the one thing to object to.
    info.bmiHeader.biHeight = static_cast<LONG>(TK::MAX_PICTURE_SIDE) + 1;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP tall = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, tall);
    EXPECT_EQ(nullptr, TK::CreateRegion(tall, RGB(255, 0, 255), RGB(16, 16, 16)));
    // GetObjectType returns 0 for a handle that is no longer valid, which shows that CreateRegion
    // deleted the bitmap even though it refused it.
    EXPECT_EQ(0, GetObjectType(tall)) << "the bitmap is deleted all the same";
}

TEST(PictureFile, IcoDirectoryAndImagesMustLieInsideTheFile)
{
    const std::string icon = TKTest::MakeIconBytes(16);
    // The directory header takes 6 bytes and its single entry 16, so the image starts at 22.
    const size_t entry = 6, image = 22;
    std::string png = icon.substr(0, image) + "\x89PNG\r\n\x1A\n" + std::string(4, '\0');
    // The 8-byte signature is followed by the chunk length, high byte first, so its last byte is
    // at 8 + 3 = 11. An IHDR chunk holds 13 bytes.
    png[image + 11] = 13;
    // Width and height are 00 00 00 10, that is 16 each. The remaining nine bytes, five of header
    // fields and four of checksum, stay zero.
    png += "IHDR" + std::string(3, '\0') + "\x10" + std::string(3, '\0') + "\x10" +
           std::string(9, '\0');
    // The entry still gives the size of the image that the PNG replaced, so it is updated; the
    // image offset stays 22.
    png = Set32(png, entry + 8, static_cast<unsigned long>(png.size() - image));
    // PNG numbers are stored high byte first, so 0x00020000 written by Set32 as 00 00 02 00 reads
    // as a width of 512. In an embedded bitmap the height counts the colour rows and the mask rows
    // together: a 16-pixel icon has 32, and 64 claims twice that.
    const struct {
        const char* name;
        std::string bytes;
        bool sound;
    } cases[] = {
        {"one 32-bit image", icon, true},
        {"one PNG image", png, true},
        {"PNG wider than 256", Set32(png, image + 16, 0x00020000), false},
        {"no images", Set16(icon, 4, 0), false},
        {"directory past the file", Set16(icon, 4, 1000), false},
        {"not an icon file", Set16(icon, 2, 2), false},
        {"image size past the file", Set32(icon, entry + 8, 0x400000), false},
        {"image offset past the file", Set32(icon, entry + 12, 0x4F210036), false},
        {"image inside the directory", Set32(icon, entry + 12, 6), false},
        {"embedded header of 12 bytes", Set32(icon, image, 12), false},
        {"embedded width over 256", Set32(icon, image + 4, 300), false},
        {"embedded height twice the room", Set32(icon, image + 8, 64), false},
        {"embedded depth of 7 bits", Set16(icon, image + 14, 7), false},
        {"embedded colour table too long", Set32(icon, image + 32, 200), false},
        {"cut inside the image", icon.substr(0, icon.size() - 1), false},
        {"cut inside the directory", icon.substr(0, 10), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.sound, TK::CheckIcoFile(Data(c.bytes), c.bytes.size())) << c.name;
}
