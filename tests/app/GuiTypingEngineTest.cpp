// The typing engine driven through the main window's key handler and timer
// with real virtual keys and scan codes of simulated layouts, on the real
// typing view, keyboard and progress bars.
#include "tests/app/TypingRig.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TestText.h"

#include "tkbase/KeyboardApi.h"
#include "tktutor/Sound.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/LessonList.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/StatLetter.h"
#include "tktutor/model/StatLetterList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using TKTest::Ch;
using TKTest::CTypingRig;
using TKTest::KeyPress;
using TKTest::Sc;
using TKTest::Vk;
using TKTest::KEY_ALTGR;
using TKTest::KEY_CTRL;
using TKTest::KEY_SHIFT;

namespace {

// The Windows identifiers of the US English, German, French and Spanish layouts. The expectations
// of kKeyCases hold no layout-specific values, so a layout added here has to type a, b, c, d, x,
// y, A and the space with one key, with or without Shift.
const wchar_t* const kLayouts[] = {L"00000409", L"00000407", L"0000040C", L"0000040A"};

// gtest builds a new fixture object for each test, so the constructor and destructor bracket the
// use of the rig. The destructor also runs after a failed ASSERT, which means tests need no
// release of their own.
class GuiTypingEngine : public testing::Test {
protected:
    GuiTypingEngine() : m_Rig(CTypingRig::Get()) {}
    ~GuiTypingEngine() override { CTypingRig::Release(); }

    // The lesson on screen and the pause left with a key that is not typed.
    void Begin(const std::vector<std::wstring>& lessons)
    {
        // Start leaves the window paused, which the next line checks. The ASSERTs here return from
        // Begin alone; the calling test goes on with its next statement.
        m_Rig.Start(lessons);
        ASSERT_EQ(1, m_Rig.Main().GetPause());
        m_Rig.Press(Ch(L'q'));
        ASSERT_EQ(0, m_Rig.Main().GetPause());
        ASSERT_EQ(0ul, m_Rig.Doc().GetLetterIndex()) << "the key that ends the pause is typed";
    }

