// A position with the layout of Win32 POINT.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"
#include "tkbase/Size.h"

#include <iosfwd>

namespace TK {

class TKBASE_API CPoint : public tagPOINT {
public:
    CPoint() { x = 0; y = 0; }
    CPoint(int xPos, int yPos) { x = xPos; y = yPos; }
    CPoint(const POINT& point) { x = point.x; y = point.y; }
    CPoint(const SIZE& size) { x = size.cx; y = size.cy; }
    // The packing of mouse messages: low 16 bits x, high 16 bits y, each
    // sign-extended.
    CPoint(DWORD packed)
    {
        x = static_cast<short>(LOWORD(packed));
        y = static_cast<short>(HIWORD(packed));
    }

    void Offset(int dx, int dy) { x += dx; y += dy; }
    void Offset(const POINT& point) { Offset(point.x, point.y); }
    void Offset(const SIZE& size) { Offset(size.cx, size.cy); }
    void operator+=(const POINT& point) { Offset(point); }
    void operator+=(const SIZE& size) { Offset(size); }
    void operator-=(const POINT& point) { Offset(-point.x, -point.y); }
    void operator-=(const SIZE& size) { Offset(-size.cx, -size.cy); }
    bool operator==(const POINT& point) const { return x == point.x && y == point.y; }
    bool operator!=(const POINT& point) const { return !(*this == point); }

    CPoint operator+(const SIZE& size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(const SIZE& size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(const POINT& point) const { return CPoint(x + point.x, y + point.y); }
    CSize operator-(const POINT& point) const { return CSize(x - point.x, y - point.y); }
    CPoint operator-() const { return CPoint(-x, -y); }

    // Record: x, y as 32 bits each (two's complement).
    void Serialize(std::ostream& out) const;
    void Serialize(std::istream& in);
    // Record: the low 16 bits of x and y; read back zero-extended, so only
    // 0-65535 survive (-1 comes back as 65535).
    void SerializeUS(std::ostream& out) const;
    void SerializeUS(std::istream& in);
};

inline CPoint CSize::operator+(const POINT& point) const
{
    return CPoint(cx + point.x, cy + point.y);
}

inline CPoint CSize::operator-(const POINT& point) const
{
    return CPoint(cx - point.x, cy - point.y);
}

} // namespace TK
