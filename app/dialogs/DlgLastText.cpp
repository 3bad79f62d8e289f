/*
 * Displays the lesson's text with the mistyped characters highlighted. OnInitDialog creates the
 * edit control, loads the text from the document, formats all of it plain and then goes over the
 * error marks of the lap list, calling FormatRun for each unbroken run. FormatRun works through
 * the control's selection, so the selection is reset at the end.
 */
#include "app/dialogs/DlgLastText.h"

#include "app/core/TastiroDoc.h"
#include "app/res/Resource.h"

#include "tktutor/model/LapList.h"
#include "tkui/Edit.h"

#include <richedit.h>

#include <algorithm>
#include <cwchar>

namespace {

const LONG TEXT_HEIGHT = 270; // twips: 13.5 points

} // namespace

CDlgLastText::CDlgLastText(HWND parent, CTastiroDoc* doc, TK::CLapList* list)
    : CDialogColor(IDD_LAST_TEXT, parent, PAGE_COLOUR), m_pDoc(doc), m_pList(list)
{
}

CDlgLastText::~CDlgLastText() {}

INT_PTR CDlgLastText::OnInitDialog()
{
    m_pEdit.reset(new TK::CEdit);
    RECT rect = {};
    if (!m_pEdit->Create(GetModuleHandleW(nullptr), m_hWnd, WS_VSCROLL | ES_READONLY, rect,
                         IDC_LAST_TEXT)) {
        // Dropping the object leaves m_pEdit null, which OnSize tests before moving the control.
        m_pEdit.reset();
        return 0;
    }
    m_pEdit->HideSelection(TRUE);
    // The mode can only change while the control is empty.
    m_pEdit->SetTextMode(TM_RICHTEXT | TM_SINGLELEVELUNDO | TM_MULTICODEPAGE);
    const wchar_t* text = m_pDoc ? m_pDoc->GetTextW() : nullptr;
    m_pEdit->SetText(text ? text : L"");

    // The whole text plain, then each run of mistyped characters marked.
    const long length = text ? static_cast<long>(std::wcslen(text)) : 0;
    // The plain pass must come first: it covers the whole text and would wipe out marks made
    // before it.
    FormatRun(0, length, false);
    const short* marks = m_pList ? m_pList->GetpStatError() : nullptr;
    // Text and marks may differ in length; the shorter one bounds the loop, and without marks the
    // text stays plain.
    const long marked =
        marks ? std::min(length, static_cast<long>(m_pList->GetSizeStatError())) : 0;
    // Marks 0 1 1 0 1 give the runs [1, 3) and [4, 5), so neighbouring errors cost one formatting
    // call.
    for (long start = 0; start < marked;) {
        if (!marks[start]) {
            ++start;
            continue;
        }
        long end = start + 1;
        while (end < marked && marks[end])
            ++end;
        FormatRun(start, end, true);
        start = end;
    }
    m_pEdit->SetSelect(0, 0);
    return 1;
}

void CDlgLastText::FormatRun(long start, long end, bool mistyped)
{
    m_pEdit->SetSelect(start, end);
    m_pEdit->SetDefaultCharFormat(SCF_SELECTION,
                                  CFM_BOLD | CFM_COLOR | CFM_FACE | CFM_SIZE | CFM_BACKCOLOR,
                                  RGB(0, 0, 0), mistyped ? CFE_BOLD : 0, L"Courier New",
                                  TEXT_HEIGHT, mistyped ? MISTYPED_COLOUR : RGB(255, 255, 255));
}

INT_PTR CDlgLastText::OnSize(UINT, int width, int height)
{
    if (HWND frame = GetDlgItem(m_hWnd, IDC_PAGE_FRAME))
        ::MoveWindow(frame, 0, 0, width, height, TRUE);
    // Leaves one pixel on each side for the frame; a page narrower than 2 pixels gives 0 rather
    // than a negative size.
    if (m_pEdit)
        ::MoveWindow(m_pEdit->GetHandle(), 1, 1, std::max(0, width - 2), std::max(0, height - 2),
                     TRUE);
    return 0;
}
