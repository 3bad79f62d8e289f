/*
 * Wraps a rich edit control: the font is made with the object, the window in Create, and the
 * methods that set or read the control go through Send. Send gives 0 while there is no window, so
 * a setting made before Create is lost and is not applied later. Notifications go the other way,
 * through OnNotify to the parent.
 */
#include "tkui/Edit.h"

#include "tkbase/TextCopy.h"
#include "tkui/GdiTools.h"

#include <richedit.h>

namespace TK {

namespace {

// Child, visible, multi-line, automatic vertical scrolling and 0x200.
const DWORD kEditStyle = 0x50000244;

} // namespace

CEdit::CEdit() : m_hFont(nullptr)
{
    m_hFont = CreateFontW(20, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                          FIXED_PITCH, L"Courier New");
    if (!m_hFont)
        m_hFont = CreateFontW(16, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                              FIXED_PITCH, L"");
}

CEdit::~CEdit()
{
    // The window goes first because WM_SETFONT does not hand over the font: the control would go
    // on using a deleted one.
    DestroyWindow();
    ReplaceGdiObject(m_hFont, static_cast<HFONT>(nullptr));
}

int CEdit::Create(HINSTANCE instance, HWND parent, DWORD style, RECT&, DWORD id)
{
    HWND hwnd = CreateWindowExW(WS_EX_WINDOWEDGE, L"RichEdit20W", nullptr, style | kEditStyle, 0,
                                0, 0, 0, parent, ControlId(id), instance, nullptr);
    if (!hwnd)
        return 0;
    // Not subclassed: its notifications reach it by reflection.
    SetHandle(nullptr, hwnd);
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
    return 1;
}

LRESULT CEdit::Send(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? SendMessageW(m_hWnd, msg, wParam, lParam) : 0;
}

LRESULT CEdit::SetDefaultCharFormat(WPARAM scope, DWORD mask, COLORREF textColour, DWORD effects,
                                    const wchar_t* face, LONG height, COLORREF backColour)
{
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    format.dwMask = mask;
    format.crTextColor = textColour;
    format.dwEffects = effects;
    CopyText(format.szFaceName, LF_FACESIZE, face ? face : L"");
    // In twips, a twentieth of a point: 200 gives 10-point text.
    format.yHeight = height;
    format.crBackColor = backColour;
    return Send(EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
}

LRESULT CEdit::SetMaskEvent(LPARAM mask)
{
    return Send(EM_SETEVENTMASK, 0, mask);
}

LRESULT CEdit::HideSelection(BOOL hide)
{
    return Send(EM_HIDESELECTION, hide, 0);
}

LRESULT CEdit::SetSelect(LONG start, LONG end)
{
    return Send(EM_SETSEL, static_cast<WPARAM>(start), end);
}

LRESULT CEdit::SetTextEx(const wchar_t* text, DWORD flags, UINT codePage)
{
    // A local is enough, as SendMessageW returns only after the control has handled the message.
    SETTEXTEX settings = {flags, codePage};
    return Send(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&settings), reinterpret_cast<LPARAM>(text));
}

LRESULT CEdit::SetTextMode(WPARAM mode)
{
    return Send(EM_SETTEXTMODE, mode, 0);
}

LRESULT CEdit::SetOptions(WPARAM operation, LPARAM options)
{
    return Send(EM_SETOPTIONS, operation, options);
}

LRESULT CEdit::SetText(const wchar_t* text)
{
    SetMaskEvent(ENM_UPDATE);
    Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    const LRESULT result = Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // This replaces the whole mask, so events asked for earlier through SetMaskEvent are off after
    // SetText and must be asked for again.
    SetMaskEvent(ENM_CHANGE);
    return result;
}

LRESULT CEdit::GetText(wchar_t* buffer, DWORD size)
{
    return Send(WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer));
}

LRESULT CEdit::OnNotify(WPARAM wParam, NMHDR* header)
{
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!header || !parent)
        return 0;
    // For example, EN_SELCHANGE (0x0702) arrives at the parent as message 0x0702.
    return SendMessageW(parent, header->code, wParam, reinterpret_cast<LPARAM>(header));
}

} // namespace TK
