/*
 * Stores a rectangle as its four edges, not as position and size; writers and readers must list
 * the edges in the same order.
 */
#include "tkbase/Rect.h"

#include "tkbase/GeometryRecord.h"

namespace TK {

void CRect::Serialize(std::ostream& out) const
{
    WriteFieldsUL(out, {left, top, right, bottom});
}

void CRect::Serialize(std::istream& in)
{
    ReadFieldsUL(in, {&left, &top, &right, &bottom});
}

void CRect::SerializeUS(std::ostream& out) const
{
    WriteFieldsUS(out, {left, top, right, bottom});
}

void CRect::SerializeUS(std::istream& in)
{
    ReadFieldsUS(in, {&left, &top, &right, &bottom});
}

} // namespace TK
