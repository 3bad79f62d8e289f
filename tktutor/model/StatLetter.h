// The statistics of one character of a text: how often it occurs and at how
// many of its positions an error was made.
#pragma once

#include "tktutor/Export.h"

#include <iosfwd>

namespace TK {

class TKTUTOR_API CStatLetter {
public:
    CStatLetter();

    wchar_t GetLetter() const { return m_chLetter; }
    // The letter as a one-character text (`out` holds 2 units).
    void GetLetter(wchar_t* out) const;
    unsigned short GetNumber() const { return m_nNumber; }
    unsigned short GetError() const { return m_nErrors; }
    // The values in decimal; `out` holds NUMBER_TEXT_SIZE units (tkbase/TimeText.h).
    void GetNumber(wchar_t* out) const;
    void GetError(wchar_t* out) const;
    // Errors in percent of the occurrences, truncated; 0 without occurrences.
    int GetErrorRatio() const;
    void GetErrorRatio(wchar_t* out) const;
    int IsSpace() const { return m_chLetter == L' ' ? 1 : 0; }

    void SetLetter(wchar_t letter) { m_chLetter = letter; }
    void SetNumber(unsigned short number) { m_nNumber = number; }
    void IncNum() { ++m_nNumber; }
    void IncErrors() { ++m_nErrors; }
    void AddStatLetter(wchar_t letter, unsigned short number, unsigned short errors);
    void Clear();

    // Record: version (1), letter, number, errors; 16 bits each.
    void Serialize(std::ostream& out) const;
    // A version of 0 shows "Wrong version file: *.usr" and counts as a
    // damaged record (RecordVersionGood). Returns 1, or 0 for a damaged
    // record, which stays zero (tkbase/Serialize.h).
    int Serialize(std::istream& in);

private:
    wchar_t m_chLetter;
    unsigned short m_nNumber;
    unsigned short m_nErrors;
};

} // namespace TK
