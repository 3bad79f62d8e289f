/*
 * Keeps a table entry for a face and pixel format whose glyph lists live contexts share. Attach
 * looks for an entry, then shares its lists or makes them in the new context; Detach drops the
 * context and then any entry left without one. Detach must therefore run before a context is
 * deleted, or Attach could share from a dead handle.
 */
#include "tkui/GlyphLists.h"

#include "tkbase/TextCopy.h"

#include <GL/gl.h>

#include <algorithm>

namespace TK {

std::vector<CGlyphLists::SFace>& CGlyphLists::Faces()
{
    static std::vector<SFace> s_Faces;
    return s_Faces;
}

unsigned long CGlyphLists::Attach(HGLRC context, HDC dc, const wchar_t* face,
                                  GLYPHMETRICSFLOAT* metrics)
{
    const int format = GetPixelFormat(dc);
    std::vector<SFace>& faces = Faces();
    // Both must match: "Courier New" and "courier new" are one face, but another pixel format gets
    // its own entry.
    auto same = std::find_if(faces.begin(), faces.end(), [&](const SFace& f) {
        return f.format == format && lstrcmpiW(f.face.c_str(), face) == 0;
    });
    // Lists can only be shared into a context that was never current.
    const bool shared = same != faces.end() && wglShareLists(same->contexts.front(), context);
    // Make needs a current context for glGenLists, and sharing had to come first.
    wglMakeCurrent(dc, context);
    if (shared) {
        same->contexts.push_back(context);
        std::copy(same->metrics.begin(), same->metrics.end(), metrics);
        return same->base;
    }
    const unsigned long base = Make(dc, face, metrics);
    // A face whose lists could not be shared keeps its first entry.
    if (base && same == faces.end())
        faces.push_back(SFace{face, format, base, {context},
                              std::vector<GLYPHMETRICSFLOAT>(metrics, metrics + GLYPH_COUNT)});
    return base;
}

void CGlyphLists::Detach(HGLRC context)
{
    std::vector<SFace>& faces = Faces();
    for (SFace& f : faces)
        f.contexts.erase(std::remove(f.contexts.begin(), f.contexts.end(), context),
                         f.contexts.end());
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [](const SFace& f) { return f.contexts.empty(); }),
                faces.end());
}

unsigned long CGlyphLists::Make(HDC dc, const wchar_t* face, GLYPHMETRICSFLOAT* metrics)
{
    // The 256 numbers are consecutive: from base 1, 'A' (65) is list 66.
    const unsigned long base = glGenLists(GLYPH_COUNT);
    LOGFONTW lf = {};
    lf.lfHeight = -8;
    lf.lfWeight = 900;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = PROOF_QUALITY;
    CopyText(lf.lfFaceName, LF_FACESIZE, face);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ previous = SelectObject(dc, font);
    // Flat filled glyphs scaled to one em, so the font height above does not set their size.
    wglUseFontOutlinesA(dc, 0, GLYPH_COUNT, base, 0.0f, 0.0f, WGL_FONT_POLYGONS, metrics);
    SelectObject(dc, previous);
    if (font)
        DeleteObject(font);
    return base;
}

} // namespace TK
