/*
 * Runs the typing session of the main window: keys, timer ticks, mouse and focus changes come in,
 * and the document, the typing engine and the views are moved along. The pause flag decides the
 * path: while it is set a key only resumes, otherwise the key goes to the engine and ticks fill
 * the letter bar. When a lesson ends inside a key, the engine calls back into SetPause and
 * RefreshLessonTree before OnKeyDown continues. Set the document and the views before typing
 * starts; without a document no key or tick is counted.
 */
#include "app/core/MainWnd.h"

#include "app/core/TastiroDoc.h"

#include "tkbase/IniTable.h"
#include "tkbase/KeyboardApi.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tkui/Progress.h"
#include "tkui/Tray.h"

#include <string>

namespace {

// Only the part within the current second, 0 to 999, so the value falls back to 0 every second and
// OnTimer has to allow for that.
WORD SystemMilliseconds()
{
    SYSTEMTIME now = {};
    GetSystemTime(&now);
    return now.wMilliseconds;
}

// A pause line: at most 255 bytes, as the typing view holds them.
std::string PauseLine(std::string line)
{
    if (line.size() > 255)
        line.resize(255);
    return line;
}

} // namespace

// Starts paused, so the first key begins an attempt instead of being typed.
CMainWnd::CMainWnd()
    : m_pDoc(nullptr), m_pBaseInput(nullptr), m_pKeyboard(nullptr), m_pTreeLesson(nullptr),
      m_pViewLesson(nullptr), m_pViewGraph(nullptr), m_pViewScore(nullptr),
      m_pProgressLesson(nullptr), m_pProgressError(nullptr), m_pProgressTime(nullptr),
      m_nLastStep(0), m_bMoveKeyboard(0), m_bPause(1), m_nViewMode(MODE_LESSON),
      m_bClickSound(1), m_pLangTable(nullptr), m_pClock(&SystemMilliseconds), m_pApp(nullptr),
      m_nLastFrame(0), m_nShownState(0), m_bFramePending(0), m_nFramePeriod(16)
{
}

CMainWnd::~CMainWnd() = default;

// Window and engine each keep the pointer, so both change here; otherwise keys would count into
// one document and the timer into another.
void CMainWnd::SetpDoc(CTastiroDoc* doc)
{
    m_pDoc = doc;
    m_Core.SetpDoc(doc);
}

// ---- Typing: keys, timer, pause and the lesson on screen ----

void CMainWnd::SetTypingViews(TK::CBaseInput* view, TK::CKeyboard* keyboard, TK::CProgress* good,
                              TK::CProgress* errors, TK::CProgress* letterTimer)
{
    m_pBaseInput = view;
    m_pKeyboard = keyboard;
    m_pProgressLesson = good;
    m_pProgressError = errors;
    m_pProgressTime = letterTimer;
    m_Core.Init(this, view, keyboard, good, errors, letterTimer);
}

// A replacement clock must also wrap at 1000, as OnTimer's arithmetic assumes.
void CMainWnd::SetClock(MillisecondClock clock)
{
    m_pClock = clock ? clock : &SystemMilliseconds;
}

// The m_hWnd test matters before the window exists: a thread message has a null handle and would
// otherwise match.
int CMainWnd::IsOwnTypingKey(const MSG* msg) const
{
    return msg && m_hWnd && msg->hwnd == m_hWnd && msg->message == WM_KEYDOWN;
}

void CMainWnd::OnKeyDown(UINT virtualKey, UINT, UINT flags)
{
    // Ctrl combinations, AltGr characters among them, are never typed.
    BYTE state[256] = {};
    GetKeyboardState(state);
    // The high bit means held down; Windows reports AltGr as Ctrl plus Alt. Standing before the
    // pause test, this return also keeps Ctrl combinations from ending a pause.
    if (state[VK_CONTROL] & 0x80)
        return;
    // The key is translated once, by the engine; the key that ends the
    // pause is not typed.
    if (m_bPause) {
        SetPause(0);
        if (m_pDoc)
            m_pDoc->StartLap();
        m_Core.SetFlagStart(1);
        return;
    }
    m_Core.OnKeyDown(virtualKey, flags, state);
    if (m_pBaseInput && m_pKeyboard)
        m_pBaseInput->SetLetterZoneParam(m_pKeyboard->GetCurrentKeyColor(),
                                         static_cast<int>(m_pKeyboard->GetCurrentShiftState()));
    DrawTypingKey();
}

