// A main window with the real typing view, keyboard and progress bars on a
// hidden top-level window, a document whose lessons are written into a
// temporary program folder, and keys pressed through the main window's
// key handler with real virtual keys and scan codes of the active
// (simulated) layout.
#pragma once

#include "tests/app/UserFixtures.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/IniTable.h"
#include "tkbase/Platform.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tkui/Progress.h"

#include <memory>
#include <string>
#include <vector>

namespace TKTest {

// Modifiers held while a key goes down.
enum KeyMods { KEY_PLAIN = 0, KEY_SHIFT = 1, KEY_CTRL = 2, KEY_ALTGR = 6 };

// One key press: the key that types a character on the active layout
// (with the Shift it needs), a scan code, or a virtual key; with modifiers.
struct KeyPress {
    enum Kind { CHARACTER, SCAN, VIRTUAL } kind;
    unsigned value;
    int mods;
};
inline KeyPress Ch(wchar_t ch, int mods = KEY_PLAIN) { return {KeyPress::CHARACTER, ch, mods}; }
inline KeyPress Sc(unsigned scan, int mods = KEY_PLAIN) { return {KeyPress::SCAN, scan, mods}; }
inline KeyPress Vk(unsigned vk, int mods = KEY_PLAIN) { return {KeyPress::VIRTUAL, vk, mods}; }

// The milliseconds the main window's letter timer reads.
extern WORD g_nTestClock;

class CTypingRig {
public:
    // The windows and views, made once per test program.
    static CTypingRig& Get();
    static void Release();

    // A fresh document with these lessons (in this order, after the section
    // node of their section) in the active layout's "Syllable" folder, the
    // first one current; the lesson on screen, paused.
    void Start(const std::vector<std::wstring>& lessons);
    // The document saved to its files and read back into a new one, which
    // puts its lesson on screen.
    void Reload();
    // A document of lessons already in the program folder of `folders`
    // (made after the rig's own folders were dropped: Drop()).
    void StartWith(std::unique_ptr<CAppFolders> folders);
    void Drop();
    // The library ID of lesson `n` (from 0) given to Start; the first
    // lesson of the library when there is no such lesson.
    unsigned long LessonId(size_t n) const;

    // The key down through the main window (or, with `engineOnly`, the
    // engine alone) with its modifiers held; they stay held until the next
    // key that needs others.
    void Press(const KeyPress& key, bool engineOnly = false);
    void Press(const std::vector<KeyPress>& keys, bool engineOnly = false);
    // The modifiers held from now on (the thread's keyboard state).
    void HoldModifiers(int mods);
    // The scan code of a virtual key on the active layout.
    static unsigned ScanOf(unsigned vk);

    CMainWnd& Main() { return m_Main; }
    CTastiroDoc& Doc() { return *m_pDoc; }
    CAppFolders& Folders() { return *m_pFolders; }
    TK::CBaseInput& View() { return m_View; }
    TK::CKeyboard& Keyboard() { return m_Keyboard; }
    TK::CProgress& GoodBar() { return m_Good; }
    TK::CProgress& ErrorBar() { return m_Errors; }
    TK::CProgress& LetterBar() { return m_Letter; }
    // The untyped text the view shows.
    std::string Untyped() { return m_View.GetTextOut().GetTextInputing(); }
    // The error marks of the current list as "0" and "1".
    std::string Marks();
    // The scan code of the keyboard's current key, 0 without one.
    unsigned CurrentKeyScan() const;

private:
    CTypingRig();
    ~CTypingRig();
    // The fixture keyboard with the characters of the active layout.
    void FillKeyboard();

    CMainWnd m_Main;
    TK::CBaseInput m_View;
    TK::CKeyboard m_Keyboard;
    TK::CProgress m_Good;
    TK::CProgress m_Errors;
    TK::CProgress m_Letter;
    TK::CIniTable m_Lang;
    std::unique_ptr<CAppFolders> m_pFolders;
    std::unique_ptr<CTastiroDoc> m_pDoc;
    int m_nHeld; // the modifiers in the thread's keyboard state; -1 unknown
};

} // namespace TKTest