    CTypingRig& m_Rig;
};

// The state after a row of keys.
struct KeyCase {
    // The length matters: index has to stay below it. The test reads lesson[index] as the expected
    // character, and typing the last character would open the results dialog.
    const wchar_t* lesson;
    std::vector<KeyPress> keys;
    unsigned long index;
    unsigned good;
    unsigned bad;
    // Words are counted at a space. A key pressed before that space can move the counts too: after
    // "ab", the row with a left arrow and then the space expects 2 good words, and the row with x
    // and then the space expects 1 good and 1 bad.
    unsigned goodWords;
    unsigned badWords;
    // One digit for each lesson character, 1 where an error was made. It is a flag and not a
    // count: in "wrong keys never advance" two y at the b give two errors but a single 1, so 3
    // errors show as "11".
    const char* marks;
    const char* what;
};

// Modifiers decide whether a mismatch counts. A plain a against A is an error, while x or b with
// Shift held is ignored, and so are keys with Ctrl or AltGr. Backspace, Enter and Tab do count,
// because they produce a character; the arrow, Caps Lock and F6 do not.
const KeyCase kKeyCases[] = {
    {L"ab", {}, 0, 0, 0, 0, 0, "00", "only the pause ends"},
    {L"ab", {Ch(L'a')}, 1, 1, 0, 0, 0, "00", "a correct key"},
    {L"Ab", {Ch(L'a')}, 0, 0, 1, 0, 0, "10", "a where A is expected"},
    {L"Ab", {Ch(L'x', KEY_SHIFT)}, 0, 0, 0, 0, 0, "00", "a wrong key with Shift held"},
    {L"Ab", {Ch(L'A')}, 1, 1, 0, 0, 0, "00", "Shift and a give A"},
    {L"ab", {Ch(L'a', KEY_CTRL)}, 0, 0, 0, 0, 0, "00", "Ctrl held"},
    {L"ab", {Ch(L'a', KEY_ALTGR), Ch(L'x', KEY_ALTGR)}, 0, 0, 0, 0, 0, "00", "AltGr held"},
    {L"ab", {Vk(VK_BACK), Vk(VK_RETURN), Vk(VK_TAB)}, 0, 0, 3, 0, 0, "10",
     "Backspace, Enter and Tab"},
    {L"ab", {Vk(VK_LEFT), Vk(VK_CAPITAL), Vk(VK_F6)}, 0, 0, 0, 0, 0, "00",
     "keys without a character"},
    {L"ab", {Ch(L'x'), Ch(L'a'), Ch(L'y'), Ch(L'y'), Ch(L'b', KEY_SHIFT)}, 1, 1, 3, 0, 0, "11",
     "wrong keys never advance"},
    {L"ab cd", {Ch(L'a'), Ch(L'b'), Ch(L' ')}, 3, 3, 0, 1, 0, "00000", "a good word"},
    {L"ab cd", {Ch(L'a'), Ch(L'x'), Ch(L'b'), Ch(L' ')}, 3, 3, 1, 0, 1, "01000", "a bad word"},
    {L"ab cd", {Ch(L'a'), Ch(L'b'), Ch(L'x'), Ch(L' ')}, 3, 3, 1, 1, 1, "00100",
     "a wrong key at the space"},
    {L"ab cd", {Ch(L'a'), Ch(L'b'), Vk(VK_LEFT), Ch(L' ')}, 3, 3, 0, 2, 0, "00000",
     "a key without a character at the space"},
    {L"ab cd", {Ch(L'a'), Ch(L'b'), Ch(L' '), Ch(L'c')}, 4, 4, 0, 1, 0, "00000",
     "the last word is not counted"},
    {L"abc", {Ch(L'a'), Ch(L'b')}, 2, 2, 0, 0, 0, "000", "no space, no word"},
};

// Every case under every layout; after each key the bars, the view and the
// keyboard show the attempt.
TEST_F(GuiTypingEngine, KeysAreComparedCountedAndShownUnderEveryLayout)
{
    for (const wchar_t* klid : kLayouts) {
        // One simulated layout serves the whole table and is destroyed at the end of the pass,
        // before the next one is made.
        TKTest::CLayoutSimulator sim({klid});
        for (const KeyCase& c : kKeyCases) {
            SCOPED_TRACE(TKTest::Narrow(klid) + ": " + c.what);
            Begin({c.lesson});
            for (const KeyPress& key : c.keys) {
                m_Rig.Press(key);
                TK::CLapList* list = m_Rig.Doc().GetCurrent();
                // The bars are compared with the counters of the attempt after every key, so a key
                // that counts without redrawing, or redraws without counting, fails at that key
                // and not at the end of the row.
                EXPECT_EQ(list->GetCurGoodChar(), m_Rig.GoodBar().GetUsedStep());
                EXPECT_EQ(list->GetCurBadChar(), m_Rig.ErrorBar().GetUsedStep());
                EXPECT_EQ(0, m_Rig.LetterBar().GetUsedStep());
                // This holds for ignored keys as well: Ctrl or an arrow leaves the letter timer
                // running and its bar empty.
                EXPECT_EQ(1, m_Rig.Main().GetCore()->GetFlagStart());
            }
            TK::CLapList* list = m_Rig.Doc().GetCurrent();
            // Even the row without keys expects a current attempt, since ending the pause is
            // enough to have one. The ASSERT guards the dereference below.
            ASSERT_NE(nullptr, list->GetCurLap());
            const TK::CLap& lap = *list->GetCurLap();
            EXPECT_EQ(c.index, m_Rig.Doc().GetLetterIndex());
            EXPECT_EQ(c.good, lap.GetGoodChar());
            EXPECT_EQ(c.bad, lap.GetErrorChar());
            EXPECT_EQ(c.goodWords, lap.GetGoodWord());
            EXPECT_EQ(c.badWords, lap.GetBadWord());
            EXPECT_EQ(c.marks, m_Rig.Marks());
            const std::string text = TKTest::Narrow(c.lesson);
            // The view's untyped part is the lesson from the index on: "abc" after a and b leaves
            // "c".
            EXPECT_EQ(text.substr(c.index), m_Rig.Untyped());
            // The bar spans the full lesson with its spaces, so "ab cd" gives 5, however much of
            // it is typed.
            EXPECT_EQ(std::wcslen(c.lesson), m_Rig.GoodBar().GetLength());
            // The keyboard lights the key of the expected character.
            const wchar_t expected = c.lesson[c.index];
            // VkKeyScanW packs the virtual key in the low byte and the shift state in the high
            // byte. Just the low byte is used, so for "Ab" the key of A is checked and not whether
            // Shift is lit too.
            const SHORT key = TK::KeyboardApi().VkKeyScanW(expected);
            EXPECT_EQ(CTypingRig::ScanOf(LOBYTE(key)), m_Rig.CurrentKeyScan());
        }
    }
}

// RecordBeep is a plain function without a context argument, so what it records has to live at
// namespace scope. The order of the beeps is kept, because the error sound is a sequence.
std::vector<std::pair<DWORD, DWORD>> g_beeps;

// Returns TRUE as a successful Beep would, without making a sound.
BOOL RecordBeep(DWORD frequency, DWORD duration)
{
    g_beeps.push_back({frequency, duration});
    return TRUE;
}

TEST_F(GuiTypingEngine, TheLessonSoundBeepsOnEveryTypedKeyOnlyWhenItIsOn)
{
    TKTest::CLayoutSimulator sim;
    // The handler outlives the test, so the old one is put back on the last line. Checks in this
    // body should stay EXPECT: an ASSERT that returned early would leave RecordBeep installed for
    // later tests.
    const TK::BeepHandler previous = TK::SetBeepHandler(&RecordBeep);
    // Pairs of frequency in Hz and duration in ms: one short beep for a correct key, three in this
    // order for a wrong one.
    const std::vector<std::pair<DWORD, DWORD>> ok = {{500, 3}};
    const std::vector<std::pair<DWORD, DWORD>> wrong = {{2000, 3}, {2500, 3}, {2000, 5}};
    for (int on : {1, 0}) {
        Begin({L"abc"});
        m_Rig.Doc().GetOptions()->m_nLessonSound = on;
        // Drops whatever was recorded while the lesson started, so that the comparison covers one
        // key press.
        g_beeps.clear();
        m_Rig.Press(Ch(L'a'));
        // With the sound off the expected value is an empty vector of the same type, so the same
        // line checks silence.
        EXPECT_EQ(on ? ok : decltype(ok)(), g_beeps);
        g_beeps.clear();
        m_Rig.Press(Ch(L'x'));
        EXPECT_EQ(on ? wrong : decltype(wrong)(), g_beeps);
        g_beeps.clear();
        // Both keys are ignored by the comparison, as in kKeyCases, so they have to be silent with
        // the option on as well as off.
        m_Rig.Press(Ch(L'x', KEY_SHIFT));
        m_Rig.Press(Vk(VK_LEFT));
        EXPECT_TRUE(g_beeps.empty()) << "keys that are not typed make no sound";
    }
    TK::SetBeepHandler(previous);
}

// The pause: a key ends it untyped and starts the letter timer; F5 and a
// right click toggle it without starting the timer; losing the focus to no
// window pauses. The pause screen names the section and the lesson.
TEST_F(GuiTypingEngine, PauseScreenKeysAndTheWaysInAndOut)
{
    TKTest::CLayoutSimulator sim;
    // Start and not Begin, because the screen before the first key is what gets checked first.
    m_Rig.Start({L"abc"});
    CMainWnd& main = m_Rig.Main();
    TK::CTextOut& text = m_Rig.View().GetTextOut();
    EXPECT_EQ(1, main.GetPause());
    EXPECT_STREQ("Ready?", text.GetPauseLine(0));
    EXPECT_STREQ("Press a key.", text.GetPauseLine(1));
    EXPECT_STREQ("Section: Syllables", text.GetPauseLine(2));
    EXPECT_STREQ("Lesson: l00", text.GetPauseLine(3));
    EXPECT_EQ(0, m_Rig.Keyboard().GetShowHands());
    EXPECT_EQ(0u, m_Rig.CurrentKeyScan()) << "paused, the lesson's keys light, none is current";

    // Enter counts as an error inside a lesson, so an error count of 0 shows that the key was used
    // up by ending the pause.
    m_Rig.Press(Vk(VK_RETURN));
    EXPECT_EQ(0, main.GetPause());
    EXPECT_EQ(1, main.GetCore()->GetFlagStart());
    EXPECT_EQ(0u, m_Rig.Doc().GetCurBadChar());
    EXPECT_EQ(1, m_Rig.Keyboard().GetShowHands());
    // 0x1E is the scan code of the key that types a, the first character of the lesson.
    EXPECT_EQ(0x1Eu, m_Rig.CurrentKeyScan());

    struct Toggle {
        const char* what;
        void (*act)(CMainWnd&);
        // The state expected after the action.
        int paused;
    };
    // The rows run in order on one window and each starts from the state the row before left:
    // running, paused, running, paused, running, still running, paused. Moving or removing a row
    // changes what the later ones have to expect.
    const Toggle toggles[] = {
        {"F5", [](CMainWnd& w) { w.OnCommand(0, CMainWnd::CMD_PAUSE, nullptr); }, 1},
        {"F5 again", [](CMainWnd& w) { w.OnCommand(0, CMainWnd::CMD_PAUSE, nullptr); }, 0},
        {"right click", [](CMainWnd& w) { SendMessageW(w.GetHandle(), WM_RBUTTONDOWN, 0, 0); }, 1},
        {"right click again",
         [](CMainWnd& w) { SendMessageW(w.GetHandle(), WM_RBUTTONDOWN, 0, 0); }, 0},
        {"focus to another window", [](CMainWnd& w) { w.OnKillFocus(GetDesktopWindow()); }, 0},
        {"focus to no window", [](CMainWnd& w) { w.OnKillFocus(nullptr); }, 1},
    };
    for (const Toggle& t : toggles) {
        SCOPED_TRACE(t.what);
        // Cleared before each action, so that a 1 afterwards could come from nothing but the
        // action itself.
        main.GetCore()->SetFlagStart(0);
        t.act(main);
        EXPECT_EQ(t.paused, main.GetPause());
        EXPECT_EQ(0, main.GetCore()->GetFlagStart()) << "only a key starts the letter timer";
        EXPECT_EQ(t.paused ? 0 : 1, m_Rig.Keyboard().GetShowHands());
    }
    // The message loop leaves the main window's key-downs untranslated.
    const struct {
        HWND hwnd;
        UINT message;
        int own;
    } messages[] = {
        {main.GetHandle(), WM_KEYDOWN, 1},
        {main.GetHandle(), WM_CHAR, 0},
        {main.GetHandle(), WM_SYSKEYDOWN, 0},
        {m_Rig.View().GetHandle(), WM_KEYDOWN, 0},
    };
    for (const auto& m : messages) {
        // The lParam carries scan code 0x1E in its upper word and a repeat count of 1 in its lower
        // word, as Windows sends for a first press of A.
        MSG msg = {m.hwnd, m.message, 'A', 0x1E0001, 0, {0, 0}};
        EXPECT_EQ(m.own, main.IsOwnTypingKey(&msg)) << m.message;
    }
    // A null message is answered with 0 and not dereferenced.
    EXPECT_EQ(0, main.IsOwnTypingKey(nullptr));

    // A right click on the typing view reaches the main window.
    SendMessageW(m_Rig.View().GetHandle(), WM_RBUTTONDOWN, 0, MAKELPARAM(5, 5));
    // The last toggle left the window paused, so this click ends the pause. The a that follows is
    // then typed at once, with no key spent on leaving the pause.
    EXPECT_EQ(0, main.GetPause());
    m_Rig.Press(Ch(L'a'));
    EXPECT_EQ(1ul, m_Rig.Doc().GetLetterIndex());
}

// The letter timer: a step for every tick more than 10 ms of the clock
// after the last step, the second's roll-over, and the timeout after 100
// steps, which counts an error at the letter and stops the timer.
TEST_F(GuiTypingEngine, TheLetterTimerStepsByWallClockAndTimesOut)
{
    TKTest::CLayoutSimulator sim;
    struct TimerCase {
        WORD lastStep; // clock of the step before the ticks
        // Clock readings in milliseconds within the second, 0 to 999, one timer call for each.
        std::vector<WORD> ticks;
        unsigned steps;
    };
    // A step becomes the new reference: from 0, the tick at 11 steps, 21 is just 10 later and does
    // not, 22 is 11 later and does, which makes 2. A reading below the reference is taken as the
    // next second, so 1000 is added before the difference is formed.
    const TimerCase cases[] = {
        {0, {10}, 0},
        {0, {11}, 1},
        {0, {11, 21, 22}, 2},
        {0, {3, 6, 9, 11, 12}, 1},
        {990, {995, 1, 2}, 1},      // 1 + 1000 - 990 = 11 after the roll-over
        {990, {995, 999, 0}, 0},    // 0 + 1000 - 990 = 10
        {500, {400}, 1},            // back in the same second: 400 + 1000 - 500
    };
    for (const TimerCase& c : cases) {
        Begin({L"abc"});
        m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING); // at clock 0: no step
        m_Rig.LetterBar().Reset();
        // This tick sets the reference to lastStep: from clock 0, a reading of 990 or 500 is more
        // than 10 ms on and makes a step. For lastStep 0 the reference is already there.
        TKTest::g_nTestClock = c.lastStep;
        m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
        // Removes the step made while setting the reference, so the bar holds the steps of the
        // row's ticks alone.
        m_Rig.LetterBar().Reset();
        for (WORD ms : c.ticks) {
            TKTest::g_nTestClock = ms;
            m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
        }
        EXPECT_EQ(c.steps, m_Rig.LetterBar().GetUsedStep()) << "from " << c.lastStep;
    }

