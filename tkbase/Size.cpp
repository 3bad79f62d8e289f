/*
 * Saves and loads a size as two fields; writer and reader must both keep cx before cy.
 */
#include "tkbase/Size.h"

#include "tkbase/GeometryRecord.h"

namespace TK {

void CSize::Serialize(std::ostream& out) const { WriteFieldsUL(out, {cx, cy}); }
void CSize::Serialize(std::istream& in) { ReadFieldsUL(in, {&cx, &cy}); }
void CSize::SerializeUS(std::ostream& out) const { WriteFieldsUS(out, {cx, cy}); }
void CSize::SerializeUS(std::istream& in) { ReadFieldsUS(in, {&cx, &cy}); }

} // namespace TK
