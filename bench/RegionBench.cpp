// The window region of a skin picture: built at every start and every
// resize of a skinned window. A 1280 x 800 picture with a magenta border,
// rounded corners and a few holes, as the skinned windows call it.
#include "bench/BenchTimer.h"

#include "tkbase/Bitmap.h"
#include "tkbase/Platform.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const int kWidth = 1280, kHeight = 800;
const COLORREF kMagenta = RGB(255, 0, 255);

bool InEllipse(int x, int y, int cx, int cy, int rx, int ry)
{
    const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// 24-bit bottom-up rows, as LoadImage gives for a skin file.
std::vector<unsigned char> MakePicture(int& stride)
{
    stride = (kWidth * 3 + 3) / 4 * 4;
    std::vector<unsigned char> rows(static_cast<size_t>(stride) * kHeight);
    const int border = 3, radius = 24;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Distance into the nearest corner square decides the rounding.
            const int cx = x < radius ? radius : x >= kWidth - radius ? kWidth - radius - 1 : x;
            const int cy = y < radius ? radius : y >= kHeight - radius ? kHeight - radius - 1 : y;
            const bool outside = x < border || y < border || x >= kWidth - border ||
                                 y >= kHeight - border ||
                                 !InEllipse(x, y, cx, cy, radius, radius);
            const bool hole = InEllipse(x, y, 200, 150, 40, 25) ||
                              InEllipse(x, y, 1000, 600, 60, 60) ||
                              (x >= 500 && x < 780 && y >= 380 && y < 420) ||
                              (x >= 100 && x < 110 && y >= 500 && y < 700);
            const COLORREF c = outside || hole ? kMagenta : RGB(40 + x % 50, 90, 160 + y % 60);
            unsigned char* p = &rows[static_cast<size_t>(kHeight - 1 - y) * stride + x * 3];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return rows;
}

// A fresh DIB section holding the picture: CreateRegion deletes its bitmap.
HBITMAP NewBitmap(const std::vector<unsigned char>& rows)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap)
        std::memcpy(bits, rows.data(), rows.size());
    return bitmap;
}

// Rectangles added by the run rule: maximal runs of opaque pixels per row.
int CountRuns(const std::vector<unsigned char>& rows, int stride)
{
    int runs = 0;
    for (int y = 0; y < kHeight; ++y) {
        bool inRun = false;
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = &rows[static_cast<size_t>(y) * stride + x * 3];
            const bool opaque = !(p[2] == 255 && p[1] == 0 && p[0] == 255);
            runs += opaque && !inRun;
            inRun = opaque;
        }
    }
    return runs;
}

} // namespace

int main()
{
    int stride = 0;
    const std::vector<unsigned char> rows = MakePicture(stride);

    HRGN region = TK::CreateRegion(NewBitmap(rows), kMagenta, RGB(16, 16, 16));
    if (!region)
        return 1;
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<unsigned char> data(size);
    GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
    const DWORD rects = reinterpret_cast<const RGNDATA*>(data.data())->rdh.nCount;
    DeleteObject(region);

    // Only the call is timed; each call needs a fresh bitmap.
    const int calls = 100;
    double total = 0, best = 1e9;
    for (int i = 0; i < calls; ++i) {
        HBITMAP bitmap = NewBitmap(rows);
        const double start = TKBench::Now();
        HRGN r = TK::CreateRegion(bitmap, kMagenta, RGB(16, 16, 16));
        const double ms = (TKBench::Now() - start) * 1000.0;
        DeleteObject(r);
        total += ms;
        best = std::min(best, ms);
    }
    TKBench::Report("CreateRegion 1280 x 800, mean", total / calls, "ms per call");
    TKBench::Report("CreateRegion 1280 x 800, best", best, "ms per call");
    TKBench::Report("Runs added (rectangles before joining)", CountRuns(rows, stride), "");
    TKBench::Report("Region rectangles (GetRegionData)", rects, "");
    return 0;
}