    // 100 steps 11 ms apart, past several roll-overs.
    Begin({L"abc"});
    // Moves the expected letter to position 1, so that the mark of the timeout, "010", shows it
    // was set at the current letter and not at the start.
    m_Rig.Press(Ch(L'a'));
    WORD ms = 0;
    for (int i = 0; i < 99; ++i) {
        // The clock wraps as the milliseconds of a second do. Tick 90 reads 990 and tick 91 reads
        // 1, which is 1 + 1000 - 990 = 11 later and still a step.
        ms = static_cast<WORD>((ms + 11) % 1000);
        TKTest::g_nTestClock = ms;
        m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
    }
    // One step short of the limit nothing is counted yet; the single tick below makes the
    // hundredth step.
    EXPECT_EQ(99, m_Rig.LetterBar().GetUsedStep());
    EXPECT_EQ(0u, m_Rig.Doc().GetCurBadChar());
    ms = static_cast<WORD>((ms + 11) % 1000);
    TKTest::g_nTestClock = ms;
    m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
    EXPECT_EQ(1u, m_Rig.Doc().GetCurBadChar());
    EXPECT_EQ(1, m_Rig.ErrorBar().GetUsedStep());
    EXPECT_EQ("010", m_Rig.Marks());
    EXPECT_EQ(1ul, m_Rig.Doc().GetLetterIndex()) << "the letter stays expected";
    EXPECT_EQ(0, m_Rig.Main().GetCore()->GetFlagStart());
    // The timeout also spoils the current word, just as a wrong key does.
    EXPECT_EQ(1, m_Rig.Main().GetCore()->GetFlagWordError());
    // 300 ticks of 11 ms would be enough for three more timeouts if the timer were still running,
    // so an error count that stays at 1 shows that it stopped.
    for (int i = 0; i < 300; ++i) {
        TKTest::g_nTestClock = static_cast<WORD>((ms + 11 * (i + 1)) % 1000);
        m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
    }
    EXPECT_EQ(0, m_Rig.LetterBar().GetUsedStep()) << "stopped until the next key";
    EXPECT_EQ(1u, m_Rig.Doc().GetCurBadChar());
    m_Rig.Press(Ch(L'b'));
    EXPECT_EQ(1, m_Rig.Main().GetCore()->GetFlagStart());

