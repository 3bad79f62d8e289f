#include "tkbase/Dib.h"

#include <climits>
#include <cstring>
#include <new>

namespace TK {

namespace {

const WORD kSignature = 0x4D42; // "BM"
const size_t kFileHeaderSize = 14;

// Owns a file handle of the loader.
class CFileHandle {
public:
    explicit CFileHandle(HANDLE handle) : m_hFile(handle) {}
    ~CFileHandle()
    {
        if (IsOpen())
            CloseHandle(m_hFile);
    }
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    bool IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_hFile; }

private:
    HANDLE m_hFile;
};

bool ReadExactly(HANDLE file, void* buffer, size_t size)
{
    unsigned char* p = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        DWORD chunk = static_cast<DWORD>(size < 0x40000000 ? size : 0x40000000);
        DWORD read = 0;
        if (!ReadFile(file, p, chunk, &read, nullptr) || read == 0)
            return false;
        p += read;
        size -= read;
    }
    return true;
}

DWORD GetUL(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<DWORD>(p[3]) << 24;
}

// The 8-bit value of one bit-field component (contiguous mask).
unsigned char MaskedComponent(DWORD value, DWORD mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    DWORD max = mask >> shift;
    return static_cast<unsigned char>(((value & mask) >> shift) * 255ull / max);
}

} // namespace

CDib::CDib()
{
    Free();
}

CDib::CDib(const CDib& other)
{
    Free();
    *this = other;
}

CDib& CDib::operator=(const CDib& other)
{
    if (this != &other) {
        Free();
        m_Block = other.m_Block;
        if (!m_Block.empty())
            Attach();
    }
    return *this;
}

CDib::~CDib() {}

void CDib::Free()
{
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
    if (!path)
        return false;
    CFileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER fileSize = {};
    unsigned char fileHeader[kFileHeaderSize];
    if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &fileSize) ||
        !ReadExactly(file.Get(), fileHeader, sizeof(fileHeader)))
        return false;
    // The size field decides the block, but never beyond the real file.
    DWORD declared = GetUL(fileHeader + 2);
    if ((fileHeader[0] | fileHeader[1] << 8) != kSignature || declared < kFileHeaderSize ||
        static_cast<ULONGLONG>(fileSize.QuadPart) < declared)
        return false;
    try {
        m_Block.resize(declared - kFileHeaderSize);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!ReadExactly(file.Get(), m_Block.data(), m_Block.size()) || !Attach()) {
        Free();
        return false;
    }
    return true;
}

bool CDib::Attach()
{
    const unsigned char* block = m_Block.data();
    const ULONGLONG size = m_Block.size();
    if (size < sizeof(DWORD))
        return false;
    const DWORD headerSize = GetUL(block);
    if ((headerSize != sizeof(BITMAPCOREHEADER) && headerSize != sizeof(BITMAPINFOHEADER) &&
         headerSize != sizeof(BITMAPV4HEADER) && headerSize != sizeof(BITMAPV5HEADER)) ||
        size < headerSize)
        return false;

    ULONGLONG masksSize = 0;
    if (headerSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER core;
        std::memcpy(&core, block, sizeof(core));
        m_nWidth = core.bcWidth;
        m_nHeight = core.bcHeight;
        m_nPlanes = core.bcPlanes;
        m_nBitCount = core.bcBitCount;
        m_nCompression = BI_RGB;
        m_nColourEntry = sizeof(RGBTRIPLE);
        m_nColoursUsed = 0;
        m_nImageSize = 0;
    } else {
        BITMAPINFOHEADER info;
        std::memcpy(&info, block, sizeof(info));
        if (info.biWidth < 0 || info.biHeight == LONG_MIN)
            return false;
        m_nWidth = static_cast<unsigned long>(info.biWidth);
        m_nHeight = static_cast<unsigned long>(info.biHeight < 0 ? -info.biHeight : info.biHeight);
        m_nPlanes = info.biPlanes;
        m_nBitCount = info.biBitCount;
        m_nCompression = info.biCompression;
        m_nColourEntry = sizeof(RGBQUAD);
        m_nColoursUsed = info.biClrUsed;
        m_nImageSize = info.biSizeImage;
        if (m_nCompression == BI_BITFIELDS) {
            // The larger headers hold the masks themselves; the 40-byte one
            // is followed by them.
            if (headerSize == sizeof(BITMAPINFOHEADER))
                masksSize = 3 * sizeof(DWORD);
            if (size < headerSize + masksSize)
                return false;
            m_pMasks = reinterpret_cast<const DWORD*>(block + sizeof(BITMAPINFOHEADER));
        }
    }
    const bool packed = m_nCompression == BI_JPEG || m_nCompression == BI_PNG;
    switch (m_nBitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32:
        break;
    case 0:
        if (packed)
            break;
        return false;
    default:
        return false;
    }
    if (m_nColoursUsed == 0 && m_nBitCount >= 1 && m_nBitCount <= 8)
        m_nColoursUsed = 1ul << m_nBitCount;

    const ULONGLONG stride = (static_cast<ULONGLONG>(m_nWidth) * m_nBitCount + 31) / 32 * 4;
    const ULONGLONG offset = headerSize + masksSize +
                             static_cast<ULONGLONG>(m_nColoursUsed) * m_nColourEntry;
    if (offset > size || stride > size)
        return false;
    m_nStride = static_cast<unsigned long>(stride);
    if (m_nImageSize == 0)
        m_nImageSize = static_cast<unsigned long>(stride * m_nPlanes * m_nHeight);
    // Every byte that drawing or reading may touch must lie in the block.
    const ULONGLONG room = size - offset;
    const bool plain = m_nCompression == BI_RGB || m_nCompression == BI_BITFIELDS;
    if (plain ? (m_nHeight != 0 && stride > room / m_nHeight) : m_nImageSize > room)
        return false;

    m_pHeader = reinterpret_cast<const BITMAPINFOHEADER*>(block);
    m_pColours = m_nColoursUsed ? block + headerSize + masksSize : nullptr;
    m_pBits = block + offset;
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
        const unsigned shift = 8 - m_nBitCount - bit % 8;
        const unsigned long index = line[bit / 8] >> shift & ((1u << m_nBitCount) - 1);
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
