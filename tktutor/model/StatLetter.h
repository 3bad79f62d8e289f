// The statistics of one character of a text: how often it occurs and at how
// many of its positions an error was made.
#pragma once

#include "tktutor/Export.h"

#include <iosfwd>

namespace TK {

class TKTUTOR_API CStatLetter {
public:
    // Inline, as are the setters below: statistics files hold millions of
    // these records.
    CStatLetter() : m_chLetter(0), m_nNumber(0), m_nErrors(0) {}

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
    void AddStatLetter(wchar_t letter, unsigned short number, unsigned short errors)
    {
        m_chLetter = letter;
        m_nNumber = number;
        m_nErrors = errors;
    }
    void Clear() { AddStatLetter(0, 0, 0); }

    // Record: version (1), letter, number, errors; 16 bits each.
    enum { RECORD_FIELDS = 4 };
    void Serialize(std::ostream& out) const;
    // The record's fields, for lists that move many records at once.
    void GetRecord(unsigned short* fields) const;
    // Takes the fields of a whole record of a version other than 0.
    void SetRecord(const unsigned short* fields)
    {
        AddStatLetter(static_cast<wchar_t>(fields[1]), fields[2], fields[3]);
    }
    // A version of 0 shows the message of WRONG_VERSION and counts as a
    // damaged record (RecordVersionGood). Returns 1, or 0 for a damaged
    // record, which stays zero (tkbase/Serialize.h).
    int Serialize(std::istream& in);

    static const wchar_t WRONG_VERSION[];

private:
    wchar_t m_chLetter;
    unsigned short m_nNumber;
    unsigned short m_nErrors;
};

} // namespace TK