    // Paused, or in another view mode, ticks change nothing.
    for (int mode : {CMainWnd::MODE_LESSON, CMainWnd::MODE_STATISTIC}) {
        Begin({L"abc"});
        // The two passes differ: in the lesson view the pause is set by hand, in the statistics
        // view the mode is changed without that call.
        if (mode == CMainWnd::MODE_LESSON)
            m_Rig.Main().SetPause(1);
        m_Rig.Main().SetViewMode(mode);
        // Set by hand so that a stopped timer cannot be the reason for the empty bar. The ticks
        // below are 20 ms apart, enough for a step each.
        m_Rig.Main().GetCore()->SetFlagStart(1);
        for (WORD t : {20, 40, 60}) {
            TKTest::g_nTestClock = t;
            m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
        }
        EXPECT_EQ(0, m_Rig.LetterBar().GetUsedStep()) << mode;
    }
}

// A character that no key of the layout types: the keyboard lights
// nothing, keys and timeouts count errors, the text never advances.
TEST_F(GuiTypingEngine, ACharacterOnNoKeyStaysExpected)
{
    TKTest::CLayoutSimulator sim;
    Begin({L"\u00E9a"});
    // Scan code 0 means that no key is lit.
    EXPECT_EQ(0u, m_Rig.CurrentKeyScan());
    // Three errors: neither e, the base letter of the expected character, nor a, which is the
    // second character of the lesson, is accepted in its place.
    m_Rig.Press({Ch(L'e'), Ch(L'a'), Vk(VK_OEM_7)});
    WORD ms = 0;
    for (int i = 0; i < 100; ++i) {
        ms = static_cast<WORD>((ms + 11) % 1000);
        TKTest::g_nTestClock = ms;
        m_Rig.Main().OnTimer(CMainWnd::TIMER_TYPING);
    }
    EXPECT_EQ(0ul, m_Rig.Doc().GetLetterIndex());
    // Three wrong keys and one timeout after the 100 ticks.
    EXPECT_EQ(4u, m_Rig.Doc().GetCurBadChar());
    EXPECT_EQ(0u, m_Rig.CurrentKeyScan());
}