void CMainWnd::OnTimer(UINT_PTR id)
{
    if (m_bMoveKeyboard) {
        CSkinWnd::OnTimer(id);
        return;
    }
    if (id != TIMER_TYPING || !m_pDoc || !m_pBaseInput)
        return;
    const wchar_t* letter = m_pDoc->GetCurrentLetter();
    if (!letter || !*letter || m_nViewMode != MODE_LESSON || m_bPause)
        return;
    m_pDoc->SetCurTime();
    m_pBaseInput->SetTime(m_pDoc->GetCurTotalTime());

    if (m_Core.GetFlagStart() && m_pProgressTime) {
        // A step needs more than 10 ms of wall-clock time, however often
        // ticks come.
        const int ms = m_pClock();
        const int last = m_nLastStep;
        // With the last step at 100, 110 waits and 111 steps. Across the second, last 995 and now
        // 5 give 10 and wait, while now 6 gives 11 and steps.
        if (ms - last > 10) {
            m_nLastStep = static_cast<WORD>(ms);
            m_pProgressTime->AddStep();
            m_pBaseInput->AddSpeedLetter();
        } else if (ms < last && ms + 1000 - last > 10) {
            m_nLastStep = static_cast<WORD>(ms);
            m_pProgressTime->AddStep();
        }
        if (m_pProgressTime->IsFull()) {
            // The letter timed out: it counts as mistyped and stays expected.
            m_pBaseInput->AddSpeed();
            m_pBaseInput->ResetSpeedLetter();
            m_Core.AddError();
            // Holds the letter bar until the next key the engine takes up, so an idle typist gets
            // one error and not another for each full bar. AddError has already emptied the bar.
            m_Core.SetFlagStart(0);
        }
    }
    DrawTypingTick();
}

void CMainWnd::OnRButtonDown(UINT flags, int x, int y)
{
    CSkinWnd::OnRButtonDown(flags, x, y);
    SetPause(!m_bPause);
}

int CMainWnd::OnKillFocus(HWND next)
{
    const int result = CSkinWnd::OnKillFocus(next);
    if (!next)
        SetPause(1);
    return result;
}

int CMainWnd::OnTypingCommand(UINT id)
{
    switch (id) {
    case CMD_PAUSE:
        OnPause();
        return 1;
    case CMD_TO_BEGIN:
        OnToBegin();
        return 1;
    case CMD_ACTIVATE_LESSON:
        OnActivateLesson();
        return 1;
    default:
        return 0;
    }
}

void CMainWnd::OnPause()
{
    SetPause(!m_bPause);
}

void CMainWnd::SetPause(int paused)
{
    // Set first, because UpdatePauseText hands the flag to the view.
    m_bPause = paused;
    EnableTimer(paused == 0);
    UpdatePauseText();
    if (!m_pDoc)
        return;
    m_pDoc->PauseLap(paused);
    const wchar_t* letter = m_pDoc->GetCurrentLetter();
    if (!letter)
        return;
    if (paused) {
        ShowLessonKeys();
        if (m_pKeyboard)
            m_pKeyboard->SetShowHands(0);
    } else if (m_pKeyboard) {
        // The key first, so that the letter zone takes its colour and hand.
        m_pKeyboard->SetActiveKey(*letter, HIBYTE(TK::KeyboardApi().VkKeyScanW(*letter)));
        if (m_pBaseInput)
            m_pBaseInput->SetLetterZoneParam(m_pKeyboard->GetCurrentKeyColor(),
                                             static_cast<int>(m_pKeyboard->GetCurrentShiftState()));
        if (m_pDoc->GetOptions()->m_nShowHands)
            m_pKeyboard->SetShowHands(1);
        m_pKeyboard->Invalidate(FALSE);
    }
    // Pausing and resuming both give the current letter its full time again.
    if (m_pProgressTime)
        m_pProgressTime->Reset();
}

void CMainWnd::EnableTimer(int on)
{
    if (!m_hWnd)
        return;
    // SetTimer with the same window and id replaces the running timer, so repeated calls do not
    // add up. Windows raises 1 ms to its own minimum, so OnTimer measures the time by its clock.
    if (on)
        SetTimer(m_hWnd, TIMER_TYPING, 1, nullptr);
    else
        KillTimer(m_hWnd, TIMER_TYPING);
}

void CMainWnd::UpdatePauseText()
{
    if (!m_pBaseInput || !m_pDoc)
        return;
    auto text = [this](const char* key) {
        return std::string(m_pLangTable && key ? m_pLangTable->GetA(key) : "");
    };
    std::string section, name;
    if (TK::CLesson* lesson = m_pDoc->GetCurrentLesson()) {
        // The string keeps its TEXT_SIZE length whatever name is written, so the names are read
        // through c_str(), which ends at the terminator.
        std::string buffer(TK::CLesson::TEXT_SIZE, '\0');
        lesson->GetParentName(&buffer[0]);
        // A section of the user's own lessons has no language text: its name.
        section = text(buffer.c_str());
        if (section.empty())
            section = buffer.c_str();
        lesson->GetName(&buffer[0]);
        name = buffer.c_str();
    }
    const std::string line1 = PauseLine(text("AreYouReady"));
    const std::string line2 = PauseLine(text("PressAnyKey"));
    const std::string line3 = PauseLine(text("Section") + ": " + section);
    const std::string line4 = PauseLine(text("Lesson") + ": " + name);
    m_pBaseInput->SetPauseText(line1.c_str(), line2.c_str(), line3.c_str(), line4.c_str());
    m_pBaseInput->SetFlagPause(m_bPause);
    m_pBaseInput->Invalidate(FALSE);
}

