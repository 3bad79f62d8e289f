#include "app/core/Core.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgResults.h"

#include "tkbase/KeyboardApi.h"
#include "tkbase/MsgError.h"
#include "tktutor/Sound.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/StatLetterList.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tkui/Progress.h"

#include <cwchar>

namespace {

// ToUnicode flag: the system's keyboard state, and with it a dead key the
// system may hold, stays as it was.
const UINT KEEP_KEYBOARD_STATE = 4;

// Letters an accent composes with, and what they become.
struct DeadKeyRow {
    wchar_t accent;
    const wchar_t* from;
    const wchar_t* to;
};

const DeadKeyRow kDeadKeys[] = {
    {0x00A8, L"AEIOUYaeiouy",
     L"\u00C4\u00CB\u00CF\u00D6\u00DC\u0178\u00E4\u00EB\u00EF\u00F6\u00FC\u00FF"},
    {0x00B4, L"AEIOUYaeiouy",
     L"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DD\u00E1\u00E9\u00ED\u00F3\u00FA\u00FD"},
    {L'^', L"AEIOUaeiou", L"\u00C2\u00CA\u00CE\u00D4\u00DB\u00E2\u00EA\u00EE\u00F4\u00FB"},
    {L'`', L"AEIOUaeiou", L"\u00C0\u00C8\u00CC\u00D2\u00D9\u00E0\u00E8\u00EC\u00F2\u00F9"},
    {L'~', L"ANOano", L"\u00C3\u00D1\u00D5\u00E3\u00F1\u00F5"},
};

} // namespace

CCore::CCore(CTastiroDoc* doc)
    : m_pDoc(doc), m_pMainWnd(nullptr), m_pBaseInput(nullptr), m_pKeyboard(nullptr),
      m_pGoodBar(nullptr), m_pErrorBar(nullptr), m_pLetterBar(nullptr), m_chDeadKey(0),
      m_bStart(0), m_bWordError(0)
{
}

void CCore::Init(CMainWnd* mainWnd, TK::CBaseInput* view, TK::CKeyboard* keyboard,
                 TK::CProgress* good, TK::CProgress* errors, TK::CProgress* letterTimer)
{
    m_pMainWnd = mainWnd;
    m_pBaseInput = view;
    m_pKeyboard = keyboard;
    m_pGoodBar = good;
    m_pErrorBar = errors;
    m_pLetterBar = letterTimer;
}

wchar_t CCore::Compose(wchar_t accent, wchar_t ch)
{
    for (const DeadKeyRow& row : kDeadKeys)
        if (row.accent == accent && ch)
            if (const wchar_t* at = std::wcschr(row.from, ch))
                return row.to[at - row.from];
    return ch;
}

int CCore::Translate(UINT virtualKey, UINT scanCode, const BYTE* keyState, wchar_t* ch)
{
    wchar_t buffer[4] = {};
    const int n = TK::KeyboardApi().ToUnicode(virtualKey, scanCode, keyState, buffer, 4,
                                              KEEP_KEYBOARD_STATE);
    *ch = n != 0 ? buffer[0] : 0;
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

void CCore::OnKeyDown(UINT virtualKey, UINT, UINT flags)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    OnKeyDown(virtualKey, flags, state);
}

void CCore::OnKeyDown(UINT virtualKey, UINT flags, const BYTE* keyState)
{
    if (!m_pDoc)
        return;
    const wchar_t* expected = m_pDoc->GetCurrentLetter();
    const char* text = m_pDoc->GetTextA();
    if (!expected || !*expected)
        return;
    if (m_pBaseInput)
        m_pBaseInput->SetMainText(text, m_pDoc->GetLetterIndex());

    wchar_t ch = 0;
    const int n = Translate(virtualKey, flags & 0xFF, keyState, &ch);
    if (n < 0) {
        m_chDeadKey = ch;
        return;
    }
    m_bStart = 1;
    // The word is closed before the key is compared, right or wrong.
    if (*expected == L' ')
        CloseWord();
    // Only a key with a character takes the accent: Shift or Caps Lock
    // pressed between the dead key and its capital leave it waiting. A
    // space gives the accent itself.
    if (m_chDeadKey && n > 0 && ch != m_chDeadKey) {
        ch = ch == L' ' ? m_chDeadKey : Compose(m_chDeadKey, ch);
        m_chDeadKey = 0;
    }

    const int sound = m_pDoc->GetOptions()->m_nLessonSound;
    if (n > 0 && ch == *expected) {
        if (sound)
            TK::SoundKeyOk();
        m_pDoc->AddGoodChar();
        expected = m_pDoc->GetNextLetter();
        if (!expected || !*expected) {
            NextLesson();
            m_pDoc->ClearStatError();
            short* marks = m_pDoc->NewStatError();
            if (m_pBaseInput) {
                m_pBaseInput->SetpStatError(marks);
                m_pBaseInput->SetMainText(m_pDoc->GetTextA(), m_pDoc->GetLetterIndex());
            }
            return;
        }
        ShowNextLetter(expected);
        return;
    }
    // Keys without a character (arrows, Caps Lock, Shift) are not typed;
    // with Shift held a wrong character is the capital's Shift, not an error.
    if (n == 0 || (keyState[VK_SHIFT] & 0x80))
        return;
    if (sound)
        TK::SoundKeyWrong();
    AddError();
}

