/*
 * Stores a point as x then y in either width; writer and reader must keep that same field order.
 */
#include "tkbase/Point.h"

#include "tkbase/GeometryRecord.h"

namespace TK {

void CPoint::Serialize(std::ostream& out) const { WriteFieldsUL(out, {x, y}); }
void CPoint::Serialize(std::istream& in) { ReadFieldsUL(in, {&x, &y}); }
void CPoint::SerializeUS(std::ostream& out) const { WriteFieldsUS(out, {x, y}); }
void CPoint::SerializeUS(std::istream& in) { ReadFieldsUS(in, {&x, &y}); }

} // namespace TK
