// The staged program from its first start on a clean account, driven with
// real X key events: a whole lesson typed with some wrong keys, the
// results, the modes, the tray, the end; then the files it wrote, and a
// second start that goes on where the first ended.
#include "tests/app/MainSkin.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"

#include "app/core/AppPaths.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/Platform.h"
#include "tkui/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FindContext {
    DWORD processId;
    HWND main;   // the window titled "Tastiro"
    HWND other;  // another visible top-level window of the process
};

BOOL CALLBACK FindWindows(HWND hwnd, LPARAM param)
{
    FindContext* context = reinterpret_cast<FindContext*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != context->processId)
        return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    if (std::wstring(className) == L"TASTIRO")
        context->main = hwnd;
    else if (IsWindowVisible(hwnd) && std::wstring(className) != L"tooltips_class32")
        context->other = hwnd;
    return TRUE;
}

// The program, started from its folder; ended (killed if need be) at the
// end of the scope.
class CProgram {
public:
    explicit CProgram(const std::wstring& folder)
    {
        const std::wstring exe = folder + L"Tastiro.exe";
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        m_bStarted = CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                                    folder.c_str(), &startup, &m_Process) != 0;
    }
    ~CProgram()
    {
        if (!m_bStarted)
            return;
        if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_Process.hProcess, 1);
        CloseHandle(m_Process.hThread);
        CloseHandle(m_Process.hProcess);
    }
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    bool Started() const { return m_bStarted; }
    FindContext Windows() const
    {
        FindContext context{m_Process.dwProcessId, nullptr, nullptr};
        EnumWindows(FindWindows, reinterpret_cast<LPARAM>(&context));
        return context;
    }
    // The visible main window, once it is there; a first-run wizard on
    // the way is closed with Esc, keeping what it shows.
    HWND WaitForMain() const
    {
        HWND main = nullptr;
        HWND wizard = nullptr; // Esc once: a second one could reach the main window
        TKTest::PumpUntil([&] {
            const FindContext found = Windows();
            main = found.main;
            if (found.other && found.other != wizard && TKTest::IsFirstRunWizard(found.other)) {
                wizard = found.other;
                TKTest::SendXKeys(wizard, {"Escape"});
            }
            return main && IsWindowVisible(main);
        }, 30000);
        return main;
    }
    // The exit code, or STILL_ACTIVE when it did not end in time.
    DWORD WaitForEnd() const
    {
        WaitForSingleObject(m_Process.hProcess, 15000);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_Process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_Process = {};
    bool m_bStarted;
};

std::string XWindow(HWND hwnd)
{
    return std::to_string(TKTest::GetXWindow(hwnd));
}

// Real key events to the window: xdotool key names.
bool Keys(HWND hwnd, const std::vector<std::string>& keys)
{
    return TKTest::SendXKeys(hwnd, keys);
}

// Real key events for the characters of `text`.
bool Type(HWND hwnd, const std::string& text)
{
    return TKTest::RunUnixCommand({"xdotool", "windowfocus", "--sync", XWindow(hwnd), "type",
                                   "--delay", "25", text}) == 0;
}

// The program's folders as the program itself sees them: the staged
// program folder, the account's application-data folder.
class GuiEndToEnd : public testing::Test {
protected:
    // The program runs from a copy in a folder with a space and a letter
    // beyond ASCII in its name, as a learner may unpack it.
    GuiEndToEnd() : m_Folder(m_Place.File(L"Mein Tastiro \u00FC") + L"\\")
    {
        std::wstring program = m_Folder;
        program.pop_back();
        m_bCopied = TKTest::CopyProgramFolder(program);
        SetAppFolders(nullptr, program.c_str());
        wchar_t appData[MAX_PATH];
        GetPathAppData(appData);
        m_AppData = appData;
        // A clean account.
        TKTest::RemoveTree(m_AppData);
    }
    ~GuiEndToEnd() override
    {
        TKTest::RemoveTree(m_AppData);
        SetAppFolders(nullptr, nullptr);
    }

    std::wstring UserFile(const wchar_t* name) const { return m_AppData + L"\\User\\" + name; }

    // The Guest user's files as the program left them.
    void LoadGuest(CTastiroDoc& doc) const
    {
        ASSERT_EQ(1, doc.Load(UserFile(L"Guest.sta").c_str(), UserFile(L"Guest.opt").c_str(),
                              UserFile(L"Guest.pla").c_str()));
    }

    TKTest::CTempDir m_Place;
    std::wstring m_Folder;
    std::wstring m_AppData;
    bool m_bCopied;
};

} // namespace

