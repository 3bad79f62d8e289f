// A BMP file kept in memory as a device-independent bitmap: drawn stretched
// onto a GDI device context, and read pixel by pixel.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"
#include "tkbase/Size.h"

#include <cstddef>
#include <vector>

namespace TK {

class TKBASE_API CDib {
public:
    CDib();
    CDib(const CDib& other);
    CDib& operator=(const CDib& other);
    virtual ~CDib();

    // Reads a BMP file (headers of 12, 40, 108 or 124 bytes; 1 to 32 bits
    // per pixel, or JPEG/PNG compression). The pixels are taken to follow
    // the header, masks and colour table directly. False, and nothing held,
    // on a null path, a missing, short or damaged file, or another header;
    // damaged includes a pixel offset, colour table or pixel data that lies
    // outside the file and sides over MAX_PICTURE_SIDE (CheckBmpFile).
    bool Load(const wchar_t* path);

    // (width, height), or (0, 0) when nothing is loaded.
    CSize GetSize() const;

    // StretchDIBits of the picture; a zero wSrc or hSrc means the picture's
    // width or height. -1 when nothing is loaded.
    int Draw(HDC dc, int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc,
             int hSrc, DWORD rop) const;

    // One pixel; rows count in storage order (row 0 is the first row of the
    // file, the bottom row of the usual bottom-up file). Returns 0 with the
    // components set, 1 when nothing is loaded (or the pixels are
    // compressed), 2 when the row or column lies outside the picture.
    unsigned long GetColour(unsigned long row, unsigned long column, unsigned char& red,
                            unsigned char& green, unsigned char& blue) const;

private:
    // Points the fields into m_Block; false when the header is refused or
    // the block is too short for what it describes.
    bool Attach();
    void Free();
    void ReadMasked(DWORD value, unsigned char& red, unsigned char& green,
                    unsigned char& blue) const;

    std::vector<unsigned char> m_Block; // header, masks, colour table, pixels
    const BITMAPINFOHEADER* m_pHeader;  // into m_Block; may be a BITMAPCOREHEADER
    const unsigned char* m_pBits;       // first byte of pixel data
    const unsigned char* m_pColours;    // colour table, or null
    const DWORD* m_pMasks;              // red, green, blue masks of bit fields, or null
    unsigned long m_nColourEntry;       // bytes per colour table entry (3 or 4)
    unsigned long m_nColoursUsed;
    unsigned long m_nWidth;
    unsigned long m_nHeight; // absolute value
    unsigned short m_nPlanes;
    unsigned short m_nBitCount;
    unsigned long m_nCompression;
    unsigned long m_nImageSize;
    unsigned long m_nStride; // bytes per stored row
};

} // namespace TK
