// The text type of the system: one owned, always valid, zero-terminated
// UTF-16 buffer. Narrow texts convert from the system's ANSI code page.
#pragma once

#include "tkbase/Export.h"

#include <cstddef>
#include <iosfwd>

namespace TK {

class TKBASE_API CString {
public:
    CString();
    CString(const CString& other);
    // One allocation, where a default string and an assignment take two.
    explicit CString(const wchar_t* text);
    ~CString();

    // A null or empty source gives the empty string. The source may point
    // into this string's own text.
    CString& operator=(const wchar_t* text);
    CString& operator=(const CString& other);
    // Converts from the ANSI code page; a source of more than 8191 bytes is
    // cut to its first 8191 bytes (never inside a character).
    CString& operator=(const char* text);

    bool operator==(const wchar_t* text) const;
    bool operator==(const CString& other) const;
    bool operator!=(const wchar_t* text) const { return !(*this == text); }
    bool operator!=(const CString& other) const { return !(*this == other); }

    // Units before the terminating 0, counted on each call.
    unsigned int GetLength() const;
    bool IsEmpty() const { return m_pText[0] == 0; }
    void Empty();

    // Pointers to the unit at `index` (no bounds check); callers of Data may
    // change units in place but never beyond the terminating 0.
    const wchar_t* GetW(unsigned int index = 0) const { return m_pText + index; }
    wchar_t* Data(unsigned int index = 0) { return m_pText + index; }

    // Record: count n (16 bits), then n units of 16 bits; no terminator.
    // A text of 65536 units or more keeps only its first (length mod 65536)
    // units.
    void Serialize(std::ostream& out) const;
    // A truncated record gives the units read so far and leaves the stream
    // failed; room is made only for the units the stream still holds.
    void Serialize(std::istream& in);

private:
    // Releases the buffer; for n > 0 allocates an uninitialised one of
    // 2n + 2 units and returns true, for 0 becomes empty and returns false.
    bool New(size_t n);
    void Init();
    void Free();
    // Copies n units that do not lie in this string's buffer.
    void Assign(const wchar_t* text, size_t n);
    bool PointsIntoText(const wchar_t* text) const;

    wchar_t* m_pText; // owned, never null after construction
};


} // namespace TK