// Dead keys through the engine: each key translated once, the accent
// composed by the engine's table, a space gives the accent itself.
TEST_F(GuiTypingEngine, DeadKeysComposeWithTheEnginesTable)
{
    struct DeadCase {
        const wchar_t* klid;
        std::vector<KeyPress> keys;
        const wchar_t* lesson; // its first character is typed by the keys
        // 1 where the keys typed the first character, 0 where an accent is still waiting, 2 in the
        // row that goes on to type the second character.
        unsigned long index;
        // The accent the engine still holds after the last key, or 0 for none.
        wchar_t pending;
        const wchar_t* what;
    };
    // Scan codes name positions and not letters, so a layout can put another letter there. On the
    // French layout a sits at 0x10, which is why that row uses Sc(0x10) instead of the a defined
    // here.
    const KeyPress e = Sc(0x12), a = Sc(0x1E), u = Sc(0x16), n = Sc(0x31), p = Sc(0x19);
    // Besides plain composition, three rules are covered. An accent that cannot combine is dropped
    // without an error, so ^ and p type p. The same dead key twice leaves the accent pending and
    // types nothing. Pressing Shift between accent and letter does not lose the accent, so the
    // capital still composes.
    const DeadCase cases[] = {
        {L"00000407", {Sc(0x29), e}, L"\u00EAx", 1, 0, L"^ e"},
        {L"00000407", {Sc(0x0D), e}, L"\u00E9x", 1, 0, L"\u00B4 e"},
        {L"00000407", {Sc(0x0D, KEY_SHIFT), a}, L"\u00E0x", 1, 0, L"` a"},
        {L"00000407", {Sc(0x29), Sc(0x39)}, L"^x", 1, 0, L"^ space"},
        {L"00000407", {Sc(0x29), p}, L"px", 1, 0, L"^ p"},
        {L"00000407", {Sc(0x29), Sc(0x29)}, L"^x", 0, L'^', L"^ ^"},
        {L"00000407", {Sc(0x0D), Vk(VK_SHIFT, KEY_SHIFT), Sc(0x12, KEY_SHIFT), a}, L"\u00C9ax", 2, 0,
         L"\u00B4 Shift E a"},
        {L"0000040C", {Sc(0x1A), e}, L"\u00EAx", 1, 0, L"^ e"},
        {L"0000040C", {Sc(0x1A, KEY_SHIFT), u}, L"\u00FCx", 1, 0, L"\u00A8 u"},
        {L"0000040C", {Sc(0x1A, KEY_SHIFT), Sc(0x15, KEY_SHIFT)}, L"\u0178x", 1, 0, L"\u00A8 Y"},
        {L"0000040C", {Sc(0x03, KEY_ALTGR), n}, L"\u00F1x", 1, 0, L"~ n"},
        {L"0000040C", {Sc(0x08, KEY_ALTGR), Sc(0x10)}, L"\u00E0x", 1, 0, L"` a"},
        {L"0000040A", {Sc(0x05, KEY_ALTGR), n}, L"\u00F1x", 1, 0, L"~ n"},
        {L"0000040A", {Sc(0x28), e}, L"\u00E9x", 1, 0, L"\u00B4 e"},
        {L"0000040A", {Sc(0x28, KEY_SHIFT), u}, L"\u00FCx", 1, 0, L"\u00A8 u"},
        {L"0000040A", {Sc(0x1A), a}, L"\u00E0x", 1, 0, L"` a"},
        {L"0000040A", {Sc(0x05, KEY_ALTGR), p}, L"px", 1, 0, L"~ p"},
        {L"0000040A", {Sc(0x1A, KEY_SHIFT), Sc(0x1A, KEY_SHIFT)}, L"^x", 0, L'^', L"^ ^"},
    };
    for (const DeadCase& c : cases) {
        TKTest::CLayoutSimulator sim({c.klid});
        SCOPED_TRACE(TKTest::Narrow(c.klid) + " " + TKTest::Narrow(c.what));
        Begin({c.lesson});
        m_Rig.Press(c.keys, true);
        EXPECT_EQ(c.index, m_Rig.Doc().GetLetterIndex());
        // No row may count an error, neither for the dead key itself nor for an accent that was
        // dropped.
        EXPECT_EQ(0u, m_Rig.Doc().GetCurBadChar());
        EXPECT_EQ(c.pending, m_Rig.Main().GetCore()->GetDeadKey());
    }
}

