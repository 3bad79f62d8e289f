// The outline glyphs of a face in 256 display lists, made once and shared
// by every live context that draws the face (inside tkui only). Making them
// takes tens of milliseconds, and under Wine every making keeps about
// 300 KB of the process's heap for good, so a dialog that opens a view of
// its own must not make them again.
//
// Contexts that share lists share textures too: what a context makes
// besides these lists it deletes itself before it goes.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TK {

class CGlyphLists {
public:
    enum { GLYPH_COUNT = 256 };

    // Gives `context`, made on `dc` and never current yet, the lists of
    // `face`: shared from a live context of the face and pixel format, or
    // else made in `context`. Leaves `context` current; fills `metrics`
    // (GLYPH_COUNT entries). The first list (0 when none could be had).
    static unsigned long Attach(HGLRC context, HDC dc, const wchar_t* face,
                                GLYPHMETRICSFLOAT* metrics);
    // `context` is about to be deleted; with the last context of a face its
    // lists go.
    static void Detach(HGLRC context);

private:
    struct SFace {
        std::wstring face;
        int format;
        unsigned long base;
        std::vector<HGLRC> contexts;
        std::vector<GLYPHMETRICSFLOAT> metrics;
    };

    static std::vector<SFace>& Faces();
    // Makes the lists in the current context, with the face selected into
    // `dc` while they are made.
    static unsigned long Make(HDC dc, const wchar_t* face, GLYPHMETRICSFLOAT* metrics);
};

} // namespace TK
