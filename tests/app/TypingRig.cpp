/*
 * Drives a real main window, its typing views and a document with simulated key presses, through
 * one shared rig that Get makes and Release deletes. Start writes lesson files into temporary
 * folders, and StartWith then builds the document from them, attaches it to the window and fills
 * the keyboard. Press works out key and scan code, sets the modifier state and calls the key
 * handler directly, without window messages. The window is given a bare pointer to the document,
 * so it is detached before the document is replaced or deleted. Time comes from g_nTestClock,
 * which tests move themselves.
 */
#include "tests/app/TypingRig.h"

#include "tests/support/GuiTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/Files.h"
#include "tkbase/KeyboardApi.h"
#include "tktutor/model/Lesson.h"
#include "tktutor/model/LessonList.h"
#include "tkui/Wnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace TKTest {

WORD g_nTestClock = 0;

namespace {

WORD TestClock()
{
    return g_nTestClock;
}

// A plain pointer, so that the windows are destroyed when Release is called and not during the
// static destruction at process exit.
CTypingRig* g_pRig = nullptr;

const wchar_t kMainClass[] = L"TastiroTypingRig";

// The fixture keyboard's rows by scan code; the first half of a row is
// the left hand's. Shift keys and the space bar are added apart.
const std::vector<std::vector<unsigned>> kRows = {
    {0x29, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D},
    {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x2B},
    {0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28},
    {0x56, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35},
};

std::wstring Number(unsigned n)
{
    return std::to_wstring(n);
}

} // namespace

CTypingRig& CTypingRig::Get()
{
    if (!g_pRig)
        g_pRig = new CTypingRig;
    return *g_pRig;
}

void CTypingRig::Release()
{
    delete g_pRig;
    g_pRig = nullptr;
}

// The held state starts at -1, which matches no set of modifiers, so the first HoldModifiers call
// does set the keyboard state.
CTypingRig::CTypingRig() : m_Good(TK::SP_FILL, 0, 1), m_Errors(TK::SP_FILL, 1, 1), m_Letter(TK::SP_EMPTY, 0, 1), m_nHeld(-1)
{
    HoldModifiers(KEY_PLAIN);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    TK::CWnd::RegisterClassW(instance, kMainClass);
    m_Main.Create(0, kMainClass, L"", WS_POPUP, 0, 0, 820, 330, nullptr, nullptr, instance,
                  nullptr);
    // The last two numbers of these rectangles are width and height, not right and bottom: the
    // errors bar starts at 280 and is 260 wide.
    RECT view = {10, 10, 800, 90};
    RECT keyboard = {10, 110, 800, 200};
    RECT good = {10, 92, 260, 14};
    RECT errors = {280, 92, 260, 14};
    RECT letter = {550, 92, 260, 14};
    m_View.Create(instance, m_Main.GetHandle(), WS_VISIBLE, view, 303);
    m_Keyboard.Create(instance, m_Main.GetHandle(), WS_VISIBLE, keyboard, 304);
    m_Good.Create(instance, m_Main.GetHandle(), WS_VISIBLE, good, 550);
    m_Errors.Create(instance, m_Main.GetHandle(), WS_VISIBLE, errors, 551);
    m_Letter.Create(instance, m_Main.GetHandle(), WS_VISIBLE, letter, 553);
    m_Main.SetTypingViews(&m_View, &m_Keyboard, &m_Good, &m_Errors, &m_Letter);
    m_Main.SetClock(&TestClock);
    m_Main.SetpLangTable(&m_Lang);
    m_Lang.CreateKey("AreYouReady", L"Ready?");
    m_Lang.CreateKey("PressAnyKey", L"Press a key.");
    m_Lang.CreateKey("Section", L"Section");
    m_Lang.CreateKey("Lesson", L"Lesson");
    m_Lang.CreateKey("Syllable", L"Syllables");
    m_Lang.CreateKey("NextLesson", L"Next lesson");
    m_Lang.CreateKey("Results", L"Results");
}

CTypingRig::~CTypingRig()
{
    // The thread's keyboard state outlives the rig, so a Shift still held would reach whatever
    // runs next on this thread.
    HoldModifiers(KEY_PLAIN);
    Drop();
}

