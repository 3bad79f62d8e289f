#include "tkbase/Bitmap.h"

#include "tkbase/MsgBox.h"
#include "tkbase/PictureFile.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace TK {

namespace {

const unsigned long kAll = static_cast<unsigned long>(-1);
// Rectangles per ExtCreateRegion call.
const DWORD kRegionBatch = 2000;
// Bytes of pixel rows that CreateRegion reads at a time.
const size_t kBandBytes = 64 * 1024;

// Owns a memory device context.
class CMemoryDC {
public:
    explicit CMemoryDC(HDC compatible) : m_hDC(CreateCompatibleDC(compatible)) {}
    ~CMemoryDC()
    {
        if (m_hDC)
            DeleteDC(m_hDC);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HDC m_hDC;
};

// Keeps an object selected into a device context while it lives.
class CSelection {
public:
    CSelection(HDC dc, HGDIOBJ object) : m_hDC(dc), m_hOld(SelectObject(dc, object)) {}
    ~CSelection()
    {
        if (m_hOld)
            SelectObject(m_hDC, m_hOld);
    }
    CSelection(const CSelection&) = delete;
    CSelection& operator=(const CSelection&) = delete;
    bool IsSelected() const { return m_hOld != nullptr; }

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// Owns a GDI object (a bitmap or region) unless released.
class CGdiObject {
public:
    explicit CGdiObject(HGDIOBJ object = nullptr) : m_hObject(object) {}
    ~CGdiObject()
    {
        if (m_hObject)
            DeleteObject(m_hObject);
    }
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    HGDIOBJ Get() const { return m_hObject; }
    void Reset(HGDIOBJ object)
    {
        if (m_hObject)
            DeleteObject(m_hObject);
        m_hObject = object;
    }
    HGDIOBJ Release()
    {
        HGDIOBJ object = m_hObject;
        m_hObject = nullptr;
        return object;
    }

private:
    HGDIOBJ m_hObject;
};

// The layout of RGNDATA with room for one batch of rectangles.
struct RegionBatch {
    RGNDATAHEADER header;
    RECT rects[kRegionBatch];
};

// Collects the rectangles of CreateRegion and joins them into one region,
// one batch at a time.
class CRegionBuilder {
public:
    CRegionBuilder() : m_pBatch(new (std::nothrow) RegionBatch)
    {
        if (m_pBatch)
            Reset();
    }
    bool IsReady() const { return m_pBatch != nullptr; }

    void Add(LONG left, LONG top, LONG right, LONG bottom)
    {
        RECT& bound = m_pBatch->header.rcBound;
        DWORD& n = m_pBatch->header.nCount;
        m_pBatch->rects[n++] = RECT{left, top, right, bottom};
        bound.left = std::min(bound.left, left);
        bound.top = std::min(bound.top, top);
        bound.right = std::max(bound.right, right);
        bound.bottom = std::max(bound.bottom, bottom);
        if (n == kRegionBatch)
            Flush();
    }

    // Joins the rectangles collected so far into the result; false when a
    // region cannot be made.
    bool Flush()
    {
        RGNDATAHEADER& header = m_pBatch->header;
        if (header.nCount == 0) {
            if (m_Result.Get())
                return true;
            header.rcBound = RECT{0, 0, 0, 0};
        }
        header.nRgnSize = header.nCount * sizeof(RECT);
        HRGN part = ExtCreateRegion(nullptr, sizeof(RGNDATAHEADER) + header.nRgnSize,
                                    reinterpret_cast<const RGNDATA*>(m_pBatch.get()));
        Reset();
        if (!part) {
            m_bFailed = true;
            return false;
        }
        if (!m_Result.Get()) {
            m_Result.Reset(part);
            return true;
        }
        CombineRgn(static_cast<HRGN>(m_Result.Get()), static_cast<HRGN>(m_Result.Get()), part,
                   RGN_OR);
        DeleteObject(part);
        return true;
    }

