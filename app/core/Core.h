// The typing engine: checks every key against the next character of the
// lesson, counts characters and words into the current attempt, keeps the
// three progress bars, composes accents of dead keys with its own table,
// and ends a lesson with the results dialog. A member of the main window,
// which owns the pause state and the timer.
#pragma once

#include "tkbase/Platform.h"

class CMainWnd;
class CTastiroDoc;

namespace TK {
class CBaseInput;
class CKeyboard;
class CProgress;
} // namespace TK

class CCore {
public:
    explicit CCore(CTastiroDoc* doc = nullptr);
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    void SetpDoc(CTastiroDoc* doc) { m_pDoc = doc; }
    // The owner and the views, once, while the main window is created.
    void Init(CMainWnd* mainWnd, TK::CBaseInput* view, TK::CKeyboard* keyboard,
              TK::CProgress* good, TK::CProgress* errors, TK::CProgress* letterTimer);

    // One key-down while typing: `flags` is the high word of lParam, whose
    // low byte is the scan code; `repeat` is not used.
    void OnKeyDown(UINT virtualKey, UINT repeat, UINT flags);
    // The same with the thread's keyboard state of the key (256 entries,
    // GetKeyboardState), read once by the caller.
    void OnKeyDown(UINT virtualKey, UINT flags, const BYTE* keyState);
    // Ends the lesson: letter statistics, the results dialog, then the next
    // lesson or the same one from its start. The new current character, or
    // none without a current layout list or letter statistics.
    const wchar_t* NextLesson();
    // One error at the current letter.
    void AddError();
    // The good and error bars to the lesson's length and the attempt's counts.
    void ResetProgress();

    // No word in progress and no accent waiting: a lesson from its start.
    void ResetWord();

    // The letter timer runs (1) or not (0).
    void SetFlagStart(int running) { m_bStart = running; }
    int GetFlagStart() const { return m_bStart; }
    // The accent of a dead key waiting for its letter, 0 when none.
    wchar_t GetDeadKey() const { return m_chDeadKey; }
    // A wrong key or a timeout since the last word end.
    int GetFlagWordError() const { return m_bWordError; }

    // What a pending accent and the next character give: the composed
    // letter, or `ch` itself when they do not compose.
    static wchar_t Compose(wchar_t accent, wchar_t ch);

private:
    // The character of a key, translated once without touching the
    // system's dead-key state: 1 and the character, -1 and the accent of
    // a dead key, 0 for a key without a character.
    static int Translate(UINT virtualKey, UINT scanCode, const BYTE* keyState, wchar_t* ch);
    // The word that ends at a space of the lesson.
    void CloseWord();
    void ResetLetterBar();
    // After a correct key: bars, view and keyboard to the next character.
    void ShowNextLetter(const wchar_t* expected);

    CTastiroDoc* m_pDoc;           // not owned
    CMainWnd* m_pMainWnd;          // the owner
    TK::CBaseInput* m_pBaseInput;  // not owned
    TK::CKeyboard* m_pKeyboard;    // not owned
    TK::CProgress* m_pGoodBar;     // not owned
    TK::CProgress* m_pErrorBar;    // not owned
    TK::CProgress* m_pLetterBar;   // not owned
    wchar_t m_chDeadKey;
    int m_bStart;
    int m_bWordError;
};