void CTypingRig::FillKeyboard()
{
    m_Keyboard.Clear();
    auto add = [this](unsigned scan, int type, int finger, int hand) {
        m_Keyboard.AddKey(Number(scan).c_str(), L"20", L"20", type, finger, hand);
    };
    for (size_t r = 0; r < kRows.size(); ++r) {
        if (r == 3)
            add(0x2A, 0, 0, 3);
        const std::vector<unsigned>& row = kRows[r];
        for (size_t i = 0; i < row.size(); ++i) {
            // The division rounds down: a row of 13 keys gives 6 to the left hand and 7 to the
            // right. Fingers simply repeat 0 to 3 along the row and do not follow real touch
            // typing.
            const bool left = i < row.size() / 2;
            add(row[i], 0, static_cast<int>(i % 4), left ? 2 : 1);
        }
        if (r == 3)
            add(0x36, 0, 0, 4);
        // An entry with scan code 0 follows each of the four rows, and the space bar comes after
        // the last.
        add(0, 4, 0, 0);
    }
    add(0x39, 0, 5, 0);
    // The roles (Shift and home keys) are found when the record is read.
    std::stringstream record;
    // A stringstream is both an input and an output stream, so the casts are needed to choose
    // between writing and reading.
    m_Keyboard.Serialize(static_cast<std::ostream&>(record));
    m_Keyboard.Serialize(static_cast<std::istream&>(record));
    m_Keyboard.RefreshTextKey();
}

void CTypingRig::Start(const std::vector<std::wstring>& lessons)
{
    // One set of folders in place at a time: each puts the real ones back
    // when it goes.
    Drop();
    std::unique_ptr<CAppFolders> folders(new CAppFolders);
    wchar_t klid[KL_NAMELENGTH] = {};
    TK::GetActiveKlid(klid);
    const std::wstring language = std::wstring(klid) == L"00000409" ? L"En" : klid;
    const std::wstring section =
        folders->Program() + L"\\Lessons\\LocalLanguage\\" + language + L"\\Syllable";
    TK::ReviseFolder(section.c_str());
    for (size_t i = 0; i < lessons.size(); ++i) {
        wchar_t name[16];
        std::swprintf(name, 16, L"\\l%02u.txt", static_cast<unsigned>(i));
        // One byte is reserved per character, so lesson texts must fit the system's ANSI code page
        // at that size. An empty text gives an empty file.
        std::string bytes(lessons[i].size(), '\0');
        WideCharToMultiByte(CP_ACP, 0, lessons[i].c_str(), static_cast<int>(lessons[i].size()),
                            &bytes[0], static_cast<int>(bytes.size()), nullptr, nullptr);
        WriteFileBytes(section + name, bytes);
    }
    StartWith(std::move(folders));
}

void CTypingRig::Drop()
{
    // The order matters: the window lets go of the document, then the document goes, and the
    // folders it read from go last.
    m_Main.SetpDoc(nullptr);
    m_pDoc.reset();
    m_pFolders.reset();
}

void CTypingRig::StartWith(std::unique_ptr<CAppFolders> folders)
{
    m_Main.SetpDoc(nullptr);
    m_pDoc.reset();
    m_pFolders = std::move(folders);
    m_pDoc.reset(new CTastiroDoc);
    m_pDoc->GetOptions()->m_nLessonSound = 0;
    m_pDoc->GetOptions()->m_nShowHands = 1;
    ASSERT_EQ(1, m_pDoc->LoadLessons());
    // LessonId searches the standard library, so its result is valid only in course 0.
    m_pDoc->GetCurrent()->SetCourseID(0);
    m_pDoc->SetLesson(LessonId(0));
    m_Main.SetpDoc(m_pDoc.get());
    m_Main.SetViewMode(CMainWnd::MODE_LESSON);
    // The key captions are read with the keyboard state of the moment.
    HoldModifiers(KEY_PLAIN);
    FillKeyboard();
    m_Main.RefreshLesson();
    g_nTestClock = 0;
}

