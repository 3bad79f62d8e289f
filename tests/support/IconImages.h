// The images an icon holds, read from an .ico file or from a module's icon
// resource, so that tests can check sizes and colour depth.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TKTest {

struct IconImage {
    int width;
    int height;
    int bits;
};

// The images listed by the bytes of an .ico file; empty when the bytes are
// not a well-formed icon file (directory entries pointing outside the file
// or at something other than a bitmap header of the listed size).
std::vector<IconImage> ReadIconFileImages(const std::string& bytes);

// The images of icon resource `id` of a module; empty when there is none.
std::vector<IconImage> GetIconResourceImages(HMODULE module, int id);

// An icon file of one 32-bit image of side x side pixels, all of one
// colour and fully shown.
std::string MakeIconBytes(int side);

// Whether the images hold a 32 x 32 and a 16 x 16 image of 32 bits.
bool HasBothSizes(const std::vector<IconImage>& images);

} // namespace TKTest