// The last character: the results dialog, then the next lesson (Esc) or
// the same lesson again (Enter), paused, with the attempt recorded.
TEST_F(GuiTypingEngine, TheLastCharacterEndsTheLessonWithTheResults)
{
    TKTest::CLayoutSimulator sim;
    // Loading RichEd20 registers the rich edit window classes, which a dialog with such a control
    // needs to be created. It stays loaded across both passes and is freed after them.
    const HMODULE richEdit = LoadLibraryW(L"RichEd20");
    for (UINT key : {VK_ESCAPE, VK_RETURN}) {
        const bool next = key == VK_ESCAPE;
        SCOPED_TRACE(next ? "next lesson" : "back lesson");
        // Two lessons, so that Esc has a next one to go to.
        Begin({L"ab", L"cd"});
        HWND owner = nullptr;
        // Has to exist before the last character is pressed, because the dialog opens and is
        // closed within that key press. The handler notes the owner before it sends the key that
        // closes the dialog.
        TKTest::CModalDriver results({[&](HWND dialog) {
            owner = GetWindow(dialog, GW_OWNER);
            TKTest::PressDialogKey(dialog, key);
        }});
        m_Rig.Press({Ch(L'x'), Ch(L'a')});
        // One error and one correct key do not end the lesson, so no dialog may have appeared.
        EXPECT_EQ(0u, results.Handled());
        m_Rig.Press(Ch(L'b'));
        ASSERT_EQ(1u, results.Handled());
        EXPECT_EQ(m_Rig.Main().GetHandle(), owner);

        TK::CLapList* list = m_Rig.Doc().GetCurrent();
        // The finished attempt is recorded by the time the dialog has closed. The ASSERTs on count
        // and pointer guard the reads that follow.
        ASSERT_EQ(1ul, list->GetCount());
        TK::CLap* done = list->Get(0);
        ASSERT_NE(nullptr, done);
        EXPECT_EQ(2u, done->GetGoodChar());
        EXPECT_EQ(1u, done->GetErrorChar());
        // The letter statistics of attempt 0. The x was pressed where a was expected, so the error
        // belongs to a and not to x; b was typed without an error and has no entry.
        TK::CStatLetterList* letters = list->GetpStatLetter(0);
        ASSERT_NE(nullptr, letters);
        ASSERT_EQ(1ul, letters->GetCount()) << "only the mistyped characters";
        EXPECT_EQ(L'a', letters->Get(0)->GetLetter());
        EXPECT_EQ(1u, letters->Get(0)->GetError());

        const unsigned long lesson = m_Rig.LessonId(next ? 1 : 0);
        EXPECT_EQ(lesson, m_Rig.Doc().GetLessonID());
        EXPECT_EQ(0ul, m_Rig.Doc().GetLetterIndex());
        EXPECT_EQ(1, m_Rig.Main().GetPause());
        EXPECT_EQ(0, m_Rig.Main().GetCore()->GetFlagStart());
        // The counters belong to the new attempt and start at zero, while the recorded one above
        // keeps its 2 and 1.
        EXPECT_EQ(0u, m_Rig.Doc().GetCurGoodChar());
        EXPECT_EQ(0u, m_Rig.Doc().GetCurBadChar());
        EXPECT_EQ(0, m_Rig.GoodBar().GetUsedStep());
        EXPECT_EQ(0, m_Rig.ErrorBar().GetUsedStep());
        EXPECT_EQ("00", m_Rig.Marks());
        EXPECT_EQ(next ? "cd" : "ab", m_Rig.Untyped());
        EXPECT_STREQ(next ? "Lesson: l01" : "Lesson: l00",
                     m_Rig.View().GetTextOut().GetPauseLine(3));

        // The next key ends the pause, the one after is typed.
        m_Rig.Press(Ch(L'q'));
        m_Rig.Press(Ch(next ? L'c' : L'a'));
        EXPECT_EQ(1ul, m_Rig.Doc().GetLetterIndex());
        EXPECT_EQ(1, m_Rig.GoodBar().GetUsedStep());
    }
    FreeLibrary(richEdit);
}

