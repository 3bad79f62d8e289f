// A list of colours (the colour schemes of keyboards and views): a growable
// array of CRGBA, used directly, with a versioned record.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/RGBA.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKBASE_API CListRGBA : public std::vector<CRGBA> {
public:
    CListRGBA() {}
    CListRGBA(const CListRGBA& other) : std::vector<CRGBA>(other) {}
    // Appends a copy of each of the other list's colours; this list is not
    // emptied first.
    CListRGBA& operator=(const CListRGBA& other);
    virtual ~CListRGBA();

    // Record: version (16 bits, 1), count n (16 bits), n colour records.
    virtual void Serialize(std::ostream& out) const;
    // Another version is not read further and leaves the list as it was.
    virtual void Serialize(std::istream& in);
};

} // namespace TK
