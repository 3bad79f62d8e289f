// A rectangle with the layout of Win32 RECT; right and bottom are exclusive.
// The operations named after Win32 functions do what those functions do with
// this rectangle as the first argument.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/Size.h"

#include <iosfwd>

namespace TK {

class TKBASE_API CRect : public tagRECT {
public:
    CRect() { Set(0, 0, 0, 0); }
    CRect(int l, int t, int r, int b) { Set(l, t, r, b); }
    CRect(const RECT& rect) { *this = rect; }
    CRect& operator=(const RECT& rect)
    {
        Set(rect.left, rect.top, rect.right, rect.bottom);
        return *this;
    }
    void Set(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void GetRECT(RECT& rect) const { rect = *this; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }

    BOOL PtInRect(const POINT& point) const { return ::PtInRect(this, point); }
    BOOL SetRectEmpty() { return ::SetRectEmpty(this); }
    int IntersectRect(const RECT& a, const RECT& b) { return ::IntersectRect(this, &a, &b); }
    int UnionRect(const RECT& a, const RECT& b) { return ::UnionRect(this, &a, &b); }
    int SubtractRect(const RECT& a, const RECT& b) { return ::SubtractRect(this, &a, &b); }
    BOOL OffsetRect(int dx, int dy) { return ::OffsetRect(this, dx, dy); }
    BOOL OffsetRect(const POINT& point) { return OffsetRect(point.x, point.y); }
    BOOL OffsetRect(const SIZE& size) { return OffsetRect(size.cx, size.cy); }
    bool operator==(const RECT& rect) const { return ::EqualRect(this, &rect) != 0; }
    bool operator!=(const RECT& rect) const { return !(*this == rect); }

    // Record: left, top, right, bottom as 32 bits each.
    void Serialize(std::ostream& out) const;
    void Serialize(std::istream& in);
    // Record: the low 16 bits of each; read back zero-extended.
    void SerializeUS(std::ostream& out) const;
    void SerializeUS(std::istream& in);
};

} // namespace TK
