// The attempts of one keyboard layout: the finished ones, the attempt in
// progress (the current lap) with its timing, the user's place in the
// lesson libraries and the error marks of the lesson being typed.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tktutor/model/Lap.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace TK {

class TKTUTOR_API CLapList {
public:
    CLapList();
    virtual ~CLapList();
    CLapList(const CLapList&) = delete;
    CLapList& operator=(const CLapList&) = delete;

    // The current lap: StartLap creates it when there is none and starts the
    // clock; PauseLap(nonzero) stops the clock, PauseLap(0) restarts it;
    // SetCurTime brings its total time up to date; EndLap makes it a
    // finished attempt and starts a fresh one; ResetLap drops it;
    // ResetStatisticLap clears it. Times are whole seconds.
    int StartLap();
    void PauseLap(int pause);
    void SetCurTime();
    SYSTEMTIME GetCurTotalTime() const;
    void EndLap();
    void ResetLap();
    void ResetStatisticLap();
    // Removes and destroys a finished attempt; 0 when `index` is out of range.
    // The memory of an attempt read from a file goes back at the next read
    // or Clear.
    int DeleteLap(unsigned long index);
    CLap* GetCurLap() { return m_pCurLap.get(); }

    // Counters of the current lap; nothing happens without one.
    void AddGoodChar();
    void AddBadChar();
    void AddGoodWord();
    void AddBadWord();
    void AddStatLetter(const wchar_t* text, const short* errors, unsigned long onlyMistyped,
                       unsigned long sortKind);
    unsigned short GetCurGoodChar() const;
    unsigned short GetCurBadChar() const;
    unsigned short GetCurSpeedCPM() const;

    // Finished attempts, oldest first; none out of range.
    unsigned long GetCount() const { return static_cast<unsigned long>(m_Laps.size()); }
    CLap* Get(unsigned long index);
    CStatLetterList* GetpStatLetter(unsigned long index);

    // The user's place: which library (course), which lesson, which character.
    void SetLessonID(unsigned long id) { m_nLessonID = id; }
    unsigned long GetLessonID() const { return m_nLessonID; }
    void SetCourseID(unsigned long id) { m_nCourseID = id; }
    unsigned long GetCourseID() const { return m_nCourseID; }
    void SetLetterIndex(unsigned long index) { m_nLetterIndex = index; }
    unsigned long GetLetterIndex() const { return m_nLetterIndex; }
    // Adds one to the letter index and returns it.
    unsigned long GetLetterIndexNext() { return ++m_nLetterIndex; }
    void SetSelectLesson(unsigned long id) { m_nSelectLesson = id; }
    unsigned long GetSelectLesson() const { return m_nSelectLesson; }
    void SetKLID(const wchar_t* klid) { m_KLID = klid; }
    const wchar_t* GetKLID() const { return m_KLID.GetW(); }

    // Error marks: one entry per position of the lesson text. NewStatError
    // keeps an array of exactly `count` entries, else makes one of zeros;
    // a count outside 1..65535 changes nothing and gives none.
    short* NewStatError(int count);
    // Entry `index` = `value`; nothing happens outside the array.
    void AddStatError(int index, short value);
    short* GetpStatError() { return m_StatError.empty() ? nullptr : m_StatError.data(); }
    unsigned long GetSizeStatError() const
    {
        return static_cast<unsigned long>(m_StatError.size());
    }
    void ClearStatError() { m_StatError.clear(); }

    // Initial values: lesson 1 of course 0, letter index 0, lesson 1
    // selected, no current lap, no error marks, clock stopped, KLID of the
    // active layout. Clear also destroys the finished attempts.
    void Init();
    void Clear();

    // Record: version (7), count N, N attempts, the current lap's time
    // before its last pause (16 bits), the current lap (an empty attempt
    // when there is none), lesson ID, letter index, selected lesson, KLID,
    // count M and M error marks, course ID. At most the newest 65535
    // attempts are written.
    void Serialize(std::ostream& out) const;
    // Clears first and reads versions 1 to 7 field by field. Returns 1, or 0
    // for a damaged record: the attempts read whole are kept
    // (tkbase/Serialize.h). A list read from a file is paused.
    int Serialize(std::istream& in);

protected:
    // A new cleared current lap.
    CLap* NewLap();
    void ClearCurrentLap() { m_pCurLap.reset(); }
    // Seconds of the clock (_time64); tests supply their own.
    virtual __int64 GetTime() const;

private:
    // Finished attempts are made on the heap, or in m_Store when read from a
    // file; the deleter knows which.
    struct LapDelete {
        bool m_bStored;
        void operator()(CLap* lap) const;
    };
    typedef std::unique_ptr<CLap, LapDelete> LapOwner;

    CRecordStore m_Store; // before m_Laps: it outlives the attempts in it
    std::vector<LapOwner> m_Laps;
    std::unique_ptr<CLap> m_pCurLap;
    unsigned long m_nLessonID;
    unsigned long m_nCourseID;
    unsigned long m_nLetterIndex;
    __int64 m_nStartTime; // clock when timing last started; 0 while paused
    __int64 m_nAllTime;   // seconds of the current lap before its last pause
    unsigned long m_nSelectLesson;
    CString m_KLID;
    std::vector<short> m_StatError;
};

// The KLID of an old record: a number whose decimal digits are the KLID
// (409 for "00000409"), into a CString.
TKTUTOR_API void KlidFromOldForm(unsigned short number, CString& klid);

} // namespace TK
