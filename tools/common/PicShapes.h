// Picture sources of the build-time tools: shapes on a 32 x 32 canvas read
// from a small text file (the format is described in
// tools/icondraw/IconDraw.cpp) or built in code, and drawn anti-aliased.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace PicShapes {

struct Colour {
    double r = 0, g = 0, b = 0, a = 0; // 0..1, not premultiplied
    bool erase = false;
};

enum class Kind { Fill, Rect, Frame, Circle, Ellipse, Ring, Line, Poly };

struct Shape {
    Kind kind = Kind::Fill;
    std::vector<double> args; // coordinates in canvas units
    Colour colour;
    int onlySize = 0; // 0: every size
};

struct Picture {
    std::vector<int> sizes{32, 16};
    std::vector<Shape> shapes;
};

// Reports an error of a source file (line 0: the whole file) on stderr and
// counts it.
void Error(const std::filesystem::path& file, int line, const std::string& message);
int ErrorCount();

// Reads a picture source; false (with the errors reported) when it is faulty.
bool ParsePicture(const std::filesystem::path& file, Picture& picture);

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseHexColour(const std::string& token, Colour& colour);

// Straight-alpha BGRA rows, top row first, of a width x height image whose
// pixels are `unit` canvas units wide; shapes marked for another size than
// `size` are left out.
std::vector<uint8_t> Render(const std::vector<Shape>& shapes, int width, int height, double unit,
                            int size);

// One square icon image of the picture at `size` pixels.
std::vector<uint8_t> Render(const Picture& picture, int size);

} // namespace PicShapes