void CCore::CloseWord()
{
    if (m_bWordError)
        m_pDoc->AddBadWord();
    else
        m_pDoc->AddGoodWord();
    m_bWordError = 0;
}

void CCore::ShowNextLetter(const wchar_t* expected)
{
    if (m_pGoodBar)
        m_pGoodBar->AddStep();
    if (m_pBaseInput) {
        if (m_pGoodBar)
            m_pBaseInput->SetPart(static_cast<unsigned short>(m_pGoodBar->GetUsedRate()));
        m_pBaseInput->ResetSpeedLetter();
    }
    ResetLetterBar();
    if (m_pBaseInput)
        m_pBaseInput->SetMainText(m_pDoc->GetTextA(), m_pDoc->GetLetterIndex());
    if (m_pKeyboard)
        m_pKeyboard->SetActiveKey(*expected, HIBYTE(TK::KeyboardApi().VkKeyScanW(*expected)));
}

const wchar_t* CCore::NextLesson()
{
    if (m_pBaseInput)
        m_pBaseInput->SetMainText("", 0);
    m_bStart = 0;
    if (m_pLetterBar)
        m_pLetterBar->Reset();
    // The last correct character, which no step has counted yet.
    if (m_pGoodBar)
        m_pGoodBar->AddStep();

    m_pDoc->EndLap();
    TK::CLapList* list = m_pDoc->GetCurrent();
    if (!list)
        return nullptr;
    const unsigned long count = list->GetCount();
    if (count > 0) {
        TK::CStatLetterList* letters = list->GetpStatLetter(count - 1);
        if (!letters) {
            TK::CMsgError(L"CCore::NextLesson()", L"pST", count - 1,
                          m_pMainWnd ? m_pMainWnd->GetHandle() : nullptr);
            return nullptr;
        }
        letters->AddStatistic(m_pDoc->GetTextW(), list->GetpStatError(), 1, 2);
    }

    // Typing is paused while the dialog is open and stays so afterwards,
    // whether or not the dialog took the focus.
    if (m_pMainWnd)
        m_pMainWnd->SetPause(1);
    CDlgResults results(m_pMainWnd, m_pDoc, list);
    if (results.DoModal() == CDlgResults::NEXT_LESSON) {
        m_pDoc->ResetLap();
        m_pDoc->SetNextLesson();
    } else {
        m_pDoc->ResetStatisticLap();
        m_pDoc->SetLetterIndex(0);
    }
    // An error of this lesson's last word must not mark the next one's first.
    ResetWord();
    if (m_pMainWnd)
        m_pMainWnd->RefreshLessonTree();
    ResetProgress();
    return m_pDoc->GetCurrentLetter();
}

void CCore::ResetLetterBar()
{
    // An empty bar is not repainted.
    if (m_pLetterBar && m_pLetterBar->GetUsedStep())
        m_pLetterBar->Reset();
}

void CCore::ResetWord()
{
    m_bWordError = 0;
    m_chDeadKey = 0;
}

void CCore::AddError()
{
    m_pDoc->AddBadChar();
    if (m_pErrorBar)
        m_pErrorBar->AddStep();
    ResetLetterBar();
    m_bWordError = 1;
}

void CCore::ResetProgress()
{
    if (!m_pDoc)
        return;
    const unsigned short length = m_pDoc->GetLessonLength();
    if (m_pGoodBar) {
        m_pGoodBar->Reset();
        m_pGoodBar->SetLength(length);
        m_pGoodBar->AddStep(m_pDoc->GetCurGoodChar());
    }
    if (m_pErrorBar) {
        m_pErrorBar->Reset();
        m_pErrorBar->SetLength(length);
        m_pErrorBar->AddStep(m_pDoc->GetCurBadChar());
    }
}
