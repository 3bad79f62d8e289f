// An RGBA pixel buffer for OpenGL: read from a 24-bit BMP file, a binary
// record or the frame buffer, and drawn as a texture or as raw pixels.
// Rows run bottom row first, as OpenGL keeps them.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Point.h"
#include "tkbase/RGBA.h"
#include "tkbase/Rect.h"
#include "tkbase/Size.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKBASE_API CImage {
public:
    CImage();
    // Copies duplicate the pixels; the texture name is shared.
    CImage(const CImage& other);
    CImage& operator=(const CImage& other);
    virtual ~CImage();

    // Reads an uncompressed 24-bit BMP file. 1 on success, 0 on failure
    // (with `report` set, a missing file is shown to the user; another
    // depth is always shown).
    int ReadBMPFile(const wchar_t* path, bool report);

    // Record: version (32 bits, 1), height, width (16 bits each), then
    // height x width pixels of red, green, blue, alpha bytes.
    void Serialize(std::ostream& out) const;
    // Another version, or a record whose pixels the stream cannot fill,
    // leaves the image unchanged (the latter also leaves the stream failed).
    void Serialize(std::istream& in);

    // OpenGL operations; they need a current context.
    void CreateTexture();
    // Deletes the texture CreateTexture made, in a context that shares it;
    // the image keeps its pixels and has no texture afterwards.
    void DeleteTexture();
    // A quad of width x height at depth z with its lower-left corner at
    // (x, y); mirrored left to right when `upright` is 0. The fifth argument
    // has no effect.
    void DrawTexture(float x, float y, float z, int upright, int);
    void DrawPixel(float x, float y, float z);
    // Reads the frame buffer (window coordinates: top above bottom) into
    // the image. 0, or -1 when the size is out of range or no memory could
    // be had (the image is empty then).
    int Read(CRect area);
    int Read(int x, int y, int width, int height);
    // Copies that frame-buffer area to the current raster position; the
    // two points are not used.
    void Copy(CPoint, CPoint, int x, int y, int width, int height);

    // The pixel at (x, y), or an all-zero colour outside the image.
    CRGBA GetPixel(int x, int y) const;
    // Nothing outside the image.
    void SetPixel(int x, int y, const CRGBA& colour);
    // Gives every pixel whose red, green and blue match a key that key's
    // alpha (the last matching key), and every other pixel alpha 255.
    void EmbedChromaKey(const CRGBA* keys, unsigned char count);

    void FreeIt();
    bool IsEmpty() const { return m_Pixels.empty(); }
    CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }

private:
    // Replaces the pixels by width x height zero pixels; false (and empty)
    // when no memory could be had.
    bool Allocate(unsigned short width, unsigned short height);

    unsigned short m_nHeight;
    unsigned short m_nWidth;
    std::vector<CRGBA> m_Pixels; // bottom row first
    unsigned int m_nTexture;     // OpenGL texture name
};

} // namespace TK
