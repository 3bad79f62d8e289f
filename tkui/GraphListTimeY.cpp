/*
 * Charts durations as whole seconds and keeps the largest one apart as minutes and seconds.
 * AddItem converts a time for the base chart, whose Draw later passes the active item's value as
 * decimal text to DrawVertLab, which turns it back into minutes and seconds.
 */
#include "tkui/GraphListTimeY.h"

#include "tkbase/TimeText.h"

#include <cwchar>
#include <string>

namespace TK {

namespace {

// "3m 25c".
std::wstring TimeText(WORD minutes, WORD seconds)
{
    SYSTEMTIME time = {};
    time.wMinute = minutes;
    time.wSecond = seconds;
    wchar_t text[TIME_TEXT_SIZE] = {};
    FormatToTimeW(text, time, 2, L"m", L"c");
    return text;
}

} // namespace

CGraphListTimeY::CGraphListTimeY() : m_tmMax{} {}

CGraphListTimeY::~CGraphListTimeY() {}

void CGraphListTimeY::AddItem(int x, const SYSTEMTIME& time, const wchar_t* label)
{
    CGraphList::AddItem(x, time.wMinute * 60 + time.wSecond, label);
    // A larger minute brings its own seconds along, even when they are fewer: after 3 min 50 s, a
    // time of 4 min 5 s leaves 4 and 5.
    if (time.wMinute > m_tmMax.wMinute) {
        m_tmMax.wMinute = time.wMinute;
        m_tmMax.wSecond = time.wSecond;
    } else if (time.wMinute == m_tmMax.wMinute && time.wSecond > m_tmMax.wSecond) {
        m_tmMax.wSecond = time.wSecond;
    }
}

void CGraphListTimeY::Clear()
{
    CGraphList::Clear();
    m_tmMax = SYSTEMTIME{};
}

void CGraphListTimeY::DrawVertLab(HDC dc, int y, const wchar_t* text)
{
    const int x = m_rcPlot.left - 2;
    const std::wstring top = TimeText(m_tmMax.wMinute, m_tmMax.wSecond);
    TextOutW(dc, x, m_rcPlot.top - 6, top.c_str(), static_cast<int>(top.size()));
    const std::wstring value = text ? text : L"";
    const long seconds = std::wcstol(value.c_str(), nullptr, 10);
    // For "205" this gives 205 / 60 = 3 minutes and 205 % 60 = 25 seconds; a negative value is
    // shown as zero.
    const std::wstring middle = seconds >= 60
        ? TimeText(static_cast<WORD>(seconds / 60), static_cast<WORD>(seconds % 60))
        : TimeText(0, static_cast<WORD>(seconds < 0 ? 0 : seconds));
    if (value != L"0" && middle != top)
        TextOutW(dc, x, y, middle.c_str(), static_cast<int>(middle.size()));
    const std::wstring bottom = TimeText(0, 0);
    TextOutW(dc, x, m_rcPlot.bottom - 5, bottom.c_str(), static_cast<int>(bottom.size()));
}

} // namespace TK
