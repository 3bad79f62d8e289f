// The per-character statistics of a text: one record per distinct
// character, either counting a text's characters (frequency form) or
// counting the errors made at their positions (error form).
#pragma once

#include "tktutor/Export.h"
#include "tktutor/model/RecordStore.h"
#include "tktutor/model/StatLetter.h"

#include <iosfwd>
#include <vector>

namespace TK {

class TKTUTOR_API CStatLetterList {
public:
    CStatLetterList();
    // A list whose records are made in `store` (not owned), which must
    // outlive it; copies of it keep theirs on the heap.
    explicit CStatLetterList(CRecordStore* store);
    CStatLetterList(const CStatLetterList& other);
    virtual ~CStatLetterList();
    // Copies the records; the all number stays.
    CStatLetterList& operator=(const CStatLetterList& other);

    // Frequency form: all number = length of `text`; appends one record per
    // character of `symbols` with its occurrences in `text`, then sorts by
    // number, largest first.
    void AddStatistic(const wchar_t* symbols, const wchar_t* text);
    // Error form: one record per distinct character of `text`, in order of
    // first occurrence, with its occurrences and the positions whose error
    // mark is nonzero. `errors` has an entry per position of `text`. With
    // `onlyMistyped` 1 records without errors are left out; `sortKind` 1
    // sorts by number, 2 by errors, largest first.
    void AddStatistic(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                      unsigned long sortKind);

    // The record's share of the text in percent; 0 out of range or when the
    // all number is 0. The text form is "%.1f" (`out`: 32 units).
    double GetRatioNumber(unsigned long index) const;
    void GetRatioNumber(unsigned long index, wchar_t* out) const;
    // The largest share of any character but the space.
    double GetRatioMax() const;
    unsigned long GetAllNumber() const { return m_nAllNumber; }
    // "%i"; `out` holds NUMBER_TEXT_SIZE units (tkbase/TimeText.h).
    void GetAllNumber(wchar_t* out) const;

    unsigned long GetCount() const { return static_cast<unsigned long>(m_Letters.size()); }
    // The record at `index`, or none out of range.
    CStatLetter* Get(unsigned long index);
    const CStatLetter* Get(unsigned long index) const;

    void Clear();

    // Record: version (1), count, then the character records.
    void Serialize(std::ostream& out) const;
    // Clears first; version 0 reads nothing more. Returns 1, or 0 for a
    // damaged record, whose records read whole are kept (tkbase/Serialize.h).
    int Serialize(std::istream& in);

private:
    CStatLetter* GetStatLetter(wchar_t letter);
    // Occurrences of `letter` in `text` and errors at them, into `record`.
    void FindErrorLetter(CStatLetter& record, const wchar_t* text, const short* errors) const;
    static unsigned short GetNumSymbol(wchar_t letter, const wchar_t* text);
    // Stable sort, largest key first: 1 by number, 2 by errors.
    void Sort(unsigned long kind);

    // Held by value: attempt statistics carry one list per attempt.
    std::vector<CStatLetter, CStoreAllocator<CStatLetter>> m_Letters;
    unsigned short m_nAllNumber; // length of the text of the frequency form
};

} // namespace TK
