// The charts of the statistics graph view: speed, accuracy and time of
// every attempt (the course page) and the errors per character of one
// attempt (the lesson page), which of them is shown, and the selected
// attempt and character.
#pragma once

#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tkui/GraphList.h"
#include "tkui/GraphListTimeY.h"

namespace TK {

class TKTUTOR_API Graphic {
public:
    enum : DWORD { SECTION_COURSE = 0, SECTION_LESSON = 1 };
    enum : DWORD { GRAPH_SPEED = 1, GRAPH_ACCURACY = 2, GRAPH_TIME = 3, GRAPH_LETTERS = 1 };
    enum { FORMAT_COLOURS = 8 };

    Graphic();
    virtual ~Graphic();
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    void AddSpeed(int x, int y, const wchar_t* label) { m_Speed.AddItem(x, y, label); }
    void AddError(int x, int y, const wchar_t* label) { m_Error.AddItem(x, y, label); }
    void AddTime(int x, const SYSTEMTIME& time, const wchar_t* label) { m_Time.AddItem(x, time, label); }
    void AddLetError(int x, int y, const wchar_t* label) { m_Letters.AddItem(x, y, label); }
    void RemoveCourse();
    void RemoveLesson();

    void SetHeadersGeneral(const wchar_t* speed, const wchar_t* accuracy, const wchar_t* time);
    // The right title of the three course charts.
    void SetHeadersGeneralAdd(const wchar_t* text);
    void SetHeadersLesson(const wchar_t* text) { m_Letters.SetLeftHeader(text); }
    void SetHeadersLessonAdd(const wchar_t* text) { m_Letters.SetRightHeader(text); }

    // Title, label, plot and series colours of all four charts from the
    // eight colours of a format picture; nothing for another count.
    void SetFormat(const CListRGBA& colours);
    // The frame of all four charts.
    void Update(const RECT& rect);

    void SetCurSection(DWORD section) { m_nSection = section; }
    DWORD GetCurSection() const { return m_nSection; }
    void SetCurGraphCourse(DWORD graph) { m_nGraphCourse = graph; }
    DWORD GetCurGraphCourse() const { return m_nGraphCourse; }
    void SetCurGraphLesson(DWORD graph) { m_nGraphLesson = graph; }
    DWORD GetCurGraphLesson() const { return m_nGraphLesson; }
    DWORD GetActivePointCourse() const { return m_nActiveCourse; }
    DWORD GetActivePointLesson() const { return m_nActiveLesson; }
    // The active point of the current section.
    DWORD GetActivePoint() const;

    // The chart shown, or null when the section and graph name none.
    CGraphList* GetpCurrent();
    CGraphList* GetpSpeed() { return &m_Speed; }
    CGraphList* GetpError() { return &m_Error; }
    CGraphListTimeY* GetpTime() { return &m_Time; }
    CGraphList* GetpLetters() { return &m_Letters; }

    // The current chart's item under a client point; -1 for none, 0
    // without a current chart.
    int Hit(int x, int y);
    // Removes the selected attempt from the three course charts: the
    // time chart's result (0 when they were empty). The lesson page
    // removes nothing: its columns belong to an attempt, they are not
    // attempts themselves.
    int Delete();
    void SetActivePoint(DWORD i);
    // The selected column of the letter chart, whatever page is shown.
    void SetActivePointLesson(DWORD i);
    void SetActiveLastPoint();
    // SetActivePoint unless i is -1.
    void SelectActivePoint(int i);
    // One item back or on in the current section, within its chart.
    void SelectPrevPoint();
    void SelectNextPoint();

protected:
    CGraphList m_Speed;
    CGraphList m_Error;
    CGraphListTimeY m_Time;
    CGraphList m_Letters;
    DWORD m_nSection;
    DWORD m_nGraphCourse;
    DWORD m_nGraphLesson;
    DWORD m_nActiveCourse;
    DWORD m_nActiveLesson;
};

} // namespace TK
