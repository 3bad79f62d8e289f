// One attempt at a lesson: its date, duration, counts of right and wrong
// characters and words, and its letter statistics.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/model/StatLetterList.h"

#include <iosfwd>

namespace TK {

enum { DATE_TEXT_SIZE = 20 }; // units GetDate may write, its 0 included

class TKTUTOR_API CLap {
public:
    CLap();
    // An attempt whose letter records are made in `store` (not owned), which
    // must outlive it; copies of it keep theirs on the heap.
    explicit CLap(CRecordStore* store);

    // Counters of 16 bits; they wrap.
    void AddGoodChar() { ++m_nGoodChar; }
    void AddBadChar() { ++m_nBadChar; }
    void AddGoodWord() { ++m_nGoodWord; }
    void AddBadWord() { ++m_nBadWord; }

    // Keeps the low 16 bits of the seconds.
    void SetTotalTime(__int64 seconds) { m_nTotalTime = static_cast<unsigned short>(seconds); }
    unsigned short GetTotalTimeSec() const { return m_nTotalTime; }
    // Minutes in wMinute (not folded into hours), seconds in wSecond.
    SYSTEMTIME GetTotalTime() const;

    // The date becomes the current UTC time.
    void SetDate();
    const SYSTEMTIME& GetDateTime() const { return m_Date; }
    // "07/30/08": month, day, year - 2000; `out` holds DATE_TEXT_SIZE units.
    void GetDate(wchar_t* out) const;

    unsigned short GetGoodChar() const { return m_nGoodChar; }
    unsigned short GetErrorChar() const { return m_nBadChar; }
    unsigned short GetGoodWord() const { return m_nGoodWord; }
    unsigned short GetBadWord() const { return m_nBadWord; }
    unsigned short GetFreak() const { return m_nFreak; }
    void SetFreak(unsigned short freak) { m_nFreak = freak; }

    // Characters and words per minute, truncated; 0 for an attempt of 0 s.
    unsigned short GetSpeedCPM() const;
    unsigned short GetSpeedWPM() const;
    // 100 - bad x 100 / good (in whole percent); 0 without good characters
    // or with more bad than good ones.
    unsigned short GetAccuracy() const;

    CStatLetterList* GetpStatLetter() { return &m_StatLetter; }
    // The error form of the letter statistics (CStatLetterList::AddStatistic).
    void AddStatLetter(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                       unsigned long sortKind);

    void Clear();

    // Record: version (2), good and bad characters, good and bad words,
    // total time, freak, year, month, day (16 bits each), then the letter
    // statistics. Hour, minute and second are not stored.
    void Serialize(std::ostream& out) const;
    // Clears first; fields that an older version lacks stay cleared. Returns
    // 1, or 0 for a damaged record (tkbase/Serialize.h).
    int Serialize(std::istream& in);

private:
    unsigned short PerMinute(unsigned short count) const;

    unsigned short m_nGoodChar;
    unsigned short m_nBadChar;
    unsigned short m_nGoodWord;
    unsigned short m_nBadWord;
    unsigned short m_nTotalTime; // seconds
    unsigned short m_nFreak;
    SYSTEMTIME m_Date;           // UTC
    CStatLetterList m_StatLetter;
};

} // namespace TK
