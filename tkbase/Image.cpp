/*
 * Holds a picture as rows of RGBA pixels, fills it from a 24-bit BMP file, a binary stream or the
 * OpenGL frame buffer, and draws it as a textured quad or as raw pixels. The pixel vector and its
 * width and height change together, and a picture with a zero side is kept as 0 x 0. The texture
 * is a separate copy on the OpenGL side: pixel changes show there only after another
 * CreateTexture, so chroma keys are embedded before it. Calls that touch OpenGL need a current
 * context.
 */
#include "tkbase/Image.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>

namespace TK {

namespace {

const unsigned long kImageVersion = 1;
const size_t kUnknown = std::numeric_limits<size_t>::max();

// Bytes between the read position and the end of a seekable stream;
// kUnknown for a stream that cannot seek.
size_t RemainingBytes(std::istream& in)
{
    // tellg also gives -1 on a stream that has already failed, so that case ends as kUnknown too.
    // Being the largest size_t, kUnknown passes every "too few bytes left" test.
    std::istream::pos_type here = in.tellg();
    if (here == std::istream::pos_type(-1))
        return kUnknown;
    in.seekg(0, std::ios::end);
    std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here)
        return kUnknown;
    return static_cast<size_t>(end - here);
}

// Past the end this yields 0 and leaves the stream failed, so callers can read several bytes and
// test the stream once afterwards.
unsigned char GetByte(std::istream& in)
{
    std::istream::int_type c = in.get();
    return c == std::istream::traits_type::eof() ? 0 : static_cast<unsigned char>(c);
}

// Sets the blending of both drawing forms: straight alpha over the frame.
void EnableBlending()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

} // namespace

CImage::CImage() : m_nHeight(0), m_nWidth(0), m_nTexture(0) {}

// Copies own their pixels but share the texture name. The destructor deletes no texture; that
// takes an explicit DeleteTexture, after which other copies still hold the old name.
CImage::CImage(const CImage& other)
    : m_nHeight(other.m_nHeight), m_nWidth(other.m_nWidth), m_Pixels(other.m_Pixels),
      m_nTexture(other.m_nTexture)
{
}

CImage& CImage::operator=(const CImage& other)
{
    if (this != &other) {
        m_Pixels = other.m_Pixels;
        m_nHeight = other.m_nHeight;
        m_nWidth = other.m_nWidth;
        m_nTexture = other.m_nTexture;
    }
    return *this;
}

CImage::~CImage() {}

