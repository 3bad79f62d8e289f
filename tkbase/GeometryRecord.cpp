/*
 * Writes and reads rows of LONG fields back to back, with no count or tag between them, so a
 * reader must name the same fields in the same order and width as the writer.
 */
#include "tkbase/GeometryRecord.h"

#include "tkbase/Serialize.h"

namespace TK {

void WriteFieldsUL(std::ostream& out, std::initializer_list<LONG> fields)
{
    for (LONG v : fields)
        SerializeUL(out, static_cast<unsigned long>(v));
}

void ReadFieldsUL(std::istream& in, std::initializer_list<LONG*> fields)
{
    for (LONG* v : fields)
        *v = static_cast<LONG>(SerializeUL(in));
}

void WriteFieldsUS(std::ostream& out, std::initializer_list<LONG> fields)
{
    for (LONG v : fields)
        SerializeUS(out, static_cast<unsigned short>(v));
}

void ReadFieldsUS(std::istream& in, std::initializer_list<LONG*> fields)
{
    // A -1 comes back as 65535.
    for (LONG* v : fields)
        *v = SerializeUS(in);
}

} // namespace TK
