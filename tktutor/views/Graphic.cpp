/*
 * Keeps four charts and steers them as one view. The section and graph numbers pick the chart that
 * GetpCurrent returns, and Hit asks that chart alone. The three course charts share one column
 * index: SetActivePoint selects the same column in each, which lets Delete take one attempt out of
 * all three. The letter chart has an index of its own, so changing the section loses neither
 * selection.
 */
#include "tktutor/views/Graphic.h"

#include "tkbase/TextCopy.h"

namespace TK {

namespace {

const COLORREF kGuide = RGB(120, 120, 120);

// A positive lfHeight asks GDI for a cell height; the zeroed fields leave the other choices at
// their defaults.
LOGFONTW Arial(int height, int weight)
{
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    CopyText(font.lfFaceName, LF_FACESIZE, L"Arial");
    return font;
}

} // namespace

Graphic::Graphic()
    : m_nSection(SECTION_COURSE), m_nGraphCourse(GRAPH_SPEED), m_nGraphLesson(GRAPH_LETTERS),
      m_nActiveCourse(0), m_nActiveLesson(0)
{
    // Durations read as "12m 30c": the time chart needs a wider margin.
    m_Time.SetAreaIndent(38, 20, 8, 10);
    m_Letters.SetType(CGraphList::TYPE_COLUMNS);
    m_Letters.ShowVertLabel(1);
    m_Letters.SetSizePoint(10);
}

Graphic::~Graphic() {}

void Graphic::RemoveCourse()
{
    m_Speed.Clear();
    m_Error.Clear();
    m_Time.Clear();
}

void Graphic::RemoveLesson()
{
    m_Letters.Clear();
    m_nActiveLesson = 0;
}

void Graphic::SetHeadersGeneral(const wchar_t* speed, const wchar_t* accuracy, const wchar_t* time)
{
    m_Speed.SetLeftHeader(speed);
    m_Error.SetLeftHeader(accuracy);
    m_Time.SetLeftHeader(time);
}

void Graphic::SetHeadersGeneralAdd(const wchar_t* text)
{
    m_Speed.SetRightHeader(text);
    m_Error.SetRightHeader(text);
    m_Time.SetRightHeader(text);
}

void Graphic::SetFormat(const CListRGBA& colours)
{
    if (colours.size() != FORMAT_COLOURS)
        return;
    COLORREF c[FORMAT_COLOURS];
    for (size_t i = 0; i < FORMAT_COLOURS; ++i)
        c[i] = colours[i].GetCOLORREF();
    const LOGFONTW title = Arial(16, 700);
    const LOGFONTW label = Arial(12, 400);
    // The cast gives the braced list a single element type: the time chart is of a derived class,
    // and a list of mixed pointer types cannot be deduced.
    for (CGraphList* chart : {&m_Speed, &m_Error, static_cast<CGraphList*>(&m_Time), &m_Letters}) {
        chart->SetStyleHeader(c[0], c[1], c[2], 1, &title);
        chart->SetStyle(c[3], c[4], c[5], c[6], c[7], kGuide, 1, 1, 1, &label);
    }
}

void Graphic::Update(const RECT& rect)
{
    for (CGraphList* chart : {&m_Speed, &m_Error, static_cast<CGraphList*>(&m_Time), &m_Letters})
        chart->Update(rect);
}

DWORD Graphic::GetActivePoint() const
{
    return m_nSection == SECTION_LESSON ? m_nActiveLesson : m_nActiveCourse;
}

// The section has to be tested first, because GRAPH_SPEED and GRAPH_LETTERS are both 1 and the
// graph number alone is ambiguous.
CGraphList* Graphic::GetpCurrent()
{
    if (m_nSection == SECTION_COURSE) {
        switch (m_nGraphCourse) {
        case GRAPH_SPEED:
            return &m_Speed;
        case GRAPH_ACCURACY:
            return &m_Error;
        case GRAPH_TIME:
            return &m_Time;
        default:
            return nullptr;
        }
    }
    if (m_nSection == SECTION_LESSON && m_nGraphLesson == GRAPH_LETTERS)
        return &m_Letters;
    return nullptr;
}

int Graphic::Hit(int x, int y)
{
    CGraphList* chart = GetpCurrent();
    return chart ? chart->Hit(x, y) : 0;
}

// Each chart removes its own active column, so the three stay in step only while SetActivePoint
// has given them the same index.
int Graphic::Delete()
{
    if (m_nSection != SECTION_COURSE)
        return 0;
    m_Speed.RemoveActiveColumn();
    m_Error.RemoveActiveColumn();
    return m_Time.RemoveActiveColumn();
}

void Graphic::SetActivePoint(DWORD i)
{
    if (m_nSection == SECTION_LESSON) {
        SetActivePointLesson(i);
        return;
    }
    m_nActiveCourse = i;
    m_Speed.SetActiveColumn(i);
    m_Error.SetActiveColumn(i);
    m_Time.SetActiveColumn(i);
}

void Graphic::SetActivePointLesson(DWORD i)
{
    m_nActiveLesson = i;
    m_Letters.SetActiveColumn(i);
}

void Graphic::SetActiveLastPoint()
{
    const size_t count = m_nSection == SECTION_LESSON ? m_Letters.GetCount() : m_Speed.GetCount();
    // An empty chart keeps point 0.
    SetActivePoint(count ? static_cast<DWORD>(count - 1) : 0);
}

void Graphic::SelectActivePoint(int i)
{
    if (i != -1)
        SetActivePoint(static_cast<DWORD>(i));
}

void Graphic::SelectPrevPoint()
{
    const DWORD active = GetActivePoint();
    // The test also keeps the unsigned index from wrapping below 0.
    if (active > 0)
        SetActivePoint(active - 1);
}

void Graphic::SelectNextPoint()
{
    const size_t count = m_nSection == SECTION_LESSON ? m_Letters.GetCount() : m_Speed.GetCount();
    const DWORD active = GetActivePoint();
    // Adding to the index avoids count - 1, which would wrap for an empty chart. With 5 columns,
    // point 3 moves to 4 and point 4 stays.
    if (active + 1 < count)
        SetActivePoint(active + 1);
}

} // namespace TK