bool CImage::Allocate(unsigned short width, unsigned short height)
{
    FreeIt();
    if (width == 0 || height == 0)
        return true;
    try {
        m_Pixels.resize(static_cast<size_t>(width) * height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Set only once the memory is there, so a failed allocation leaves a consistent 0 x 0 picture.
    m_nWidth = width;
    m_nHeight = height;
    return true;
}

void CImage::FreeIt()
{
    // Swapping with a temporary gives the memory back; clear() would keep the capacity. The
    // texture name is left alone.
    std::vector<CRGBA>().swap(m_Pixels);
    m_nWidth = 0;
    m_nHeight = 0;
}

int CImage::ReadBMPFile(const wchar_t* path, bool report)
{
    std::ifstream file;
    if (path)
        file.open(std::filesystem::path(path), std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        if (report)
            MsgBox(nullptr, L"can't open file: .bmp", L"", MB_OK);
        return 0;
    }
    // A file that cannot be opened leaves the old picture intact; any later failure leaves it
    // empty.
    FreeIt();
    // File header, then information header; only the sizes and the depth
    // are used, and the pixels are taken to follow right after.
    SerializeUS(file); // signature
    SerializeUL(file); // file size
    SerializeUS(file);
    SerializeUS(file);
    SerializeUL(file); // pixel offset
    SerializeUL(file); // header size
    const unsigned long width = SerializeUL(file);
    const unsigned long height = SerializeUL(file);
    SerializeUS(file); // planes
    const unsigned short bits = SerializeUS(file);
    for (int field = 0; field < 6; ++field) // compression, image size, resolutions, colours
        SerializeUL(file);
    if (bits != 24) {
        MsgBox(nullptr, L"not a 24 bit/pixelimage, or is compressed!\n", L"", MB_OK);
        return 0;
    }
    const unsigned short w = static_cast<unsigned short>(width & 0xFFFF);
    const unsigned short h = static_cast<unsigned short>(height & 0xFFFF);
    // Stored rows are filled up to a multiple of 4 bytes. Width 5 gives 15 bytes and 1 of padding;
    // width 4 gives 12, where the outer % 4 turns 4 into 0.
    const size_t padding = (4 - (3 * static_cast<size_t>(w)) % 4) % 4;
    // A file too short for its rows is refused before anything is allocated.
    if (!file || RemainingBytes(file) < h * (3 * static_cast<size_t>(w) + padding) ||
        !Allocate(w, h))
        return 0;
    CRGBA* pixel = m_Pixels.data();
    for (unsigned short row = 0; row < m_nHeight; ++row) {
        for (unsigned short column = 0; column < m_nWidth; ++column, ++pixel) {
            // BMP stores blue first, and 24-bit pixels carry no alpha, so each becomes opaque.
            unsigned char blue = GetByte(file);
            unsigned char green = GetByte(file);
            unsigned char red = GetByte(file);
            pixel->Set(red, green, blue, 255);
        }
        for (size_t i = 0; i < padding; ++i)
            GetByte(file);
    }
    if (!file) {
        FreeIt();
        return 0;
    }
    return 1;
}

void CImage::Serialize(std::ostream& out) const
{
    SerializeUL(out, kImageVersion);
    // Height goes before width, then four bytes a pixel; the reading form relies on this exact
    // order.
    SerializeUS(out, m_nHeight);
    SerializeUS(out, m_nWidth);
    for (const CRGBA& pixel : m_Pixels) {
        out.put(static_cast<char>(pixel.m_nRed));
        out.put(static_cast<char>(pixel.m_nGreen));
        out.put(static_cast<char>(pixel.m_nBlue));
        out.put(static_cast<char>(pixel.m_nAlpha));
    }
}

void CImage::Serialize(std::istream& in)
{
    if (SerializeUL(in) != kImageVersion || !in)
        return;
    const unsigned short height = SerializeUS(in);
    const unsigned short width = SerializeUS(in);
    if (!in)
        return;
    const size_t count = static_cast<size_t>(width) * height;
    // The size comes from the stream: allocate only what it can fill. A
    // stream that cannot tell its length is read in growing steps.
    const size_t remaining = RemainingBytes(in);
    // Pixels gather in a local vector and are swapped in at the end, so every early return keeps
    // the old picture.
    std::vector<CRGBA> pixels;
    try {
        if (remaining != kUnknown) {
            // Dividing avoids count * 4, which could overflow a 32-bit size_t. For 6 pixels, 23
            // bytes left give 5 and are refused; 24 give 6 and pass.
            if (remaining / 4 < count) {
                in.setstate(std::ios::failbit);
                return;
            }
            pixels.reserve(count);
        }
        for (size_t i = 0; i < count; ++i) {
            // Reached only when the length is unknown, as otherwise the full count is reserved.
            // For 100000 pixels the capacity grows to 65536, then to 100000.
            if (pixels.size() == pixels.capacity())
                pixels.reserve(std::min(count, std::max<size_t>(65536, 2 * pixels.size())));
            CRGBA pixel;
            pixel.m_nRed = GetByte(in);
            pixel.m_nGreen = GetByte(in);
            pixel.m_nBlue = GetByte(in);
            pixel.m_nAlpha = GetByte(in);
            if (!in)
                return;
            pixels.push_back(pixel);
        }
    } catch (const std::bad_alloc&) {
        in.setstate(std::ios::failbit);
        return;
    }
    m_Pixels.swap(pixels);
    m_nHeight = count ? height : 0;
    m_nWidth = count ? width : 0;
}

void CImage::CreateTexture()
{
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    // Replaces the stored name without deleting the earlier texture, so DeleteTexture belongs
    // before a repeated call.
    m_nTexture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The default minifying filter expects mipmaps; with only level 0 supplied, the texture would
    // be incomplete and not applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_nWidth, m_nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_Pixels.data());
    glDisable(GL_TEXTURE_2D);
}

void CImage::DeleteTexture()
{
    if (!m_nTexture)
        return;
    GLuint name = m_nTexture;
    glDeleteTextures(1, &name);
    m_nTexture = 0;
}

void CImage::DrawTexture(float x, float y, float z, int upright, int)
{
    if (m_nWidth == 0 || m_nHeight == 0)
        return;
    EnableBlending();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    // Texture colour and alpha replace the current colour, so blending sees the picture's own
    // alpha.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // One unit per pixel. With x = 10 and width 32 the quad spans 10 to 42; mirrored, s0 is 42 and
    // s1 is 10, which also reverses the winding. Row 0 lies at y.
    const float left = x, right = x + m_nWidth, top = y + m_nHeight;
    // Mirrored: the texture's left edge goes to the quad's right edge.
    const float s0 = upright ? left : right, s1 = upright ? right : left;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(s0, y, z);
    glTexCoord2f(1, 0);
    glVertex3f(s1, y, z);
    glTexCoord2f(1, 1);
    glVertex3f(s1, top, z);
    glTexCoord2f(0, 1);
    glVertex3f(s0, top, z);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}

void CImage::DrawPixel(float x, float y, float z)
{
    if (IsEmpty())
        return;
    EnableBlending();
    // If this position is clipped, OpenGL marks it invalid and draws nothing, even where part of
    // the picture would be visible.
    glRasterPos3f(x, y, z);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(m_nWidth, m_nHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    glDisable(GL_BLEND);
}

int CImage::Read(CRect area)
{
    // Takes bottom as the lower y: left 10, right 30, bottom 5, top 25 reads 20 x 20 from (10, 5).
    // A top below bottom gives a negative height and -1.
    return Read(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
}

int CImage::Read(int x, int y, int width, int height)
{
    FreeIt();
    const int kMax = std::numeric_limits<unsigned short>::max();
    // Checked before the casts, which would turn 70000 into 4464. The old picture is already gone
    // when this returns -1.
    if (width < 0 || height < 0 || width > kMax || height > kMax ||
        !Allocate(static_cast<unsigned short>(width), static_cast<unsigned short>(height)))
        return -1;
    if (IsEmpty())
        return 0;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    return 0;
}

void CImage::Copy(CPoint, CPoint, int x, int y, int width, int height)
{
    // Copies a frame buffer rectangle to the current raster position; the stored pixels are not
    // used.
    if (!IsEmpty())
        glCopyPixels(x, y, width, height, GL_COLOR);
}

CRGBA CImage::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return CRGBA();
    // Rows lie one after another: at width 4, (1, 2) is index 9. The cast keeps large products
    // from overflowing int.
    return m_Pixels[x + static_cast<size_t>(y) * m_nWidth];
}

void CImage::SetPixel(int x, int y, const CRGBA& colour)
{
    if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight)
        m_Pixels[x + static_cast<size_t>(y) * m_nWidth] = colour;
}

void CImage::EmbedChromaKey(const CRGBA* keys, unsigned char count)
{
    for (CRGBA& pixel : m_Pixels) {
        // Earlier alpha is discarded: a pixel matching no key becomes opaque, as do all when keys
        // is null. If several keys match, the last one wins.
        unsigned char alpha = 255;
        for (unsigned char k = 0; keys && k < count; ++k)
            if (pixel.m_nRed == keys[k].m_nRed && pixel.m_nGreen == keys[k].m_nGreen &&
                pixel.m_nBlue == keys[k].m_nBlue)
                alpha = keys[k].m_nAlpha;
        pixel.m_nAlpha = alpha;
    }
}

} // namespace TK
