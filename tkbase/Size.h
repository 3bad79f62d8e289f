// A width and height with the layout of Win32 SIZE.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

#include <iosfwd>

namespace TK {

class CPoint;

class TKBASE_API CSize : public tagSIZE {
public:
    CSize() { cx = 0; cy = 0; }
    CSize(int width, int height) { cx = width; cy = height; }
    CSize(const SIZE& size) { cx = size.cx; cy = size.cy; }
    CSize(const POINT& point) { cx = point.x; cy = point.y; }
    // Low 16 bits cx, high 16 bits cy, each sign-extended.
    CSize(DWORD packed)
    {
        cx = static_cast<short>(LOWORD(packed));
        cy = static_cast<short>(HIWORD(packed));
    }

    void operator+=(const SIZE& size) { cx += size.cx; cy += size.cy; }
    void operator-=(const SIZE& size) { cx -= size.cx; cy -= size.cy; }
    bool operator==(const SIZE& size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(const SIZE& size) const { return !(*this == size); }
    CSize operator+(const SIZE& size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(const SIZE& size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    // (cx + x, cy + y) and (cx - x, cy - y).
    CPoint operator+(const POINT& point) const;
    CPoint operator-(const POINT& point) const;

    // Record: cx, cy as 32 bits each.
    void Serialize(std::ostream& out) const;
    void Serialize(std::istream& in);
    // Record: the low 16 bits of cx and cy; read back zero-extended.
    void SerializeUS(std::ostream& out) const;
    void SerializeUS(std::istream& in);
};

} // namespace TK

// CPoint and CSize give each other as results; each header completes the
// other, whichever is included first.
#include "tkbase/Point.h"
