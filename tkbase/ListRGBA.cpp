#include "tkbase/ListRGBA.h"

#include "tkbase/Serialize.h"

#include <istream>

namespace TK {

namespace {
const unsigned short kListVersion = 1;
}

CListRGBA& CListRGBA::operator=(const CListRGBA& other)
{
    // Inserting a vector's own range into it is undefined: copy first.
    std::vector<CRGBA> copy(other);
    insert(end(), copy.begin(), copy.end());
    return *this;
}

CListRGBA::~CListRGBA() {}

void CListRGBA::Serialize(std::ostream& out) const
{
    // The count has 16 bits: a longer list keeps its first (size mod 65536).
    unsigned short n = static_cast<unsigned short>(size() & 0xFFFF);
    SerializeUS(out, kListVersion);
    SerializeUS(out, n);
    for (unsigned short i = 0; i < n; ++i)
        (*this)[i].Serialize(out);
}

void CListRGBA::Serialize(std::istream& in)
{
    if (SerializeUS(in) != kListVersion)
        return;
    unsigned short n = SerializeUS(in);
    clear();
    for (unsigned short i = 0; i < n && in; ++i) {
        CRGBA colour;
        colour.Serialize(in);
        if (in)
            push_back(colour);
    }
}

} // namespace TK