// "ToBegin" in the middle of a lesson and a lesson chosen in the tree: at
// the start, counters, marks and bars cleared, paused.
TEST_F(GuiTypingEngine, ToBeginAndActivateLessonRestartPaused)
{
    TKTest::CLayoutSimulator sim;
    struct Restart {
        const char* what;
        void (*act)(CTypingRig&);
        // Index of the lesson expected on screen afterwards, in the order given to Begin.
        size_t lesson;
    };
    const Restart restarts[] = {
        {"F7", [](CTypingRig& r) { r.Main().OnCommand(0, CMainWnd::CMD_TO_BEGIN, nullptr); }, 0},
        {"the tree's command",
         [](CTypingRig& r) { r.Main().OnCommand(0, CMainWnd::CMD_ACTIVATE_LESSON, nullptr); }, 0},
        {"another lesson", [](CTypingRig& r) { r.Main().ActivateLesson(0, r.LessonId(1)); }, 1},
    };
    for (const Restart& r : restarts) {
        SCOPED_TRACE(r.what);
        Begin({L"ab c", L"de f"});
        // Stops inside the first word with an error made in it, so that index, counters, marks,
        // bars and the state of the word all have something to clear.
        m_Rig.Press({Ch(L'a'), Ch(L'x'), Ch(L'b')});
        ASSERT_EQ(2ul, m_Rig.Doc().GetLetterIndex());
        r.act(m_Rig);
        EXPECT_EQ(m_Rig.LessonId(r.lesson), m_Rig.Doc().GetLessonID());
        EXPECT_EQ(0ul, m_Rig.Doc().GetLetterIndex());
        EXPECT_EQ(1, m_Rig.Main().GetPause());
        EXPECT_EQ(0u, m_Rig.Doc().GetCurGoodChar());
        EXPECT_EQ(0u, m_Rig.Doc().GetCurBadChar());
        EXPECT_EQ(0, m_Rig.GoodBar().GetUsedStep());
        EXPECT_EQ(0, m_Rig.ErrorBar().GetUsedStep());
        EXPECT_EQ(0, m_Rig.LetterBar().GetUsedStep());
        EXPECT_EQ("0000", m_Rig.Marks());
        EXPECT_EQ(r.lesson ? "de f" : "ab c", m_Rig.Untyped());
        EXPECT_EQ(0, m_Rig.Keyboard().GetShowHands());
        // The error before the restart does not spoil the first word.
        m_Rig.Press(Ch(L'q'));
        // The trailing space is needed: a word is counted at its space, so without it both word
        // counts would stay 0 and the check would show nothing.
        const wchar_t* word = r.lesson ? L"de " : L"ab ";
        m_Rig.Press({Ch(word[0]), Ch(word[1]), Ch(word[2])});
        EXPECT_EQ(3ul, m_Rig.Doc().GetLetterIndex());
        ASSERT_NE(nullptr, m_Rig.Doc().GetCurrent()->GetCurLap());
        EXPECT_EQ(1u, m_Rig.Doc().GetCurrent()->GetCurLap()->GetGoodWord());
        EXPECT_EQ(0u, m_Rig.Doc().GetCurrent()->GetCurLap()->GetBadWord());
    }
}

// A lesson left in the middle resumes at its letter with its marks and the
// attempt's counts on the bars.
TEST_F(GuiTypingEngine, AResumedLessonStartsAtItsLetterWithItsMarksAndCounts)
{
    TKTest::CLayoutSimulator sim;
    Begin({L"abcdef"});
    // Leaves index 3, three good characters, one error and a mark at position 1, the values
    // expected again after the reload.
    m_Rig.Press({Ch(L'a'), Ch(L'x'), Ch(L'b'), Ch(L'c')});
    // The user's files written and read into a new document.
    m_Rig.Reload();
    EXPECT_EQ(3ul, m_Rig.Doc().GetLetterIndex());
    EXPECT_EQ("def", m_Rig.Untyped());
    EXPECT_EQ("010000", m_Rig.Marks());
    EXPECT_EQ(3, m_Rig.GoodBar().GetUsedStep());
    EXPECT_EQ(1, m_Rig.ErrorBar().GetUsedStep());
    // The bar covers the whole lesson and not the three characters left, so 3 used steps of 6 show
    // the true progress.
    EXPECT_EQ(6, m_Rig.GoodBar().GetLength());
    EXPECT_EQ(1, m_Rig.Main().GetPause());
    // A resumed lesson is paused as well: q ends the pause and d is typed as the fourth character.
    m_Rig.Press({Ch(L'q'), Ch(L'd')});
    EXPECT_EQ(4ul, m_Rig.Doc().GetLetterIndex());
    EXPECT_EQ(4, m_Rig.GoodBar().GetUsedStep());
}

