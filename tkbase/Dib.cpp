/*
 * Keeps a BMP file, less its file header, in one byte block and answers drawing and pixel queries
 * straight from it. Load reads and checks the file, strips the file header and calls Attach, which
 * checks the block again and sets the sizes and the pointers into it. Those pointers hold only
 * while m_Block keeps its storage, so a change to the block must be followed by Attach or Free.
 * Draw and GetColour change nothing and take a null m_pBits to mean that nothing is loaded.
 */
#include "tkbase/Dib.h"

#include "tkbase/PictureFile.h"

namespace TK {

namespace {

// The largest file a picture of the largest accepted size can need.
const size_t kFileLimit = static_cast<size_t>(MAX_PICTURE_SIDE) * MAX_PICTURE_SIDE * 4 + 64 * 1024;

// Puts four little-endian bytes together one at a time, so p needs no alignment. The top byte is
// widened before its shift to keep it out of an int's sign bit.
DWORD GetUL(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24;
}

// The 8-bit value of one bit-field component (contiguous mask).
unsigned char MaskedComponent(DWORD value, DWORD mask)
{
    // A zero mask has no set bit, so the loop below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    // Scales the component to the full byte. With mask 0x03E0 the shift is 5 and max is 31, so a
    // component of 16 gives 16 * 255 / 31 = 131. The product is 64-bit because a wide mask would
    // overflow 32 bits.
    DWORD max = mask >> shift;
    return static_cast<unsigned char>(((value & mask) >> shift) * 255ull / max);
}

} // namespace

CDib::CDib()
{
    Free();
}

// Free gives the plain fields their empty values first, as a new object's pointers and numbers
// start out undefined.
CDib::CDib(const CDib& other)
{
    Free();
    *this = other;
}

CDib& CDib::operator=(const CDib& other)
{
    if (this != &other) {
        Free();
        // The copied block has storage of its own, so the other object's pointers can't be taken
        // over; Attach works them out afresh.
        m_Block = other.m_Block;
        if (!m_Block.empty())
            Attach();
    }
    return *this;
}

CDib::~CDib() {}

void CDib::Free()
{
    // Clearing alone would keep the capacity; the shrink asks for the memory back.
    m_Block.clear();
    m_Block.shrink_to_fit();
    m_pHeader = nullptr;
    m_pBits = nullptr;
    m_pColours = nullptr;
    m_pMasks = nullptr;
    m_nColourEntry = 4;
    m_nColoursUsed = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nPlanes = 1;
    m_nBitCount = 1;
    m_nCompression = BI_RGB;
    m_nImageSize = 0;
    m_nStride = 0;
}

bool CDib::Load(const wchar_t* path)
{
    Free();
    std::vector<unsigned char> file;
    // The order matters: the path is tested before it is used, and the length before the size
    // field at byte 2 is read.
    if (!path || !ReadWholeFile(path, kFileLimit, file) || file.size() < BMP_FILE_HEADER_SIZE)
        return false;
    // The size field decides the block, but never beyond the real file; the
    // whole file must pass the check the system's loader relies on too.
    const DWORD declared = GetUL(file.data() + 2);
    if (!CheckBmpFile(file.data(), file.size()) || declared < BMP_FILE_HEADER_SIZE ||
        file.size() < declared)
        return false;
    // Bytes past the declared size are dropped first, then the file header, so m_Block starts at
    // the information header.
    file.resize(declared);
    file.erase(file.begin(), file.begin() + BMP_FILE_HEADER_SIZE);
    m_Block.swap(file);
    if (!Attach()) {
        Free();
        return false;
    }
    return true;
}

bool CDib::Attach()
{
    // Fields are set only after the check succeeds, so a refused block leaves them as Free set
    // them.
    BmpLayout layout;
    if (!CheckBmpInfo(m_Block.data(), m_Block.size(), BMP_PIXELS_FOLLOW, layout))
        return false;
    const unsigned char* block = m_Block.data();
    m_nWidth = layout.width;
    m_nHeight = layout.height;
    m_nPlanes = layout.planes;
    m_nBitCount = layout.bitCount;
    m_nCompression = layout.compression;
    m_nColourEntry = layout.colourEntry;
    m_nColoursUsed = layout.colours;
    m_nImageSize = layout.imageSize;
    m_nStride = layout.stride;
    // Read sizes and depth from the fields, not through this pointer: the header behind it may be
    // the shorter core form, which GDI tells apart by its leading size.
    m_pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(block);
    // The masks follow the 40-byte header, or lie inside the larger ones
    // at the same place.
    m_pMasks = m_nCompression == BI_BITFIELDS
                   ? reinterpret_cast<const DWORD*>(block + sizeof(BITMAPINFOHEADER))
                   : nullptr;
    m_pColours = m_nColoursUsed ? block + layout.headerSize + layout.masksSize : nullptr;
    m_pBits = block + layout.pixelOffset;
    return true;
}

CSize CDib::GetSize() const
{
    if (!m_pBits)
        return CSize();
    return CSize(static_cast<int>(m_nWidth), static_cast<int>(m_nHeight));
}

int CDib::Draw(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc,
               int hSrc, DWORD rop) const
{
    if (!m_pBits)
        return -1;
    // Only zero stands for the full side; negative extents go on to StretchDIBits unchanged.
    if (wSrc == 0)
        wSrc = static_cast<int>(m_nWidth);
    if (hSrc == 0)
        hSrc = static_cast<int>(m_nHeight);
    return StretchDIBits(dc, xDest, yDest, wDest, hDest, xSrc, ySrc, wSrc, hSrc, m_pBits,
                         reinterpret_cast<const BITMAPINFO*>(m_pHeader), DIB_RGB_COLORS, rop);
}

void CDib::ReadMasked(DWORD value, unsigned char& red, unsigned char& green,
                      unsigned char& blue) const
{
    // Used when the file brings no masks: 16-bit pixels are then 5-5-5, so 0x7FFF reads as white,
    // and 32-bit ones leave their top byte unused.
    static const DWORD masks555[3] = {0x7C00, 0x03E0, 0x001F};
    static const DWORD masks888[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    const DWORD* masks = m_pMasks ? m_pMasks : m_nBitCount == 16 ? masks555 : masks888;
    red = MaskedComponent(value, masks[0]);
    green = MaskedComponent(value, masks[1]);
    blue = MaskedComponent(value, masks[2]);
}

unsigned long CDib::GetColour(unsigned long row, unsigned long column, unsigned char& red,
                              unsigned char& green, unsigned char& blue) const
{
    // Run-length, JPEG and PNG data have no fixed place for a pixel, so they are refused before
    // any offset is computed.
    if (!m_pBits || (m_nCompression != BI_RGB && m_nCompression != BI_BITFIELDS))
        return 1;
    if (column >= m_nWidth || row >= m_nHeight)
        return 2;
    const unsigned char* line = m_pBits + static_cast<size_t>(row) * m_nStride;
    switch (m_nBitCount) {
    case 24: {
        const unsigned char* p = line + column * 3;
        blue = p[0];
        green = p[1];
        red = p[2];
        break;
    }
    case 32:
        ReadMasked(GetUL(line + column * 4), red, green, blue);
        break;
    case 16:
        ReadMasked(line[column * 2] | line[column * 2 + 1] << 8, red, green, blue);
        break;
    default: {
        // Indexed: pixels packed from the high bits of each byte.
        const unsigned long bit = column * m_nBitCount;
        // At 4 bits per pixel, column 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low
        // half. At 1 bit, column 10 is in byte 1 with shift 5.
        const unsigned shift = 8 - m_nBitCount - bit % 8;
        const unsigned long index = line[bit / 8] >> shift & ((1u << m_nBitCount) - 1);
        // An index beyond the colour table reads as black and still counts as success. This also
        // keeps a null m_pColours from being used, since the count is then 0.
        if (index >= m_nColoursUsed) {
            red = green = blue = 0;
            break;
        }
        const unsigned char* entry = m_pColours + index * m_nColourEntry;
        blue = entry[0];
        green = entry[1];
        red = entry[2];
        break;
    }
    }
    return 0;
}

} // namespace TK
