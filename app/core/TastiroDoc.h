// The current user's document: header, attempt statistics of every keyboard
// layout, options, window placement, and the two lesson libraries of the
// current layout. It answers the typing engine's questions about the
// current lesson and character, always through the current layout list.
#pragma once

#include "app/core/HeaderDoc.h"
#include "app/core/Options.h"
#include "app/core/WinPos.h"

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/model/LapListLang.h"
#include "tktutor/model/LessonList.h"

namespace TK {
class CIniTable;
}

class CTastiroDoc {
public:
    // Default options, statistics with one list for the active layout; the
    // Guest header unless `header` is given.
    explicit CTastiroDoc(const CHeaderDoc* header = nullptr);
    virtual ~CTastiroDoc();
    CTastiroDoc(const CTastiroDoc&) = delete;
    CTastiroDoc& operator=(const CTastiroDoc&) = delete;

    // Reset, then the statistics file (header and statistics), then the
    // options and placement files when given. Missing files are no error.
    // 0 when the statistics file exists but its header is refused or its
    // old (version 1) body is damaged. A statistics file not read
    // completely is remembered (GetDamagedFile) until it is kept aside.
    virtual int Load(const wchar_t* sta, const wchar_t* opt, const wchar_t* pla);
    // Writes the three files crash-safely, in this order, stopping at the
    // first that cannot be written; 1 when all three were. A remembered
    // damaged statistics file is first copied beside itself (its name +
    // ".damaged") and the user is told where; when that copy cannot be
    // made nothing is written.
    virtual int Save(const wchar_t* sta, const wchar_t* opt, const wchar_t* pla);

    // Options to their defaults, statistics emptied with one list for the
    // active layout. Header and placement stay.
    void Reset();
    void SetHeader(const CHeaderDoc& header) { m_Header = header; }

    CHeaderDoc* GetHeader() { return &m_Header; }
    COptions* GetOptions() { return &m_Options; }
    CWinPos* GetWinPos() { return &m_WinPos; }
    TK::CLapListLang* GetStatistics() { return &m_Statistics; }
    TK::CLessonList* GetStandardLessons() { return &m_StandardLessons; }
    TK::CLessonList* GetUserLessons() { return &m_UserLessons; }
    // The list of the layout in use (made when missing); never none.
    TK::CLapList* GetCurrent() { return m_Statistics.GetCurrent(); }
    // The statistics file that was not read completely, or an empty text.
    const wchar_t* GetDamagedFile() const { return m_DamagedFile.GetW(); }

    // Options KLID and the statistics' current list.
    void SetKLID(const wchar_t* klid);

    // The interface-language table, for the libraries' section names; not
    // owned.
    void SetpLangTable(TK::CIniTable* table) { m_pLangTable = table; }
    // Fills both libraries for the options' layout from the program folder;
    // 0 only when that folder cannot be found.
    int LoadLessons();

    // The lesson and character place. Out-of-range lesson IDs and letter
    // indexes are repaired and stored when they are met.
    TK::CLessonList* GetCurrentLessonList();
    unsigned long GetLessonCount();
    // An ID past the library becomes 0 in the user course (course 0 and
    // lesson 1 when the user has no lessons) and 1 in the standard course.
    TK::CLesson* GetCurrentLesson();
    unsigned short GetLessonLength();
    // From position 0; a letter index past the length is set back to 0.
    const wchar_t* GetTextW();
    const char* GetTextA();
    // Into the wide text at the letter index (repaired as above).
    const wchar_t* GetCurrentLetter();
    // One character on; past the length the index wraps to 0.
    const wchar_t* GetNextLetter();
    unsigned long GetLetterIndex() { return GetCurrent()->GetLetterIndex(); }
    // Stored only when not past the lesson length.
    void SetLetterIndex(unsigned long index);
    int SetLesson(unsigned long id);
    void SetNextLesson();
    void SetPrevLesson();
    unsigned long GetLessonID() { return GetCurrent()->GetLessonID(); }
    unsigned long GetCourseID() { return GetCurrent()->GetCourseID(); }
    void SetCourseID(unsigned long course) { GetCurrent()->SetCourseID(course); }
    unsigned long GetSelectLesson() { return GetCurrent()->GetSelectLesson(); }
    void SetSelectLesson(unsigned long id) { GetCurrent()->SetSelectLesson(id); }
    // The lesson's distinct characters into `out` (TK::CLesson::TEXT_SIZE
    // units, zero-filled by the caller).
    void GetLessonSymbols(wchar_t* out);
    // Keeps the selected lesson and the lesson ID within the library.
    void ReviseLessonID();

    // Typing counters of the current attempt of the current layout.
    void AddGoodChar() { GetCurrent()->AddGoodChar(); }
    // Error mark 1 at the letter index, then one more bad character.
    void AddBadChar();
    void AddGoodWord() { GetCurrent()->AddGoodWord(); }
    void AddBadWord() { GetCurrent()->AddBadWord(); }
    int StartLap() { return GetCurrent()->StartLap(); }
    void PauseLap(int pause) { GetCurrent()->PauseLap(pause); }
    void EndLap() { GetCurrent()->EndLap(); }
    // Drops the attempt and the lesson's text, which is read again.
    void ResetLap();
    void ResetStatisticLap() { GetCurrent()->ResetStatisticLap(); }
    void SetCurTime() { GetCurrent()->SetCurTime(); }
    SYSTEMTIME GetCurTotalTime() { return GetCurrent()->GetCurTotalTime(); }
    unsigned short GetCurGoodChar() { return GetCurrent()->GetCurGoodChar(); }
    unsigned short GetCurBadChar() { return GetCurrent()->GetCurBadChar(); }
    // Error marks sized to the byte text of the lesson.
    short* NewStatError();
    void ClearStatError() { GetCurrent()->ClearStatError(); }

private:
    // Repairs the letter index against the lesson length; gives the length.
    unsigned short ReviseLetterIndex();
    // Reads the statistics file; 0 when Load must fail.
    int LoadStatistics(const wchar_t* sta);
    // Copies the remembered damaged file aside and tells the user; 0 when
    // the copy cannot be made.
    int KeepDamagedFile();

    CHeaderDoc m_Header;
    TK::CLapListLang m_Statistics;
    COptions m_Options;
    CWinPos m_WinPos;
    TK::CLessonList m_StandardLessons; // course 0
    TK::CLessonList m_UserLessons;     // course 1
    TK::CIniTable* m_pLangTable;       // not owned
    TK::CString m_DamagedFile;
};
