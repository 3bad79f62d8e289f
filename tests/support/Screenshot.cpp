/*
 * Captures the whole screen into one array of COLORREF values that Pixel and Count read. Take
 * picks the source: under Wine an xwd dump written to a temporary folder and decoded by ParseXwd,
 * otherwise a copy of the screen's device context. Both ways store rows top to bottom without
 * padding, so the position of a pixel is y * width + x.
 */
#include "tests/support/Screenshot.h"

#include "tests/support/GuiTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnixCommand.h"

#include <cstdlib>

namespace TKTest {

namespace {

unsigned long Card32(const std::string& bytes, size_t at)
{
    // Most significant byte first: 00 00 01 02 gives 258.
    unsigned long v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The position of the lowest set bit, and the mask shifted down by it.
int Shift(unsigned long mask)
{
    // 0x00FF0000 gives 16. A zero mask gives 0, since the loop would otherwise not end.
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

} // namespace

bool CScreenshot::Take()
{
    // Pumped on both sides of the wait: first so that pending paints are done, then so that work
    // falling due during the wait is handled before the capture.
    PumpMessages();
    Sleep(60);
    PumpMessages();
    return IsRunningUnderWine() ? TakeWithXwd() : TakeFromScreenDC();
}

bool CScreenshot::TakeWithXwd()
{
    CTempDir folder;
    const std::wstring file = folder.File(L"screen.xwd");
    const std::string host = HostPath(file);
    if (host.empty() || RunUnixCommand({"xwd", "-root", "-silent", "-out", host}) != 0)
        return false;
    // The folder and its file go when this function returns, so the bytes are read before that. An
    // unreadable file comes back empty and fails the size check in ParseXwd.
    return ParseXwd(ReadFileBytes(file));
}

bool CScreenshot::ParseXwd(const std::string& bytes)
{
    // The header: 25 big-endian 32-bit fields, then the window name.
    enum { HEADER_SIZE, VERSION, FORMAT, DEPTH, WIDTH, HEIGHT, XOFFSET, BYTE_ORDER, UNIT,
           BIT_ORDER, PAD, BITS_PER_PIXEL, BYTES_PER_LINE, VISUAL, RED_MASK, GREEN_MASK,
           BLUE_MASK, BITS_PER_RGB, COLORMAP_ENTRIES, NCOLORS, FIELD_COUNT = 25 };
    if (bytes.size() < FIELD_COUNT * 4)
        return false;
    auto field = [&](int n) { return Card32(bytes, static_cast<size_t>(n) * 4); };
    const unsigned long bpp = field(BITS_PER_PIXEL);
    // Only version 7 of the format with ZPixmap data (2) is decoded. The members are set after all
    // checks, so a rejected file leaves the earlier image in place.
    if (field(VERSION) != 7 || field(FORMAT) != 2 || (bpp != 24 && bpp != 32))
        return false;
    const unsigned long width = field(WIDTH), height = field(HEIGHT);
    const unsigned long stride = field(BYTES_PER_LINE);
    // The header size includes the window name, and 12 bytes follow for each colour entry: a
    // header of 112 with 256 colours puts the pixels at 3184.
    const size_t pixels = field(HEADER_SIZE) + field(NCOLORS) * 12;
    // Rows may be padded: 5 pixels of 24 bits need 15 bytes but can have a stride of 16.
    if (stride < width * bpp / 8 || bytes.size() < pixels + stride * height)
        return false;
    const unsigned long masks[3] = {field(RED_MASK), field(GREEN_MASK), field(BLUE_MASK)};
    const bool msbFirst = field(BYTE_ORDER) != 0;
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    m_Pixels.assign(width * height, 0);
    for (unsigned long y = 0; y < height; ++y)
        for (unsigned long x = 0; x < width; ++x) {
            const size_t at = pixels + y * stride + x * (bpp / 8);
            unsigned long value = 0;
            for (unsigned long b = 0; b < bpp / 8; ++b) {
                const unsigned long byte = static_cast<unsigned char>(bytes[at + b]);
                // Least significant byte first, 33 22 11 00 becomes 0x00112233; a red mask of
                // 0x00FF0000 then yields 0x11.
                value |= msbFirst ? byte << (8 * (bpp / 8 - 1 - b)) : byte << (8 * b);
            }
            unsigned char rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = static_cast<unsigned char>((value & masks[c]) >> Shift(masks[c]));
            m_Pixels[y * width + x] = RGB(rgb[0], rgb[1], rgb[2]);
        }
    return true;
}

bool CScreenshot::TakeFromScreenDC()
{
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height asks for a top-down bitmap, so the first row in memory is the top of the
    // screen.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (bitmap && memory) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        ok = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != 0;
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(memory, old);
        const unsigned char* p = static_cast<const unsigned char*>(bits);
        m_nWidth = width;
        m_nHeight = height;
        m_Pixels.resize(static_cast<size_t>(width) * height);
        // The bitmap stores blue, green, red and an unused byte, so red is at offset 2. Its memory
        // goes with the bitmap, hence the copy before DeleteObject.
        for (size_t i = 0; i < m_Pixels.size(); ++i)
            m_Pixels[i] = RGB(p[i * 4 + 2], p[i * 4 + 1], p[i * 4]);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

COLORREF CScreenshot::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return CLR_INVALID;
    return m_Pixels[static_cast<size_t>(y) * m_nWidth + x];
}

int CScreenshot::Count(const RECT& area, COLORREF colour, int tolerance) const
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = Pixel(x, y);
            // CLR_INVALID has to be ruled out first, because its colour bytes read as white. Parts
            // of the area outside the image thus count nothing.
            if (c != CLR_INVALID && std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
                std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
                std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance)
                ++count;
        }
    return count;
}

} // namespace TKTest