void CMainWnd::ShowLessonKeys()
{
    if (!m_pKeyboard || !m_pDoc)
        return;
    std::wstring symbols(TK::CLesson::TEXT_SIZE, L'\0');
    m_pDoc->GetLessonSymbols(&symbols[0]);
    m_pKeyboard->SetActiveKeys(symbols.c_str());
}

void CMainWnd::ResetTypingView()
{
    if (!m_pBaseInput || !m_pDoc)
        return;
    m_pBaseInput->RefreshLevel();
    m_pBaseInput->SetTime(m_pDoc->GetCurTotalTime());
    m_pBaseInput->ResetSpeed();
    m_pBaseInput->ResetSpeedLetter();
    m_pBaseInput->SetPart(0);
    m_pBaseInput->Invalidate(FALSE);
}

void CMainWnd::RefreshLesson()
{
    if (!m_pBaseInput || !m_pKeyboard || !m_pDoc)
        return;
    SetPause(1);
    m_Core.ResetProgress();
    // Away from the start, the word in progress keeps its error flag and a waiting accent stays.
    if (m_pDoc->GetLetterIndex() == 0)
        m_Core.ResetWord();
    if (!m_pDoc->GetCurrentLetter())
        return;
    m_pBaseInput->SetMainText(m_pDoc->GetTextA(), m_pDoc->GetLetterIndex());
    // Marks of the lesson's length survive: a resumed lesson shows its errors.
    m_pBaseInput->SetpStatError(m_pDoc->NewStatError());
    ResetTypingView();
    // The timer runs from the first key on: a paused lesson wakes nothing.
    EnableTimer(!m_bPause);
}

// The engine calls this once it has chosen the lesson to show next, and refills the good and error
// bars itself afterwards.
void CMainWnd::RefreshLessonTree()
{
    if (!m_pBaseInput)
        return;
    ShowTreeLesson();
    ResetTypingView();
    UpdatePauseText();
    ShowLessonKeys();
}

void CMainWnd::OnToBegin()
{
    if (!m_pDoc)
        return;
    SetPause(1);
    if (m_pProgressTime)
        m_pProgressTime->Reset();
    m_pDoc->SetLetterIndex(0);
    m_pDoc->ResetStatisticLap();
    m_Core.ResetWord();
    // Reads the attempt's counts, so it must follow ResetStatisticLap or the bars would fill with
    // the old ones.
    m_Core.ResetProgress();
    m_pDoc->ClearStatError();
    short* marks = m_pDoc->NewStatError();
    if (m_pBaseInput)
        m_pBaseInput->SetpStatError(marks);
    if (m_pBaseInput && m_pDoc->GetCurrentLetter()) {
        m_pBaseInput->SetMainText(m_pDoc->GetTextA(), m_pDoc->GetLetterIndex());
        ResetTypingView();
    }
    // SetPause returns before hiding the hands when there is no current letter, so they are hidden
    // here in any case.
    if (m_pKeyboard)
        m_pKeyboard->SetShowHands(0);
    m_bPause = 1;
}

void CMainWnd::OnActivateLesson()
{
    if (!m_pDoc)
        return;
    unsigned long course = m_pDoc->GetCourseID();
    // With -1 and the current course, a tree without a choice restarts the current lesson.
    long id = -1;
    GetTreeChoice(&course, &id);
    ActivateLesson(course, id);
}

void CMainWnd::ActivateLesson(unsigned long course, long id)
{
    if (!m_pDoc)
        return;
    m_pDoc->ResetLap();
    m_pDoc->StartLap();
    if (id != -1) {
        m_pDoc->SetCourseID(course);
        m_pDoc->SetLesson(static_cast<unsigned long>(id));
    }
    m_pDoc->SetLetterIndex(0);
    if (m_pBaseInput)
        m_pBaseInput->RefreshLevel();
    // Ends paused at the first letter with the counts cleared, so the next key begins the attempt.
    OnToBegin();
}

int CMainWnd::GetTreeChoice(unsigned long*, long*)
{
    // The lesson tree's course and active lesson come with the tree views.
    return 0;
}

void CMainWnd::ShowTreeLesson()
{
    // The tree activates and selects the current lesson once it exists.
}
