/*
 * Turns a text description of coloured shapes into 32-bit pixels. ParsePicture reads one command
 * per line, resolves colour names as it goes and appends shapes in drawing order; Render then
 * tests sample points of each pixel against those shapes with Covers and blends the hits. Faults
 * go through Error, which prints them and raises a count shared by the whole process, so parsing
 * continues after a bad line and reports as many faults as it can. Covers indexes the arguments
 * unchecked and relies on the counts ParsePicture has enforced.
 */
#include "tools/common/PicShapes.h"

#include "tkbase/Platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace PicShapes {

namespace {

// Side of the square that shape coordinates refer to, whatever the image size.
const double kCanvas = 32.0;
// Gives 64 samples per pixel, so edge coverage moves in steps of 1/64.
const int kSamples = 8; // per pixel and axis

int g_nErrors = 0;

std::string PathText(const fs::path& path)
{
    std::wstring text = path.wstring();
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // The length -1 makes the size include the terminating null, which the resize below removes:
    // "a" gives 2 and ends as one byte. A failed conversion gives 0 and ends as an empty string.
    std::string out(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &out[0], size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

} // namespace

void Error(const fs::path& file, int line, const std::string& message)
{
    std::string where = PathText(file);
    if (line > 0)
        where += ":" + std::to_string(line);
    std::fprintf(stderr, "%s: error: %s\n", where.c_str(), message.c_str());
    ++g_nErrors;
}

int ErrorCount()
{
    return g_nErrors;
}

namespace {

bool ParseNumber(const std::string& token, double& value)
{
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    // The whole token must be used, so "3x" fails; isfinite rejects "nan" and overflowing values
    // such as "1e999".
    return !token.empty() && end && *end == '\0' && std::isfinite(value);
}

} // namespace

bool ParseHexColour(const std::string& token, Colour& colour)
{
    if ((token.size() != 7 && token.size() != 9) || token[0] != '#')
        return false;
    unsigned long value = 0;
    for (size_t i = 1; i < token.size(); ++i) {
        char c = token[i];
        int digit = c >= '0' && c <= '9' ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    // Six digits get an opaque alpha appended so both forms share the shifts below: #ff8000
    // becomes 0xFF8000FF, that is red 1, green 128/255, blue 0 and alpha 1.
    if (token.size() == 7)
        value = value * 256 + 255;
    colour.r = ((value >> 24) & 0xFF) / 255.0;
    colour.g = ((value >> 16) & 0xFF) / 255.0;
    colour.b = ((value >> 8) & 0xFF) / 255.0;
    colour.a = (value & 0xFF) / 255.0;
    colour.erase = false;
    return true;
}

// Reads a picture source; false (with the errors reported) when it is faulty.
bool ParsePicture(const fs::path& file, Picture& picture)
{
    // Binary mode leaves a carriage return at the end of Windows lines; the word splitting below
    // drops it as white space.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Error(file, 0, "cannot be read");
        return false;
    }
    std::map<std::string, Colour> colours;
    Colour none;
    // The name "none" goes through the same lookup as other colours, but its shape clears what
    // lies beneath instead of painting.
    none.erase = true;
    colours["none"] = none;

    struct Syntax {
        const char* name;
        Kind kind;
        int numbers; // -1: a colour, then pairs of numbers
    };
    const Syntax syntax[] = {
        {"fill", Kind::Fill, 0},     {"rect", Kind::Rect, 4},   {"frame", Kind::Frame, 5},
        {"circle", Kind::Circle, 3},
        {"ellipse", Kind::Ellipse, 4}, {"ring", Kind::Ring, 4}, {"line", Kind::Line, 5},
        {"poly", Kind::Poly, -1},
    };

    // The count may already hold errors from other files, so success is judged by whether it has
    // grown.
    int errors = g_nErrors;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream row(text);
        std::vector<std::string> tokens;
        for (std::string token; row >> token;)
            tokens.push_back(token);
        if (tokens.empty() || tokens[0][0] == '#')
            continue;

        Shape shape;
        if (tokens[0] == "@16" || tokens[0] == "@32") {
            shape.onlySize = tokens[0] == "@16" ? 16 : 32;
            tokens.erase(tokens.begin());
            if (tokens.empty()) {
                Error(file, line, "a size prefix needs a shape after it");
                continue;
            }
        }
        const std::string& command = tokens[0];
        // After a size prefix, size and color skip these branches and are reported as unknown
        // commands.
        if (command == "size" && !shape.onlySize) {
            // A later size line replaces the earlier list instead of adding to it.
            picture.sizes.clear();
            for (size_t i = 1; i < tokens.size(); ++i) {
                double size = 0;
                if (!ParseNumber(tokens[i], size) || size < 1 || size > 256 || size != std::floor(size))
                    Error(file, line, "an image size is a whole number from 1 to 256");
                else
                    picture.sizes.push_back(static_cast<int>(size));
            }
            if (picture.sizes.empty())
                Error(file, line, "size needs at least one image size");
            continue;
        }
        // Shapes copy their colour when they are read, so a name must be defined before its use,
        // and redefining it affects only later shapes.
        if (command == "color" && !shape.onlySize) {
            Colour colour;
            if (tokens.size() != 3 || !ParseHexColour(tokens[2], colour))
                Error(file, line, "expected: color <name> #rrggbb[aa]");
            else
                colours[tokens[1]] = colour;
            continue;
        }

        const Syntax* found = nullptr;
        for (const Syntax& s : syntax)
            if (command == s.name)
                found = &s;
        if (!found) {
            Error(file, line, "unknown command \"" + command + "\"");
            continue;
        }
        shape.kind = found->kind;
        // The colour is the last word, or the first one for a polygon.
        std::vector<std::string> numbers(tokens.begin() + 1, tokens.end());
        std::string colourName;
        // A polygon has no fixed number count, so its colour comes first and everything after it
        // must be coordinates.
        if (found->numbers < 0) {
            if (!numbers.empty()) {
                colourName = numbers.front();
                numbers.erase(numbers.begin());
            }
            if (numbers.size() < 6 || numbers.size() % 2 != 0) {
                Error(file, line, "poly needs a colour and at least three x y pairs");
                continue;
            }
        } else {
            // A rectangle may carry a corner radius after its colour: "rect 0 0 32 32 red 4" has
            // the colour at index 4, and once that is removed the radius becomes args[4].
            bool rounded = found->kind == Kind::Rect && numbers.size() == 6;
            if (numbers.size() != static_cast<size_t>(found->numbers) + 1 && !rounded) {
                Error(file, line, std::string(found->name) + " needs " +
                                      std::to_string(found->numbers) + " numbers and a colour");
                continue;
            }
            colourName = numbers[static_cast<size_t>(found->numbers)];
            numbers.erase(numbers.begin() + found->numbers);
        }
        auto named = colours.find(colourName);
        if (named != colours.end())
            shape.colour = named->second;
        else if (!ParseHexColour(colourName, shape.colour)) {
            Error(file, line, "unknown colour \"" + colourName + "\"");
            continue;
        }
        bool good = true;
        for (const std::string& token : numbers) {
            double value = 0;
            // After the first bad token the rest are no longer parsed; the zeros pushed for them
            // do no harm because the shape is dropped.
            good = good && ParseNumber(token, value);
            shape.args.push_back(value);
        }
        if (!good) {
            Error(file, line, "expected numbers");
            continue;
        }
        picture.shapes.push_back(shape);
    }
    if (picture.shapes.empty())
        Error(file, 0, "draws nothing");
    return g_nErrors == errors;
}

namespace {

double SegmentDistance(double x, double y, double x0, double y0, double x1, double y1)
{
    double dx = x1 - x0, dy = y1 - y0;
    double length = dx * dx + dy * dy;
    // Position of the nearest point along the segment, clamped to its ends. For (0,0)-(10,0) and
    // the point (13,4), t is 1.3, becomes 1 and the distance is 5. A segment of zero length counts
    // as a point.
    double t = length > 0 ? ((x - x0) * dx + (y - y0) * dy) / length : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    double px = x0 + t * dx - x, py = y0 + t * dy - y;
    return std::sqrt(px * px + py * py);
}

bool Covers(const Shape& s, double x, double y)
{
    const std::vector<double>& a = s.args;
    switch (s.kind) {
    case Kind::Fill:
        return true;
    case Kind::Rect: {
        double x0 = std::min(a[0], a[2]), x1 = std::max(a[0], a[2]);
        double y0 = std::min(a[1], a[3]), y1 = std::max(a[1], a[3]);
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        // The radius is limited to half the shorter side so that the corner centres cannot cross.
        double r = a.size() > 4 ? std::min(a[4], std::min(x1 - x0, y1 - y0) / 2) : 0;
        // Inside the rounded corners: distance to the nearest corner centre.
        double cx = std::min(std::max(x, x0 + r), x1 - r);
        double cy = std::min(std::max(y, y0 + r), y1 - r);
        // With radius 4 on 0..32, the point (1,1) is nearest to the centre (4,4): 9 + 9 exceeds
        // 16, so it is outside. Away from the corners, or with radius 0, the distance is 0.
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    }
    case Kind::Frame: {
        double x0 = std::min(a[0], a[2]), x1 = std::max(a[0], a[2]);
        double y0 = std::min(a[1], a[3]), y1 = std::max(a[1], a[3]);
        bool outer = x >= x0 && x <= x1 && y >= y0 && y <= y1;
        // The thickness grows inwards; once it reaches half the shorter side the inner part is
        // empty and the frame is solid.
        bool inner = x > x0 + a[4] && x < x1 - a[4] && y > y0 + a[4] && y < y1 - a[4];
        return outer && !inner;
    }
    case Kind::Circle:
        return (x - a[0]) * (x - a[0]) + (y - a[1]) * (y - a[1]) <= a[2] * a[2];
    case Kind::Ellipse: {
        // Guards the divisions below against a zero radius.
        if (a[2] <= 0 || a[3] <= 0)
            return false;
        double nx = (x - a[0]) / a[2], ny = (y - a[1]) / a[3];
        return nx * nx + ny * ny <= 1;
    }
    case Kind::Ring: {
        double d = std::sqrt((x - a[0]) * (x - a[0]) + (y - a[1]) * (y - a[1]));
        // The thickness is centred on the radius: radius 10 and thickness 4 cover distances 8 to
        // 12.
        return std::fabs(d - a[2]) <= a[3] / 2;
    }
    case Kind::Line:
        return SegmentDistance(x, y, a[0], a[1], a[2], a[3]) <= a[4] / 2;
    case Kind::Poly: {
        bool inside = false;
        size_t n = a.size() / 2;
        // Counts the edges to the right of the point; an odd count means inside, so doubly covered
        // areas of a self-crossing polygon are holes. Starting j at the last vertex closes the
        // outline.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            double xi = a[2 * i], yi = a[2 * i + 1], xj = a[2 * j], yj = a[2 * j + 1];
            // The first test skips horizontal edges, which keeps the division from being by zero,
            // and counts a vertex shared by two edges consistently.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    }
    }
    return false;
}

} // namespace

std::vector<uint8_t> Render(const std::vector<Shape>& shapes, int width, int height, double unit,
                            int size)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            double sum[4] = {}; // premultiplied r, g, b and alpha
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples lie at the centres of an 8 x 8 grid inside the pixel, and unit
                    // converts pixels to shape coordinates.
                    double x = (px + (sx + 0.5) / kSamples) * unit;
                    double y = (py + (sy + 0.5) / kSamples) * unit;
                    double c[4] = {};
                    for (const Shape& s : shapes) {
                        // The size argument serves only this filter; the output dimensions come
                        // from width and height.
                        if ((s.onlySize && s.onlySize != size) || !Covers(s, x, y))
                            continue;
                        if (s.colour.erase) {
                            c[0] = c[1] = c[2] = c[3] = 0;
                            continue;
                        }
                        double a = s.colour.a;
                        // Later shapes are laid over earlier ones in premultiplied form: blue at
                        // alpha 0.5 over opaque red gives 0.5 red, 0.5 blue and alpha 1.
                        c[0] = s.colour.r * a + c[0] * (1 - a);
                        c[1] = s.colour.g * a + c[1] * (1 - a);
                        c[2] = s.colour.b * a + c[2] * (1 - a);
                        c[3] = a + c[3] * (1 - a);
                    }
                    for (int i = 0; i < 4; ++i)
                        sum[i] += c[i];
                }
            }
            const double n = kSamples * kSamples;
            double alpha = sum[3] / n;
            uint8_t* out = &pixels[(static_cast<size_t>(py) * width + px) * 4];
            auto channel = [&](double premultiplied) {
                // Dividing by alpha undoes the premultiplication, so a pixel half covered by
                // opaque red keeps red 255 with alpha 128 instead of turning dark. Fully
                // transparent pixels become 0.
                double v = alpha > 0 ? premultiplied / n / alpha : 0;
                return static_cast<uint8_t>(std::lround(std::min(1.0, std::max(0.0, v)) * 255));
            };
            // Bytes are stored blue, green, red, alpha, the order of 32-bit Windows bitmaps.
            out[0] = channel(sum[2]);
            out[1] = channel(sum[1]);
            out[2] = channel(sum[0]);
            out[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return pixels;
}

std::vector<uint8_t> Render(const Picture& picture, int size)
{
    // At size 16 each pixel spans 2 canvas units, at size 64 half a unit.
    return Render(picture.shapes, size, size, kCanvas / size, size);
}

} // namespace PicShapes
