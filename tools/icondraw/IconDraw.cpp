// Build-time tool: draws icons from small readable picture sources.
//
//   tastiro_icondraw <source folder> <destination folder>
//
// Every "<name>.pic" file of the source folder becomes "<name>.ico" in the
// destination folder, with one 32-bit image (alpha channel and mask) per
// size. A picture source is a list of shapes on a 32 x 32 canvas (x to the
// right, y down, in pixels of the 32 x 32 image), painted in order:
//
//   # a comment line
//   size 32 16                       sizes of the images (default 32 16)
//   color ink #203040                a named colour; #rrggbbaa gives alpha
//   fill C                           the whole canvas
//   rect X0 Y0 X1 Y1 C [R]           a rectangle, corners rounded by R
//   frame X0 Y0 X1 Y1 W C            the inner edge of width W of a rectangle
//   circle CX CY R C
//   ellipse CX CY RX RY C
//   ring CX CY R W C                 a circle line of width W on radius R
//   line X0 Y0 X1 Y1 W C             a stroke of width W with round ends
//   poly C X Y X Y X Y ...           a polygon (even-odd filling)
//
// A colour is a name, "#rrggbb[aa]" or "none" (which erases). A shape line
// may start with "@16" or "@32" to draw it at that size only, so that small
// images can get their own, crisper strokes. Each image is drawn scaled
// from the canvas with 8 x 8 samples per pixel.
#include "tools/common/PicShapes.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using PicShapes::Error;
using PicShapes::Picture;

namespace {

void PutU16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string& out, unsigned long value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, (value >> 16) & 0xFFFF);
}

// One icon image: a BITMAPINFOHEADER of double height, the colour rows
// bottom-up, then the 1-bit mask (set where fully transparent).
std::string IconImage(const std::vector<uint8_t>& pixels, int size)
{
    size_t maskRow = ((static_cast<size_t>(size) + 31) / 32) * 4;
    std::string out;
    PutU32(out, 40);
    PutU32(out, static_cast<unsigned long>(size));
    PutU32(out, static_cast<unsigned long>(size) * 2);
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0); // BI_RGB
    PutU32(out, static_cast<unsigned long>(size * size * 4 + maskRow * size));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(&pixels[static_cast<size_t>(y) * size * 4]),
                   static_cast<size_t>(size) * 4);
    for (int y = size - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (pixels[(static_cast<size_t>(y) * size + x) * 4 + 3] == 0)
                row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
    return out;
}

bool WriteIcon(const Picture& picture, const fs::path& file)
{
    std::vector<std::string> images;
    for (int size : picture.sizes)
        images.push_back(IconImage(PicShapes::Render(picture, size), size));

    std::string out;
    PutU16(out, 0);
    PutU16(out, 1); // icon
    PutU16(out, static_cast<unsigned>(images.size()));
    unsigned long offset = 6 + 16 * static_cast<unsigned long>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int size = picture.sizes[i];
        out += static_cast<char>(size >= 256 ? 0 : size);
        out += static_cast<char>(size >= 256 ? 0 : size);
        out += '\0'; // no palette
        out += '\0';
        PutU16(out, 1);
        PutU16(out, 32);
        PutU32(out, static_cast<unsigned long>(images[i].size()));
        PutU32(out, offset);
        offset += static_cast<unsigned long>(images[i].size());
    }
    for (const std::string& image : images)
        out += image;

    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!stream) {
        Error(file, 0, "cannot be written");
        return false;
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tastiro_icondraw <source folder> <destination folder>\n");
        return 2;
    }
    fs::path source(argv[1]);
    fs::path destination(argv[2]);
    std::error_code ec;
    int count = 0;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != L".pic")
            continue;
        ++count;
        Picture picture;
        if (PicShapes::ParsePicture(it->path(), picture))
            WriteIcon(picture, destination / (it->path().stem().wstring() + L".ico"));
    }
    if (ec)
        Error(source, 0, "cannot be listed: " + ec.message());
    else if (count == 0)
        Error(source, 0, "holds no picture sources (.pic)");
    if (PicShapes::ErrorCount() > 0) {
        std::fprintf(stderr, "tastiro_icondraw: %d error(s)\n", PicShapes::ErrorCount());
        return 1;
    }
    return 0;
}