// The keys that type each character on the active layout, found from the
// layout itself: a key without or with Shift, a dead key and the space bar
// for its accent, a dead key and the key of a letter for what the layout
// composes of them.
std::map<wchar_t, std::vector<KeyPress>> KeysOfLayout()
{
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    const HKL layout = api.GetKeyboardLayout(0);
    // The space bar and the extra key beside the left Shift on European keyboards, both outside
    // the range of the loop below.
    std::vector<unsigned> scans = {0x39, 0x56};
    // The codes left out are Backspace, Tab, Enter, Ctrl and the left Shift, which type no lesson
    // character; the first three would otherwise enter control characters in the map.
    for (unsigned scan = 0x02; scan <= 0x35; ++scan)
        if (scan != 0x0E && scan != 0x0F && scan != 0x1C && scan != 0x1D && scan != 0x2A)
            scans.push_back(scan);
    std::map<wchar_t, std::vector<KeyPress>> keys;
    // Kept apart for the second pass, which pairs every dead key with every key that types a
    // character directly.
    std::vector<std::pair<wchar_t, KeyPress>> direct, dead;
    for (unsigned scan : scans)
        for (int mods : {TKTest::KEY_PLAIN, KEY_SHIFT}) {
            // Just the plain and the Shift level are searched. A character found on the AltGr
            // level alone gets no entry and makes the lesson test stop at it.
            BYTE state[256] = {};
            state[VK_SHIFT] = mods ? 0x80 : 0;
            const UINT vk = api.MapVirtualKeyExW(scan, MAPVK_VSC_TO_VK, layout);
            wchar_t buffer[4] = {};
            // Flag 4 asks Windows to leave the keyboard state unchanged, so probing a dead key
            // does not put its accent on the next key. The result is 1 for a character and
            // negative for a dead key, with the accent in the buffer.
            const int n = api.ToUnicodeEx(vk, scan, state, buffer, 4, 4, layout);
            // The first key found for a character stays, and the plain level comes before Shift
            // for the same key.
            if (n == 1 && !keys.count(buffer[0])) {
                keys[buffer[0]] = {Sc(scan, mods)};
                direct.push_back({buffer[0], Sc(scan, mods)});
            } else if (n < 0) {
                dead.push_back({buffer[0], Sc(scan, mods)});
            }
        }
    // Unlike the probing call above this one passes flag 0, so a dead key stays pending and the
    // next call composes with it. The two calls below therefore have to follow each other
    // directly.
    auto translate = [&](const KeyPress& key, wchar_t* buffer) {
        BYTE state[256] = {};
        state[VK_SHIFT] = key.mods ? 0x80 : 0;
        const UINT vk = api.MapVirtualKeyExW(key.value, MAPVK_VSC_TO_VK, layout);
        return api.ToUnicodeEx(vk, key.value, state, buffer, 4, 0, layout);
    };
    for (const auto& accent : dead) {
        // An accent that also has a direct key keeps it.
        if (!keys.count(accent.first))
            keys[accent.first] = {accent.second, Sc(0x39)};
        for (const auto& letter : direct) {
            wchar_t buffer[4] = {};
            translate(accent.second, buffer);
            // A result of 1 means the pair composed into one character. A pair that does not
            // combine gives 2, the accent and the letter, and is left out. Characters with a
            // direct key or an earlier pair keep theirs.
            if (translate(letter.second, buffer) == 1 && !keys.count(buffer[0]))
                keys[buffer[0]] = {accent.second, letter.second};
        }
    }
    return keys;
}

// Every lesson of the standard course of each language, typed to its end
// on its layout with that layout's keys: no error, a finished attempt.
TEST_F(GuiTypingEngine, EveryShippedLessonIsTypedToItsEnd)
{
    const wchar_t* const klids[] = {L"00000409", L"00000407", L"0000040C", L"0000040A"};
    // Every results dialog repeats the lesson.
    TKTest::CModalDriver results(
        {[](HWND dialog) { TKTest::PressDialogKey(dialog, VK_RETURN); }}, true);
    for (const wchar_t* klid : klids) {
        SCOPED_TRACE(TKTest::Narrow(klid));
        TKTest::CLayoutSimulator sim({klid});
        m_Rig.Drop();
        // The rig takes over these folders by the move below, so the lessons have to be copied in
        // before it, and the pointer is empty afterwards.
        std::unique_ptr<TKTest::CAppFolders> folders(new TKTest::CAppFolders);
        std::filesystem::copy(TKTest::GetProgramFolder() + L"Lessons",
                              folders->Program() + L"\\Lessons",
                              std::filesystem::copy_options::recursive);
        m_Rig.StartWith(std::move(folders));
        // Read while the simulated layout is active, since the map is built from the keyboard
        // interface in force at that moment.
        const std::map<wchar_t, std::vector<KeyPress>> keys = KeysOfLayout();
        TK::CLessonList& lessons = *m_Rig.Doc().GetStandardLessons();
        TK::CLapList& list = *m_Rig.Doc().GetCurrent();
        unsigned walked = 0;
        size_t characters = 0;
        // Entry 0 is not visited, and entries with a nonzero GetSection are skipped.
        for (unsigned long id = 1; id < lessons.GetCount(); ++id) {
            if (lessons.GetSection(id) != 0)
                continue;
            m_Rig.Main().ActivateLesson(0, static_cast<long>(id));
            // A copy, so the text compared at the end is the one the lesson started with.
            const std::wstring text = m_Rig.Doc().GetTextW();
            SCOPED_TRACE(TKTest::Narrow(lessons.Get(id)->GetNameSys()));
            ASSERT_FALSE(text.empty());
            // Ends the pause. F6 has no character, so it could not count as an error either.
            m_Rig.Press(Vk(VK_F6));
            const unsigned long attempts = list.GetCount();
            for (size_t i = 0; i < text.size(); ++i) {
                const auto found = keys.find(text[i]);
                ASSERT_TRUE(found != keys.end()) << "no keys for character " << i;
                // One key, or two for a character that needs a dead key. The check that follows
                // then also shows that the dead key alone was not counted as an error.
                m_Rig.Press(found->second);
                ASSERT_EQ(0u, m_Rig.Doc().GetCurBadChar()) << "at character " << i;
            }
            // The last character has to add exactly one attempt. This also shows that the dialog
            // came and was answered before Press returned.
            ASSERT_EQ(attempts + 1, list.GetCount()) << "the lesson did not end";
            const TK::CLap* lap = list.Get(list.GetCount() - 1);
            ASSERT_NE(nullptr, lap);
            EXPECT_EQ(text.size(), lap->GetGoodChar());
            EXPECT_EQ(0u, lap->GetErrorChar());
            ++walked;
            characters += text.size();
        }
        // Keeps the test from passing with nothing typed, should the copied course be empty or its
        // entries all be skipped.
        EXPECT_GT(walked, 20u);
        std::printf("%s: %u lessons, %zu characters typed\n", TKTest::Narrow(klid).c_str(),
                    walked, characters);
    }
}

} // namespace
