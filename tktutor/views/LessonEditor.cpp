#include "tktutor/views/LessonEditor.h"

#include "tkbase/Files.h"
#include "tkbase/MsgBox.h"
#include "tktutor/Module.h"
#include "tktutor/model/Lesson.h"
#include "tkui/DlgConfirm.h"

#include <richedit.h>

#include <map>
#include <string>

namespace TK {

namespace {

// Characters of the end of a cut text shown to the learner.
const size_t TAIL = 40;
// Changed characters listed at most.
const size_t LISTED = 24;

// Line breaks folded the way a lesson folds them: CR dropped, LF one space
// unless it would come first, ends the text or follows a space.
std::wstring Fold(const std::wstring& text)
{
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r')
            continue;
        if (c == L'\n') {
            if (out.empty() || i + 1 == text.size() || out.back() == L' ')
                continue;
            out += L' ';
            continue;
        }
        out += c;
    }
    return out;
}

// The character after a round trip through the ANSI code page.
std::wstring RoundTrip(wchar_t c)
{
    CLesson probe;
    const wchar_t text[2] = {c, 0};
    probe.SetTextW(text);
    return probe.GetTextW(0);
}

} // namespace

CLessonEditor::CLessonEditor() : m_pLesson(nullptr) {}

CLessonEditor::~CLessonEditor() {}

int CLessonEditor::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD)
{
    if (!CEdit::Create(instance, parent, style | WS_VSCROLL, rect, ID))
        return 0;
    // A lesson holds 8191 bytes; the control takes more, so that a longer
    // paste is not cut silently but reported when saved.
    Send(EM_EXLIMITTEXT, 0, 4 * CLesson::TEXT_SIZE);
    SetMaskEvent(ENM_CHANGE);
    return 1;
}

void CLessonEditor::SetDlgConfirm(const wchar_t* caption, const wchar_t* text)
{
    m_ConfirmCaption = caption;
    m_ConfirmText = text;
}

int CLessonEditor::EmptyText()
{
    SetText(L"");
    EnableWindow(FALSE);
    return 1;
}

std::wstring CLessonEditor::GetAllText()
{
    if (!m_hWnd)
        return std::wstring();
    const int length = GetWindowTextLengthW(m_hWnd);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = GetText(&text[0], static_cast<DWORD>(text.size()));
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

std::wstring CLessonEditor::KeptText(const wchar_t* text)
{
    CLesson probe;
    probe.SetTextW(text ? text : L"");
    return probe.GetTextW(0);
}

std::wstring CLessonEditor::DescribeLoss(const std::wstring& text, const std::wstring& kept) const
{
    const std::wstring folded = Fold(text);
    if (folded == kept)
        return std::wstring();
    std::wstring message;
    // Characters the code page changes, each with what it becomes.
    std::wstring changed;
    std::map<wchar_t, std::wstring> trips;
    size_t listed = 0;
    for (wchar_t c : folded) {
        if (trips.count(c))
            continue;
        const std::wstring back = trips[c] = RoundTrip(c);
        if (back == std::wstring(1, c) || listed > LISTED)
            continue;
        if (listed++ == LISTED) {
            changed += L" ...";
            continue;
        }
        changed += std::wstring(L"  ") + c + L" \x2192 " + (back.empty() ? L"\"\"" : back);
    }
    if (!changed.empty())
        message += std::wstring(m_Texts.charsLost.GetW()) + L"\r\n" + changed + L"\r\n\r\n";
    // The kept text is shorter than the whole text converted: it was cut.
    std::wstring converted;
    for (wchar_t c : folded)
        converted += trips[c];
    if (kept.size() < converted.size()) {
        const std::wstring tail =
            kept.size() > TAIL ? L"..." + kept.substr(kept.size() - TAIL) : kept;
        message += std::wstring(m_Texts.tooLong.GetW()) + L" (" + std::to_wstring(kept.size()) +
                   L" / " + std::to_wstring(converted.size()) + L")\r\n\"" + tail + L"\"\r\n\r\n";
    }
    return message + m_Texts.keepAsk.GetW();
}

int CLessonEditor::SaveLesson()
{
    if (!m_pLesson)
        return 0;
    const std::wstring text = GetAllText();
    const std::wstring kept = KeptText(text.c_str());
    const std::wstring loss = DescribeLoss(text, kept);
    HWND owner = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!loss.empty() &&
        MsgBox(owner, loss.c_str(), m_ConfirmCaption.GetW(), MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return 0;
    const std::wstring previous = m_pLesson->GetTextW(0);
    m_pLesson->SetTextW(text.c_str());
    if (!m_pLesson->Save()) {
        // The file is unchanged: so are the lesson and the learner's edits.
        m_pLesson->SetTextW(previous.c_str());
        wchar_t path[MAX_PATH] = {};
        GetFullPath(path, m_pLesson->GetFullPath(), m_pLesson->GetNameSys(), L".txt");
        const std::wstring message = std::wstring(m_Texts.saveFailed.GetW()) + L"\r\n" + path;
        MsgBox(owner, message.c_str(), m_ConfirmCaption.GetW(), MB_OK | MB_ICONERROR);
        return 0;
    }
    SetText(m_pLesson->GetTextW(0));
    return 1;
}

int CLessonEditor::TrySaveLesson()
{
    HWND owner = m_hWnd ? GetParent(m_hWnd) : nullptr;
    CDlgConfirm confirm(owner, m_ConfirmCaption.GetW(), m_ConfirmText.GetW());
    if (confirm.DoModal(GetTktutorModule()) != IDOK)
        return 0;
    return SaveLesson();
}

} // namespace TK
