// GDI bitmaps from BMP files: loading, drawing, the window region of a
// picture without its transparent colour, and pictures read as colour lists.
#pragma once

#include "tkbase/Dib.h"
#include "tkbase/Export.h"
#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"

namespace TK {

// The BMP file as a DIB section at its own size; null on failure, and for a
// file whose headers do not pass the checks of IsSoundBmpFile (it never
// reaches the system's loader).
TKBASE_API HBITMAP GetBITMAPW(const wchar_t* path);
TKBASE_API HBITMAP GetBITMAPA(const char* path);

// Copies the whole bitmap, from the source offset on, to (x, y) of the
// target with SRCCOPY; sizes and offset follow the target's mapping mode.
TKBASE_API void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, int xSrc, int ySrc);

// The region of the bitmap's pixels that are not transparent: a pixel is
// transparent when each of its red, green and blue lies in
// [c, min(255, c + t)] for that component c of `transparent` and t of
// `tolerance`. Always deletes `bitmap`. Null when the region cannot be made
// or the bitmap is over MAX_PICTURE_SIDE a side; an empty region for a
// wholly transparent picture.
TKBASE_API HRGN CreateRegion(HBITMAP bitmap, COLORREF transparent, COLORREF tolerance);

// Replaces `colours` by the pixels (alpha 0) of one stored row, or all rows
// when `row` is -1, and of one column, or all when `column` is -1; rows in
// storage order, columns left to right. On a picture that is not loaded
// ("Picture not found") or a row or column outside it ("Picture wrong
// size") shows a message box and returns 0; otherwise 1.
TKBASE_API unsigned long ImportDibToRGBA(CDib& dib, CListRGBA& colours, unsigned long row,
                                         unsigned long column);

} // namespace TK
