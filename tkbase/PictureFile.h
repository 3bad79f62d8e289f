// Checks of BMP and ICO files before anything reads their pixels: every
// size, count and offset their headers give must lie inside the file, so
// that neither our readers nor the system's picture loaders read past it or
// make room for pictures no file of that length can hold.
#pragma once

#include "tkbase/Export.h"

#include <cstddef>
#include <vector>

namespace TK {

// Widest and tallest picture accepted, in pixels.
const unsigned long MAX_PICTURE_SIDE = 16384;

// Length of the file header that comes before a BMP's information header.
const size_t BMP_FILE_HEADER_SIZE = 14;

// Where the pixels of a BMP lie, once checked.
struct BmpLayout {
    unsigned long headerSize;  // 12, 40, 108 or 124
    unsigned long masksSize;   // bytes of masks after a 40-byte header
    unsigned long colourEntry; // bytes per colour-table entry (3 or 4)
    unsigned long colours;     // colour-table entries
    unsigned long width;
    unsigned long height; // absolute value
    unsigned short planes;
    unsigned short bitCount;
    unsigned long compression;
    unsigned long imageSize; // bytes of pixel data
    unsigned long stride;    // bytes per stored row
    size_t pixelOffset;      // from the start of the information header
};

// Pass as `pixelOffset` when the pixels follow the colour table directly.
const size_t BMP_PIXELS_FOLLOW = static_cast<size_t>(-1);

// Checks the information header at `info` (a BMP file from byte 14 on,
// `size` bytes): its size, depth, compression, planes, sides (1 to
// MAX_PICTURE_SIDE), masks and colour table, and that the pixel data at
// `pixelOffset` (counted from `info`) lies inside the `size` bytes. A
// compressed picture may have no more pixels than its data could produce
// (255 per two bytes, the longest run). Reads only the information header
// itself (at most its first 40 bytes). Fills `layout` when true.
TKBASE_API bool CheckBmpInfo(const unsigned char* info, size_t size, size_t pixelOffset,
                             BmpLayout& layout);

// The whole BMP file: signature, the pixel offset of its file header, and
// CheckBmpInfo for the rest.
TKBASE_API bool CheckBmpFile(const unsigned char* file, size_t size);

// The whole ICO file: its directory and, for every image in it, the
// entry's size and offset inside the file and the embedded header (a
// 40-byte bitmap header whose colours and masks fit the entry, or a PNG
// image of at most 256 pixels a side).
TKBASE_API bool CheckIcoFile(const unsigned char* file, size_t size);

// Reads a whole file of at most `limit` bytes; false when it cannot be
// opened or read, or is longer.
TKBASE_API bool ReadWholeFile(const wchar_t* path, size_t limit, std::vector<unsigned char>& bytes);

// The file at `path` read and checked as above; false when it cannot be read.
TKBASE_API bool IsSoundBmpFile(const wchar_t* path);
TKBASE_API bool IsSoundIcoFile(const wchar_t* path);

} // namespace TK