void CTypingRig::Reload()
{
    const std::wstring sta = m_pFolders->UserFile(L"rig.sta");
    const std::wstring opt = m_pFolders->UserFile(L"rig.opt");
    const std::wstring pla = m_pFolders->UserFile(L"rig.pla");
    // Save fails when the folder is missing, so it is made first.
    TK::ReviseFolder(m_pFolders->UserData().c_str());
    m_Main.SetPause(1);
    ASSERT_EQ(1, m_pDoc->Save(sta.c_str(), opt.c_str(), pla.c_str()));
    m_Main.SetpDoc(nullptr);
    m_pDoc.reset(new CTastiroDoc);
    ASSERT_EQ(1, m_pDoc->Load(sta.c_str(), opt.c_str(), pla.c_str()));
    // The new document starts without lesson libraries, and the window needs them for its refresh.
    // The clock is not set back here, unlike in StartWith.
    ASSERT_EQ(1, m_pDoc->LoadLessons());
    m_Main.SetpDoc(m_pDoc.get());
    m_Main.RefreshLesson();
}

unsigned long CTypingRig::LessonId(size_t n) const
{
    wchar_t name[16];
    std::swprintf(name, 16, L"l%02u", static_cast<unsigned>(n));
    const TK::CLessonList& lessons = *m_pDoc->GetStandardLessons();
    // Section entries count as well, so the ID is not n itself: the lesson has to be found by its
    // file name, l03 for 3. An unknown name falls back to the lesson after entry 0.
    for (unsigned long id = 0; id < lessons.GetCount(); ++id)
        if (std::wstring(lessons.Get(id)->GetNameSys()) == name)
            return id;
    return lessons.GetNextID(0);
}

unsigned CTypingRig::ScanOf(unsigned vk)
{
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    return api.MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, api.GetKeyboardLayout(0));
}

void CTypingRig::Press(const KeyPress& key, bool engineOnly)
{
    const TK::CKeyboardApi& api = TK::KeyboardApi();
    unsigned vk = key.value;
    int mods = key.mods;
    if (key.kind == KeyPress::CHARACTER) {
        const SHORT found = api.VkKeyScanW(static_cast<wchar_t>(key.value));
        ASSERT_NE(-1, found) << "no key types U+" << std::hex << key.value;
        // The low byte is the virtual key and the high byte the modifiers. On a German layout @
        // gives 0x0651: key 0x51 with Ctrl and Alt, which is AltGr.
        vk = LOBYTE(found);
        mods |= HIBYTE(found) & (KEY_SHIFT | KEY_ALTGR);
    } else if (key.kind == KeyPress::SCAN) {
        vk = api.MapVirtualKeyExW(key.value, MAPVK_VSC_TO_VK, api.GetKeyboardLayout(0));
    }
    // A given scan code is passed on as it is, because mapping it to a key and back could end at
    // another scan code.
    const unsigned scan = key.kind == KeyPress::SCAN ? key.value : ScanOf(vk);
    HoldModifiers(mods);
    if (engineOnly)
        m_Main.GetCore()->OnKeyDown(vk, 1, scan);
    else
        m_Main.OnKeyDown(vk, 1, scan);
}

void CTypingRig::HoldModifiers(int mods)
{
    // The thread's keyboard state is set only when it changes: each change
    // is a call to the window server.
    if (mods == m_nHeld)
        return;
    BYTE state[256] = {};
    if (mods & KEY_SHIFT)
        state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
    if (mods & KEY_CTRL)
        state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    // The whole mask must be set, so a part of it alone does not press Alt.
    if ((mods & KEY_ALTGR) == KEY_ALTGR)
        state[VK_MENU] = state[VK_RMENU] = 0x80;
    SetKeyboardState(state);
    // Code that sets the keyboard state elsewhere makes this value stale, and a later call with
    // the same modifiers would then do nothing.
    m_nHeld = mods;
}

void CTypingRig::Press(const std::vector<KeyPress>& keys, bool engineOnly)
{
    for (const KeyPress& key : keys)
        Press(key, engineOnly);
}

std::string CTypingRig::Marks()
{
    TK::CLapList* list = m_pDoc->GetCurrent();
    std::string marks;
    // Without error marks the pointer is null and the result is empty. Otherwise there is one
    // digit per mark, such as 010 for an error at the second of three characters.
    const short* at = list->GetpStatError();
    for (unsigned long i = 0; at && i < list->GetSizeStatError(); ++i)
        marks.push_back(at[i] ? '1' : '0');
    return marks;
}

unsigned CTypingRig::CurrentKeyScan() const
{
    const TK::CKey* key = m_Keyboard.GetCurKey();
    return key ? key->GetCode() : 0;
}

} // namespace TKTest
