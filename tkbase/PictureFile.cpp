/*
 * Decides whether BMP and ICO data agrees with itself and with its length: the extents that the
 * headers claim are worked out and compared with the bytes present. CheckBmpInfo does this for a
 * bitmap without its file header; CheckBmpFile and IsSoundBmpFile handle the file header and then
 * call it, the latter with only the start of the file in memory. CheckIcoFile walks the icon
 * directory and checks each image as a bitmap or a PNG. Extents are computed in 64 bits, so large
 * stored numbers do not wrap around.
 */
#include "tkbase/PictureFile.h"

#include "tkbase/Files.h"
#include "tkbase/HandleOwners.h"
#include "tkbase/Platform.h"

#include <climits>
#include <new>

namespace TK {

namespace {

const unsigned kBmpSignature = 0x4D42; // "BM"
// The longest information header, with room for the masks of a 40-byte one.
const size_t kBmpHeadBytes = BMP_FILE_HEADER_SIZE + sizeof(BITMAPV5HEADER) + 3 * sizeof(DWORD);
// Icon files are small; anything far larger is no icon.
const size_t kIcoLimit = 16 * 1024 * 1024;
// The longest side, in pixels, accepted for an image inside an icon file.
const unsigned long kIconSide = 256;

// Little-endian and read byte by byte, so `p` needs no alignment: the bytes 0x42 0x4D give 0x4D42.
unsigned GetUS(const unsigned char* p)
{
    return p[0] | p[1] << 8;
}

// The top byte is widened before the shift, because shifting it as an int could run into the sign
// bit.
unsigned long GetUL(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned long>(p[3]) << 24;
}

// Goes through the 32-bit LONG so that the stored sign survives: 0xFFFFFFFF gives -1.
long GetL(const unsigned char* p)
{
    return static_cast<long>(static_cast<LONG>(GetUL(p)));
}

// PNG stores its numbers with the highest byte first.
unsigned long GetBigUL(const unsigned char* p)
{
    return static_cast<unsigned long>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Bytes in one row, rounded up to a multiple of 4. Five pixels of 24 bits are 120 bits; (120 + 31)
// / 32 is 4, so the row takes 16 bytes.
unsigned long long Stride(unsigned long width, unsigned bits)
{
    return (static_cast<unsigned long long>(width) * bits + 31) / 32 * 4;
}

bool IsSide(unsigned long side, unsigned long limit)
{
    return side >= 1 && side <= limit;
}

// Reads the first `count` bytes of a file (fewer when it is shorter) and its
// length.
bool ReadFileStart(const wchar_t* path, size_t count, std::vector<unsigned char>& bytes,
                   unsigned long long& length)
{
    bytes.clear();
    if (!path)
        return false;
    CFileHandle file(OpenFileRead(path));
    LARGE_INTEGER size = {};
    if (!file.IsValid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0)
        return false;
    // The full length is reported even when only `count` bytes are read; callers use it to notice
    // a longer file.
    length = static_cast<unsigned long long>(size.QuadPart);
    try {
        bytes.resize(length < count ? static_cast<size_t>(length) : count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const size_t left = bytes.size() - done;
        DWORD read = 0;
        // One request is capped to fit a DWORD. Reaching the end before the buffer is full counts
        // as a failure.
        if (!ReadFile(file.Get(), bytes.data() + done,
                      static_cast<DWORD>(left < 0x40000000 ? left : 0x40000000), &read, nullptr) ||
            read == 0)
            return false;
        done += read;
    }
    return true;
}

// The bitmap image of an icon entry: a 40-byte header, its colours, the
// colour pixels of half its stored height and the 1-bit mask.
bool IsSoundIconBitmap(const unsigned char* image, unsigned long size)
{
    if (size < sizeof(BITMAPINFOHEADER) || GetUL(image) != sizeof(BITMAPINFOHEADER))
        return false;
    const long width = GetL(image + 4), storedHeight = GetL(image + 8);
    const unsigned planes = GetUS(image + 12), bits = GetUS(image + 14);
    const unsigned long compression = GetUL(image + 16), used = GetUL(image + 32);
    if (width < 1 || storedHeight < 2 || planes != 1 || compression != BI_RGB)
        return false;
    // The stored height counts the colour rows and the mask rows together: a 32-pixel icon stores
    // 64. An odd number is rounded up.
    const unsigned long height = (static_cast<unsigned long>(storedHeight) + 1) / 2;
    if (!IsSide(static_cast<unsigned long>(width), kIconSide) || !IsSide(height, kIconSide))
        return false;
    unsigned long colours = used;
    switch (bits) {
    case 1: case 4: case 8:
        if (used > (1ul << bits))
            return false;
        // A count of 0 stands for the full palette of that depth, 16 colours at 4 bits.
        if (used == 0)
            colours = 1ul << bits;
        break;
    case 16: case 24: case 32:
        if (used > 256)
            return false;
        break;
    default:
        return false;
    }
    // A 32 x 32 image at 4 bits needs 40 header bytes, 64 of palette, 512 of colour rows and 128
    // of mask, 744 in all.
    const unsigned long long need = sizeof(BITMAPINFOHEADER) + 4ull * colours +
                                    Stride(static_cast<unsigned long>(width), bits) * height +
                                    Stride(static_cast<unsigned long>(width), 1) * height;
    return need <= size;
}

// Looks at the first 33 bytes only: 8 of signature, 8 of chunk length and type, 13 of header data
// and 4 of checksum, whose value is not compared. The sides stand at offsets 16 and 20.
bool IsSoundIconPng(const unsigned char* image, unsigned long size)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the image header chunk: length 13, "IHDR", sides.
    if (size < 8 + 8 + 13 + 4)
        return false;
    for (size_t i = 0; i < sizeof(signature); ++i)
        if (image[i] != signature[i])
            return false;
    if (GetBigUL(image + 8) != 13 || image[12] != 'I' || image[13] != 'H' || image[14] != 'D' ||
        image[15] != 'R')
        return false;
    return IsSide(GetBigUL(image + 16), kIconSide) && IsSide(GetBigUL(image + 20), kIconSide);
}

} // namespace

// `size` and `pixelOffset` both count from the information header; BMP_PIXELS_FOLLOW means that
// the pixels start right after the colour table. Only header fields are read through `info`, so
// `size` may be larger than the memory behind it, which IsSoundBmpFile relies on. `layout` is
// written on success only.
bool CheckBmpInfo(const unsigned char* info, size_t size, size_t pixelOffset, BmpLayout& layout)
{
    if (!info || size < sizeof(DWORD))
        return false;
    BmpLayout l = {};
    l.headerSize = GetUL(info);
    if ((l.headerSize != sizeof(BITMAPCOREHEADER) && l.headerSize != sizeof(BITMAPINFOHEADER) &&
         l.headerSize != sizeof(BITMAPV4HEADER) && l.headerSize != sizeof(BITMAPV5HEADER)) ||
        size < l.headerSize)
        return false;
    bool topDown = false;
    // The oldest header has unsigned 16-bit sides, no compression field and three-byte colour
    // entries.
    if (l.headerSize == sizeof(BITMAPCOREHEADER)) {
        l.width = GetUS(info + 4);
        l.height = GetUS(info + 6);
        l.planes = static_cast<unsigned short>(GetUS(info + 8));
        l.bitCount = static_cast<unsigned short>(GetUS(info + 10));
        l.compression = BI_RGB;
        l.colourEntry = sizeof(RGBTRIPLE);
    } else {
        const long width = GetL(info + 4), height = GetL(info + 8);
        // LONG_MIN has no positive counterpart, so it is refused before the negation below. Other
        // negative heights mean rows stored top first.
        if (width < 1 || height == 0 || height == LONG_MIN)
            return false;
        topDown = height < 0;
        l.width = static_cast<unsigned long>(width);
        l.height = static_cast<unsigned long>(topDown ? -height : height);
        l.planes = static_cast<unsigned short>(GetUS(info + 12));
        l.bitCount = static_cast<unsigned short>(GetUS(info + 14));
        l.compression = GetUL(info + 16);
        l.imageSize = GetUL(info + 20);
        l.colours = GetUL(info + 32);
        l.colourEntry = sizeof(RGBQUAD);
    }
    if (l.planes != 1 || !IsSide(l.width, MAX_PICTURE_SIDE) || !IsSide(l.height, MAX_PICTURE_SIDE))
        return false;

    // Depth and compression go together; compressed rows run bottom-up only.
    switch (l.compression) {
    case BI_RGB:
        if (l.bitCount != 1 && l.bitCount != 2 && l.bitCount != 4 && l.bitCount != 8 &&
            l.bitCount != 16 && l.bitCount != 24 && l.bitCount != 32)
            return false;
        break;
    case BI_RLE8:
    case BI_RLE4:
        if (topDown || l.bitCount != (l.compression == BI_RLE8 ? 8 : 4))
            return false;
        break;
    case BI_BITFIELDS:
        if (l.bitCount != 16 && l.bitCount != 32)
            return false;
        // The larger headers hold the masks themselves.
        if (l.headerSize == sizeof(BITMAPINFOHEADER))
            l.masksSize = 3 * sizeof(DWORD);
        break;
    // The embedded picture carries its own depth, so the field must be 0; the stride computed
    // below is then 0 as well.
    case BI_JPEG:
    case BI_PNG:
        if (l.bitCount != 0 || topDown)
            return false;
        break;
    default:
        return false;
    }

    if (l.bitCount >= 1 && l.bitCount <= 8) {
        if (l.colours > (1ul << l.bitCount))
            return false;
        // From here on `colours` is the real number of table entries. Deeper images may carry an
        // optional table of up to 256, which still takes up space before the pixels.
        if (l.colours == 0)
            l.colours = 1ul << l.bitCount;
    } else if (l.colours > 256) {
        return false;
    }

    // An 8-bit image with a 40-byte header and a full table has its end at 40 + 256 * 4 = 1064.
    const unsigned long long tableEnd =
        static_cast<unsigned long long>(l.headerSize) + l.masksSize +
        static_cast<unsigned long long>(l.colours) * l.colourEntry;
    const unsigned long long offset = pixelOffset == BMP_PIXELS_FOLLOW ? tableEnd : pixelOffset;
    // A gap after the table is allowed, an overlap with it is not. The second test also keeps the
    // subtraction below from wrapping.
    if (offset < tableEnd || offset > size)
        return false;
    const unsigned long long room = size - offset;
    const unsigned long long stride = Stride(l.width, l.bitCount);
    const unsigned long long rows = stride * l.height;
    if (l.compression == BI_RGB || l.compression == BI_BITFIELDS) {
        if (rows > room)
            return false;
        // The rows are known to fit, so a missing or too large image size is replaced by the
        // computed one.
        if (l.imageSize == 0 || l.imageSize > room)
            l.imageSize = static_cast<unsigned long>(rows);
    } else {
        // The length of compressed data cannot be worked out from the sides, so the header must
        // give it.
        if (l.imageSize == 0 || l.imageSize > room)
            return false;
        const bool runs = l.compression == BI_RLE8 || l.compression == BI_RLE4;
        // A two-byte run covers at most 255 pixels, so 1000 bytes can fill 127500; an image
        // claiming more is refused.
        if (runs && static_cast<unsigned long long>(l.width) * l.height >
                        (static_cast<unsigned long long>(l.imageSize) / 2) * 255)
            return false;
    }
    l.stride = static_cast<unsigned long>(stride);
    l.pixelOffset = static_cast<size_t>(offset);
    layout = l;
    return true;
}

bool CheckBmpFile(const unsigned char* file, size_t size)
{
    if (!file || size < BMP_FILE_HEADER_SIZE || GetUS(file) != kBmpSignature)
        return false;
    const unsigned long offset = GetUL(file + 10);
    // Refused first, as the subtraction below would wrap. The stored offset counts from the start
    // of the file: 54 becomes 40 for CheckBmpInfo.
    if (offset < BMP_FILE_HEADER_SIZE)
        return false;
    BmpLayout layout;
    return CheckBmpInfo(file + BMP_FILE_HEADER_SIZE, size - BMP_FILE_HEADER_SIZE,
                        offset - BMP_FILE_HEADER_SIZE, layout);
}

// The directory is a 6-byte header and 16 bytes per image, so with one image it ends at 22 and no
// image may start earlier. A single unsound image rejects the whole file.
bool CheckIcoFile(const unsigned char* file, size_t size)
{
    if (!file || size < 6 || GetUS(file) != 0 || GetUS(file + 2) != 1)
        return false;
    const unsigned count = GetUS(file + 4);
    const unsigned long long directoryEnd = 6 + 16ull * count;
    if (count == 0 || directoryEnd > size)
        return false;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned char* entry = file + 6 + 16 * i;
        const unsigned long bytes = GetUL(entry + 8), offset = GetUL(entry + 12);
        // The offset is tested before it is subtracted, so the remaining size cannot wrap.
        if (offset < directoryEnd || offset > size || bytes > size - offset)
            return false;
        const unsigned char* image = file + offset;
        if (!IsSoundIconBitmap(image, bytes) && !IsSoundIconPng(image, bytes))
            return false;
    }
    return true;
}

bool ReadWholeFile(const wchar_t* path, size_t limit, std::vector<unsigned char>& bytes)
{
    unsigned long long length = 0;
    if (!ReadFileStart(path, limit, bytes, length))
        return false;
    // At most `limit` bytes have been read by now; a file of exactly that length still passes, and
    // an empty file succeeds with no bytes.
    if (length > limit) {
        bytes.clear();
        return false;
    }
    return true;
}

bool IsSoundBmpFile(const wchar_t* path)
{
    // Only the headers are read; the file's length stands for the rest.
    std::vector<unsigned char> head;
    unsigned long long length = 0;
    // Where size_t has 32 bits, a longer file would be cut short by the cast below.
    if (!ReadFileStart(path, kBmpHeadBytes, head, length) || length > static_cast<size_t>(-1))
        return false;
    // Tested on the bytes really read, before the buffer is padded.
    if (head.size() < BMP_FILE_HEADER_SIZE || GetUS(head.data()) != kBmpSignature)
        return false;
    const unsigned long offset = GetUL(head.data() + 10);
    BmpLayout layout;
    // CheckBmpInfo reads no further than the longest header and its masks.
    head.resize(kBmpHeadBytes);
    // The padding keeps header reads inside the buffer for a short file, while the true length is
    // what the claimed extents are measured against.
    return offset >= BMP_FILE_HEADER_SIZE &&
           CheckBmpInfo(head.data() + BMP_FILE_HEADER_SIZE,
                        static_cast<size_t>(length) - BMP_FILE_HEADER_SIZE,
                        offset - BMP_FILE_HEADER_SIZE, layout);
}

// Reads the whole file, unlike the BMP check, because the directory may place its images anywhere
// in it.
bool IsSoundIcoFile(const wchar_t* path)
{
    std::vector<unsigned char> bytes;
    return ReadWholeFile(path, kIcoLimit, bytes) && CheckIcoFile(bytes.data(), bytes.size());
}

} // namespace TK