TEST_F(GuiEndToEnd, ALessonTypedWithRealKeysIsKeptAndTheNextStartGoesOn)
{
    ASSERT_TRUE(m_bCopied);
    // The lesson of a new user, as the program will show it.
    CTastiroDoc fresh;
    ASSERT_EQ(1, fresh.LoadLessons());
    const std::string lesson = TKTest::Narrow(fresh.GetTextW());
    ASSERT_FALSE(lesson.empty());
    const unsigned long firstLesson = fresh.GetLessonID();

    RECT placed = {};
    {
        CProgram program(m_Folder);
        ASSERT_TRUE(program.Started());
        HWND main = program.WaitForMain();
        ASSERT_NE(nullptr, main);
        TKTest::PumpUntil([] { return false; }, 800); // the panel slides out

        // The first key only ends the pause. Then the lesson, with a wrong
        // key before three of its characters.
        const size_t wrongAt[] = {3, lesson.size() / 2, lesson.size() - 2};
        std::string typed = "x";
        for (size_t i = 0; i < lesson.size(); ++i) {
            for (size_t at : wrongAt)
                if (i == at)
                    typed += lesson[i] == 'q' ? 'p' : 'q';
            typed += lesson[i];
        }
        ASSERT_TRUE(Type(main, typed));

        // The results: Esc goes on to the next lesson.
        HWND results = nullptr;
        ASSERT_TRUE(TKTest::PumpUntil([&] { return (results = program.Windows().other) != nullptr; },
                                      10000))
            << "no results window";
        ASSERT_TRUE(Keys(results, {"Escape"}));
        ASSERT_TRUE(TKTest::PumpUntil([&] { return program.Windows().other == nullptr; }, 10000));

        ASSERT_TRUE(Keys(main, {"F3", "F4", "F2"}));
        ASSERT_TRUE(Keys(main, {"Escape"}));
        EXPECT_TRUE(TKTest::PumpUntil([&] { return !IsWindowVisible(main); }, 5000));
        // A click on the tray icon.
        PostMessageW(main, TK::WM_NOTIFYTRAY, 4018, WM_LBUTTONDOWN);
        EXPECT_TRUE(TKTest::PumpUntil([&] { return IsWindowVisible(main) != 0; }, 5000));

        GetWindowRect(main, &placed);
        ASSERT_TRUE(Keys(main, {"F12"}));
        EXPECT_EQ(0u, program.WaitForEnd());
    }

    CTastiroDoc first;
    LoadGuest(first);
    TK::CLapList* list = first.GetCurrent();
    ASSERT_EQ(1u, list->GetCount());
    TK::CLap* lap = list->Get(0);
    ASSERT_NE(nullptr, lap);
    EXPECT_EQ(lesson.size(), lap->GetGoodChar());
    EXPECT_EQ(3u, lap->GetErrorChar());
    EXPECT_GE(lap->GetTotalTimeSec(), 1u);
    // Esc took the next lesson.
    EXPECT_NE(firstLesson, first.GetLessonID());
    EXPECT_EQ(0u, first.GetLetterIndex());
    const CWinPos* place = first.GetWinPos();
    EXPECT_EQ(1, place->m_nShowKeyboard);
    EXPECT_EQ(TK::CPoint(placed.left, placed.top), place->m_Position);

    // The second start: the same place, the next lesson, five characters
    // of it typed.
    ASSERT_EQ(1, first.LoadLessons());
    ASSERT_NE(nullptr, first.GetTextW());
    const std::string next = TKTest::Narrow(first.GetTextW());
    ASSERT_GE(next.size(), 5u);
    {
        CProgram program(m_Folder);
        HWND main = program.WaitForMain();
        ASSERT_NE(nullptr, main);
        RECT again = {};
        GetWindowRect(main, &again);
        EXPECT_EQ(placed.left, again.left);
        EXPECT_EQ(placed.top, again.top);
        EXPECT_EQ(placed.right - placed.left, again.right - again.left);
        EXPECT_EQ(placed.bottom - placed.top, again.bottom - again.top);
        ASSERT_TRUE(Type(main, "x" + next.substr(0, 5)));
        ASSERT_TRUE(Keys(main, {"F12"}));
        EXPECT_EQ(0u, program.WaitForEnd());
    }
    CTastiroDoc second;
    LoadGuest(second);
    EXPECT_EQ(first.GetLessonID(), second.GetLessonID());
    EXPECT_EQ(5u, second.GetLetterIndex());
}
