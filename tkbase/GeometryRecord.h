// The records of the geometry types: a row of signed 32-bit fields written
// as UL (two's complement) or as the low 16 bits (US, read back
// zero-extended). Used inside tkbase only.
#pragma once

#include "tkbase/Platform.h"

#include <initializer_list>
#include <iosfwd>

namespace TK {

void WriteFieldsUL(std::ostream& out, std::initializer_list<LONG> fields);
void ReadFieldsUL(std::istream& in, std::initializer_list<LONG*> fields);
void WriteFieldsUS(std::ostream& out, std::initializer_list<LONG> fields);
void ReadFieldsUS(std::istream& in, std::initializer_list<LONG*> fields);

} // namespace TK
