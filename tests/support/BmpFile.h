// Writes BMP files of a given size, depth and pixels for the picture tests.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TKTest {

struct BmpPicture {
    int width = 0;
    int height = 0; // written as given: negative for a top-down file
    int bits = 24;  // 1, 4 or 8 (with a palette), 16 (bit fields 5-6-5), 24 or 32
    bool rle = false; // 8 bits: run-length encoded, one run per pixel change
    // Row after row in file order: RGB() colours, or palette indices.
    std::vector<COLORREF> pixels;
    std::vector<COLORREF> palette;
};

// A picture of width x |height| pixels all of one colour.
BmpPicture SolidPicture(int width, int height, COLORREF colour, int bits = 24);

// The whole file: 14-byte file header, 40-byte information header, masks
// (16 bits), palette, padded rows (or the runs of an RLE8 picture).
std::string MakeBmpBytes(const BmpPicture& picture);
bool WriteBmpFile(const std::wstring& path, const BmpPicture& picture);

} // namespace TKTest
