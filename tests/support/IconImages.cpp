/*
 * Builds and parses the little-endian bytes of icon files and reads the directory of icon
 * resources, so that tests can compare what an icon holds. MakeIconBytes writes through Put a file
 * that ReadIconFileImages can read back. Both readers fetch their fields through ReadU16 and
 * ReadU32 and turn a size byte of 0 into 256. The file reader checks each image against its bitmap
 * header, while the resource reader takes the directory's word. HasBothSizes works on the list
 * from either.
 */
#include "tests/support/IconImages.h"

namespace TKTest {

namespace {

// Low byte first. The casts to unsigned char keep bytes from 0x80 up from being sign-extended. The
// caller must make sure that at + 1 lies inside the string.
unsigned ReadU16(const std::string& bytes, size_t at)
{
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

unsigned long ReadU32(const std::string& bytes, size_t at)
{
    return ReadU16(bytes, at) | static_cast<unsigned long>(ReadU16(bytes, at + 2)) << 16;
}

void Put(std::string& bytes, unsigned long value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

std::string MakeIconBytes(int side)
{
    // A mask row has one bit per pixel, padded to 4 bytes: side 16 gives 47 / 32 * 4 = 4, side 48
    // gives 8. For side 16 the image is then 40 + 1024 + 64 = 1128 bytes.
    const unsigned long maskRow = (static_cast<unsigned long>(side) + 31) / 32 * 4;
    const unsigned long image = 40 + side * side * 4 + maskRow * side;
    std::string bytes;
    Put(bytes, 0, 2), Put(bytes, 1, 2), Put(bytes, 1, 2); // icon file, one image
    // A side of 256 does not fit a byte and is stored as 0, which the readers turn back into 256.
    Put(bytes, side & 0xFF, 1), Put(bytes, side & 0xFF, 1), Put(bytes, 0, 1), Put(bytes, 0, 1);
    Put(bytes, 1, 2), Put(bytes, 32, 2), Put(bytes, image, 4), Put(bytes, 22, 4);
    // The header gives twice the height: colour pixels, then the mask.
    Put(bytes, 40, 4), Put(bytes, side, 4), Put(bytes, 2 * side, 4), Put(bytes, 1, 2);
    Put(bytes, 32, 2);
    // These 24 zero bytes complete the 40-byte header.
    for (int i = 0; i < 6; ++i)
        Put(bytes, 0, 4);
    for (int i = 0; i < side * side; ++i)
        Put(bytes, 0xFF2080C0, 4);
    bytes.append(maskRow * side, '\0'); // the AND mask: all shown
    return bytes;
}

std::vector<IconImage> ReadIconFileImages(const std::string& bytes)
{
    std::vector<IconImage> images;
    // ICONDIR: reserved 0, type 1, count; then 16-byte entries.
    if (bytes.size() < 6 || ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != 1)
        return images;
    size_t count = ReadU16(bytes, 4);
    if (bytes.size() < 6 + 16 * count)
        return images;
    for (size_t i = 0; i < count; ++i) {
        size_t entry = 6 + 16 * i;
        int width = static_cast<unsigned char>(bytes[entry]);
        int height = static_cast<unsigned char>(bytes[entry + 1]);
        width = width ? width : 256;
        height = height ? height : 256;
        unsigned long size = ReadU32(bytes, entry + 8);
        unsigned long offset = ReadU32(bytes, entry + 12);
        // Each image is a BITMAPINFOHEADER of double height (colour and mask).
        if (offset + size > bytes.size() || size < 40 || ReadU32(bytes, offset) != 40 ||
            static_cast<long>(ReadU32(bytes, offset + 4)) != width ||
            static_cast<long>(ReadU32(bytes, offset + 8)) != 2 * height)
            return std::vector<IconImage>();
        // The depth comes from the bitmap header, not from the directory entry. One image that
        // fails the check above discards the whole list.
        images.push_back({width, height, static_cast<int>(ReadU16(bytes, offset + 14))});
    }
    return images;
}

std::vector<IconImage> GetIconResourceImages(HMODULE module, int id)
{
    std::vector<IconImage> images;
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const unsigned char* data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    if (!data)
        return images;
    std::string bytes(reinterpret_cast<const char*>(data), SizeofResource(module, resource));
    // GRPICONDIR: as ICONDIR, with 14-byte entries that end in a resource id.
    if (bytes.size() < 6)
        return images;
    size_t count = ReadU16(bytes, 4);
    // Stops after the last whole entry when the count promises more than the resource holds.
    for (size_t i = 0; i < count && 6 + 14 * (i + 1) <= bytes.size(); ++i) {
        size_t entry = 6 + 14 * i;
        int width = static_cast<unsigned char>(bytes[entry]);
        int height = static_cast<unsigned char>(bytes[entry + 1]);
        images.push_back({width ? width : 256, height ? height : 256,
                          static_cast<int>(ReadU16(bytes, entry + 6))});
    }
    return images;
}

bool HasBothSizes(const std::vector<IconImage>& images)
{
    // The flags add up over the list, so order and further images do not matter.
    bool large = false;
    bool small = false;
    for (const IconImage& image : images) {
        large = large || (image.width == 32 && image.height == 32 && image.bits == 32);
        small = small || (image.width == 16 && image.height == 16 && image.bits == 32);
    }
    return large && small;
}

} // namespace TKTest