    HRGN Finish()
    {
        if (!Flush() || m_bFailed)
            return nullptr;
        return static_cast<HRGN>(m_Result.Release());
    }

private:
    void Reset()
    {
        RGNDATAHEADER& header = m_pBatch->header;
        header.dwSize = sizeof(RGNDATAHEADER);
        header.iType = RDH_RECTANGLES;
        header.nCount = 0;
        header.nRgnSize = 0;
        header.rcBound = RECT{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    }

    std::unique_ptr<RegionBatch> m_pBatch;
    CGdiObject m_Result;
    bool m_bFailed = false;
};

// The transparent colour range of CreateRegion, tested per component as
// value - low <= span (unsigned).
class CTransparentRange {
public:
    CTransparentRange(COLORREF transparent, COLORREF tolerance)
        : m_nLowR(GetRValue(transparent)), m_nLowG(GetGValue(transparent)),
          m_nLowB(GetBValue(transparent)),
          m_nSpanR(std::min(255u, m_nLowR + GetRValue(tolerance)) - m_nLowR),
          m_nSpanG(std::min(255u, m_nLowG + GetGValue(tolerance)) - m_nLowG),
          m_nSpanB(std::min(255u, m_nLowB + GetBValue(tolerance)) - m_nLowB)
    {
    }
    bool Contains(const unsigned char* bgr) const
    {
        return bgr[2] - m_nLowR <= m_nSpanR && bgr[1] - m_nLowG <= m_nSpanG &&
               bgr[0] - m_nLowB <= m_nSpanB;
    }

private:
    unsigned m_nLowR, m_nLowG, m_nLowB;
    unsigned m_nSpanR, m_nSpanG, m_nSpanB;
};

// One rectangle (x0, y, x1, y + 1) per maximal run [x0, x1) of pixels that
// are not transparent in one 24-bit row.
void AddRuns(const unsigned char* row, LONG width, LONG y, const CTransparentRange& range,
             CRegionBuilder& builder)
{
    LONG x = 0;
    while (x < width) {
        while (x < width && range.Contains(row + 3 * x))
            ++x;
        const LONG start = x;
        while (x < width && !range.Contains(row + 3 * x))
            ++x;
        if (x > start)
            builder.Add(start, y, x, y + 1);
    }
}

} // namespace

HBITMAP GetBITMAPW(const wchar_t* path)
{
    // The system loader trusts the file's sizes and offsets: it only gets
    // files whose every part was checked to lie inside them.
    if (!IsSoundBmpFile(path))
        return nullptr;
    return static_cast<HBITMAP>(
        LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

HBITMAP GetBITMAPA(const char* path)
{
    if (!path)
        return nullptr;
    const int size = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (size <= 0)
        return nullptr;
    std::vector<wchar_t> wide(static_cast<size_t>(size));
    if (MultiByteToWideChar(CP_ACP, 0, path, -1, wide.data(), size) != size)
        return nullptr;
    return GetBITMAPW(wide.data());
}

void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, int xSrc, int ySrc)
{
    BITMAP info = {};
    if (!target || !bitmap || !GetObjectW(bitmap, sizeof(info), &info))
        return;
    CMemoryDC memory(target);
    if (!memory.Get())
        return;
    CSelection selection(memory.Get(), bitmap);
    if (!selection.IsSelected())
        return;
    SetMapMode(memory.Get(), GetMapMode(target));
    POINT size = {info.bmWidth, info.bmHeight};
    DPtoLP(target, &size, 1);
    POINT origin = {xSrc, ySrc};
    DPtoLP(memory.Get(), &origin, 1);
    BitBlt(target, x, y, size.x, size.y, memory.Get(), origin.x, origin.y, SRCCOPY);
}

HRGN CreateRegion(HBITMAP bitmap, COLORREF transparent, COLORREF tolerance)
{
    CGdiObject source(bitmap); // deleted on every way out
    BITMAP info = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info))
        return nullptr;
    const LONG width = info.bmWidth, height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    CMemoryDC memory(nullptr);
    // Larger pictures come from no file we accept; scanning them would take
    // minutes.
    if (!memory.Get() || width <= 0 || height <= 0 ||
        static_cast<unsigned long>(width) > MAX_PICTURE_SIDE ||
        static_cast<unsigned long>(height) > MAX_PICTURE_SIDE)
        return nullptr;

    // The pixels come as 24-bit bottom-up rows (the skin files' own form, so
    // usually without conversion), a band of rows at a time: a small buffer
    // used again and again is much cheaper than one fresh copy of the whole
    // picture.
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const LONG bandRows = static_cast<LONG>(std::max<size_t>(1, kBandBytes / stride));
    std::vector<unsigned char> band;
    try {
        band.resize(stride * std::min(bandRows, height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }

    const CTransparentRange range(transparent, tolerance);
    CRegionBuilder builder;
    if (!builder.IsReady())
        return nullptr;
    for (LONG top = 0; top < height; top += bandRows) {
        const LONG rows = std::min(bandRows, height - top);
        // Scan lines count from the bottom: this band's lowest row first.
        if (GetDIBits(memory.Get(), bitmap, static_cast<UINT>(height - top - rows),
                      static_cast<UINT>(rows), band.data(), &format, DIB_RGB_COLORS) != rows)
            return nullptr;
        for (LONG y = top; y < top + rows; ++y)
            AddRuns(band.data() + (top + rows - 1 - y) * stride, width, y, range, builder);
    }
    return builder.Finish();
}

unsigned long ImportDibToRGBA(CDib& dib, CListRGBA& colours, unsigned long row,
                              unsigned long column)
{
    colours.clear();
    unsigned char red = 0, green = 0, blue = 0;
    // A picture that is not there is reported even when no pixel would be
    // visited (all columns of an empty picture).
    if (dib.GetColour(0, 0, red, green, blue) == 1) {
        MsgBox(nullptr, L"Picture not found", L"", MB_OK);
        return 0;
    }
    const CSize size = dib.GetSize();
    const unsigned long firstRow = row == kAll ? 0 : row;
    const unsigned long endRow = row == kAll ? static_cast<unsigned long>(size.cy) : row + 1;
    const unsigned long firstColumn = column == kAll ? 0 : column;
    const unsigned long endColumn =
        column == kAll ? static_cast<unsigned long>(size.cx) : column + 1;
    for (unsigned long r = firstRow; r < endRow; ++r) {
        for (unsigned long c = firstColumn; c < endColumn; ++c) {
            const unsigned long result = dib.GetColour(r, c, red, green, blue);
            if (result != 0) {
                MsgBox(nullptr, result == 1 ? L"Picture not found" : L"Picture wrong size", L"",
                       MB_OK);
                return 0;
            }
            colours.push_back(CRGBA(red, green, blue, 0));
        }
    }
    return 1;
}

} // namespace TK
