// 24-bit BMP files for the build-time tools.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace BmpWrite {

// Writes `pixels` (RGB() colours, top row first, width x height of them)
// as a bottom-up 24-bit BMP file; false when it cannot be written.
bool Write24(const std::wstring& path, int width, int height, const std::vector<COLORREF>& pixels);

} // namespace BmpWrite
