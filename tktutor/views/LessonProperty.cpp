/*
 * Turns a lesson's text into one string of table lines, loads that into a rich edit control and
 * then colours it by selecting ranges. BuildTable returns the string with the two offsets that
 * bound the character rows, and UpdateProperty uses these to give the rows a different format from
 * the parts around them. The captions and the lesson have to be set before UpdateProperty, and the
 * window has to be enabled.
 */
#include "tktutor/views/LessonProperty.h"

#include "tktutor/model/Lesson.h"
#include "tktutor/model/StatLetterList.h"

#include <richedit.h>

#include <cstdio>

namespace TK {

namespace {

// CFM_BOLD is in the mask even when the effects are 0; that is what turns bold off for the rows.
const DWORD kFormatMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_COLOR | CFM_BACKCOLOR;

std::wstring Separator()
{
    return std::wstring(48, L'-');
}

} // namespace

CLessonProperty::CLessonProperty() : m_pLesson(nullptr) {}

CLessonProperty::~CLessonProperty() {}

int CLessonProperty::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD)
{
    if (!CEdit::Create(instance, parent, style | WS_VSCROLL | WS_HSCROLL | ES_READONLY, rect, ID))
        return 0;
    // UpdateProperty formats through the selection, which would otherwise show as a highlight.
    HideSelection(TRUE);
    // A rich edit control accepts a new text mode only while it holds no text, so this comes
    // before any SetText.
    SetTextMode(TM_RICHTEXT | TM_MULTILEVELUNDO | TM_MULTICODEPAGE);
    SetDefaultCharFormat(SCF_ALL, kFormatMask, RGB(45, 45, 115), CFE_BOLD, L"Verdana", 180,
                         RGB(255, 255, 255));
    return 1;
}

void CLessonProperty::SetCaptionTable(const wchar_t* character, const wchar_t* count,
                                      const wchar_t* share, const wchar_t* total)
{
    m_Character = character;
    m_Count = count;
    m_Share = share;
    m_Total = total;
}

int CLessonProperty::EmptyText()
{
    SetText(L"");
    EnableWindow(FALSE);
    return 1;
}

void CLessonProperty::SetCaptionFont()
{
    SetDefaultCharFormat(SCF_SELECTION, kFormatMask, RGB(45, 45, 115), CFE_BOLD, L"Verdana", 180,
                         RGB(255, 255, 255));
}

void CLessonProperty::SetDefFont()
{
    SetDefaultCharFormat(SCF_SELECTION, kFormatMask, RGB(0, 0, 0), 0, L"Verdana", 200,
                         RGB(255, 255, 255));
}

std::wstring CLessonProperty::BuildTable(const wchar_t* text, size_t* rowsBegin,
                                         size_t* rowsEnd) const
{
    const std::wstring line = Separator() + L"\n";
    // The distinct characters in order of first occurrence.
    std::wstring distinct;
    // Collecting stops at TEXT_SIZE - 1 distinct characters; a null text counts as an empty one.
    for (const wchar_t* p = text ? text : L""; *p && distinct.size() + 1 < CLesson::TEXT_SIZE; ++p)
        if (distinct.find(*p) == std::wstring::npos)
            distinct += *p;
    CStatLetterList list;
    list.AddStatistic(distinct.c_str(), text ? text : L"");
    const std::wstring total = std::to_wstring(list.GetAllNumber());
    const std::wstring totalRow =
        L"\t" + std::wstring(m_Total.GetW()) + L"\t|\t" + total + L"\t|\t100%\n";

    // With one-letter captions and a total of 5, this is three lines of 49 characters, a caption
    // row of 13 and a total row of 14, so the character rows begin at 174.
    std::wstring table = line + L"   " + m_Character.GetW() + L"\t|\t" + m_Count.GetW() +
                         L"\t|\t" + m_Share.GetW() + L"\n" + line + totalRow + line;
    // Built before the rows so that the loop can reserve its length; the closing total row then
    // remains when rows are dropped.
    const std::wstring footer = line + totalRow + Separator();
    *rowsBegin = table.size();
    for (unsigned long i = 0; i < list.GetCount(); ++i) {
        const CStatLetter* record = list.Get(i);
        wchar_t share[32] = {};
        list.GetRatioNumber(i, share);
        const std::wstring character =
            record->GetLetter() == L' ' ? std::wstring(L"SP") : std::wstring(1, record->GetLetter());
        const std::wstring row = L"\t" + character + L"\t|\t" +
                                 std::to_wstring(record->GetNumber()) + L"\t|\t" + share + L"%\n";
        // The table holds TABLE_SIZE characters; rows that do not fit go.
        if (table.size() + row.size() + footer.size() > TABLE_SIZE)
            break;
        table += row;
    }
    *rowsEnd = table.size();
    return table + footer;
}

void CLessonProperty::UpdateProperty()
{
    // EmptyText leaves the window disabled, and that state alone keeps the table from being filled
    // again.
    if (!m_pLesson || !m_hWnd || !::IsWindowEnabled(m_hWnd))
        return;
    size_t begin = 0, end = 0;
    const std::wstring table = BuildTable(m_pLesson->GetTextW(0), &begin, &end);
    SetText(table.c_str());
    // Lines end in a single newline, which rich edit 2.0 and later counts as one position, so
    // string offsets serve as selection offsets.
    SetSelect(0, static_cast<LONG>(begin));
    SetCaptionFont();
    SetSelect(static_cast<LONG>(begin), static_cast<LONG>(end));
    SetDefFont();
    SetSelect(static_cast<LONG>(end), -1);
    SetCaptionFont();
    SetSelect(0, 0);
}

} // namespace TK
