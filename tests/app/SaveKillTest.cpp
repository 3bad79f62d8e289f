// A crash in the middle of saving a user: a helper program saves a user
// with large statistics over and over and is killed at a random moment;
// the user's files must then hold the statistics of the save before or of
// the save that was running, whole, every time.
#include "tests/app/SaveLoop.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

#include "app/core/TastiroApp.h"
#include "app/core/WinPos.h"

#include "tkbase/Platform.h"
#include "tkbase/Serialize.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

namespace {

const int MAX_TRIALS = 100;
const DWORD TIME_BUDGET_MS = 45000; // the trials stop after this
const int MIN_TRIALS = 30;

// The shared state of one helper run.
class CSharedState {
public:
    explicit CSharedState(const std::wstring& name)
        : m_hMapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(TKTest::SaveLoopState), name.c_str())),
          m_pState(m_hMapping ? static_cast<TKTest::SaveLoopState*>(MapViewOfFile(
                                    m_hMapping, FILE_MAP_WRITE, 0, 0, sizeof(TKTest::SaveLoopState)))
                              : nullptr)
    {
    }
    ~CSharedState()
    {
        if (m_pState)
            UnmapViewOfFile(m_pState);
        if (m_hMapping)
            CloseHandle(m_hMapping);
    }
    CSharedState(const CSharedState&) = delete;
    CSharedState& operator=(const CSharedState&) = delete;

    TKTest::SaveLoopState* Get() { return m_pState; }

private:
    HANDLE m_hMapping;
    TKTest::SaveLoopState* m_pState; // the view of m_hMapping
};

// The placement file alone, read whole: its generation, or -1.
long PlacementGeneration(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
    CWinPos pos;
    pos.m_nSplitter1 = 0xFFFF;
    if (TK::SerializeUS(in) != 1 || !pos.Serialize(in) || in.peek() != EOF)
        return -1;
    return pos.m_nSplitter1;
}

} // namespace

TEST(SaveKill, EveryKilledSaveLeavesTheOldOrTheNewStatisticsWhole)
{
    TKTest::CAppFolders folders;
    {
        CTastiroApp app;
        app.CreateDocument();
        app.InitIniFile();
        CHeaderDoc header;
        header.SetNick(TKTest::SAVE_LOOP_NICK);
        app.GetDoc()->SetHeader(header);
        TKTest::FillLargeStatistics(*app.GetDoc());
        TKTest::MarkGeneration(*app.GetDoc(), 0);
        ASSERT_EQ(1, app.SaveUser());
    }
    const std::wstring sta = folders.UserFile(std::wstring(TKTest::SAVE_LOOP_NICK) + L".sta");
    const std::wstring opt = folders.UserFile(std::wstring(TKTest::SAVE_LOOP_NICK) + L".opt");
    const std::wstring pla = folders.UserFile(std::wstring(TKTest::SAVE_LOOP_NICK) + L".pla");
    const unsigned long fileSize = static_cast<unsigned long>(TKTest::ReadFileBytes(sta).size());

    const std::wstring mapName = L"TastiroSaveLoop-" + std::to_wstring(GetCurrentProcessId());
    CSharedState shared(mapName);
    TKTest::SaveLoopState* state = shared.Get();
    ASSERT_NE(nullptr, state);
    const std::wstring exe = TKTest::GetTestProgramFolder() + L"app_saveloop.exe";
    std::wstring commandLine = L"\"" + exe + L"\" \"" + folders.Base() + L"\" \"" +
                               folders.Program() + L"\" \"" + mapName + L"\"";

    const unsigned seed = GetTickCount();
    std::mt19937 random(seed);
    int trials = 0, betweenSaves = 0, previousSurvived = 0, newSurvived = 0;
    long completedSaves = 0;
    double cycleMs = 100.0; // the helper's time per save, as measured
    long g = 0;         // the generation in the files
    long wholeSave = 0; // the last generation whose save ended
    const DWORD begin = GetTickCount();
    while (trials < MAX_TRIALS && (trials < MIN_TRIALS || GetTickCount() - begin < TIME_BUDGET_MS)) {
        state->started = state->done = g;
        state->boxes = 0;
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process = {};
        // Under load Wine now and then fails to start a process (error
        // 1359); that says nothing about saving, so it is tried again.
        bool launched = false;
        for (int attempt = 0; attempt < 5 && !launched; ++attempt) {
            launched = CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                                     CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
            if (!launched)
                Sleep(200);
        }
        ASSERT_TRUE(launched) << "cannot start the helper (error " << GetLastError() << ")";
        // Kill it at a random moment of its saves, once they have begun.
        bool running = true;
        while (state->started == g && running)
            running = WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT;
        const DWORD firstSave = GetTickCount();
        std::uniform_int_distribution<int> delay(0, static_cast<int>(2.0 * cycleMs) + 1);
        if (running)
            running = WaitForSingleObject(process.hProcess, delay(random)) == WAIT_TIMEOUT;
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 10000);
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        ASSERT_TRUE(running) << "the helper ended by itself with " << exitCode;
        ASSERT_EQ(0, state->boxes) << "trial " << trials;

        const long started = state->started, done = state->done;
        const long saves = done - g;
        if (saves > 0) {
            completedSaves += saves;
            cycleMs = (GetTickCount() - firstSave) / static_cast<double>(saves);
        }
        CTastiroDoc doc;
        ASSERT_EQ(1, doc.Load(sta.c_str(), opt.c_str(), pla.c_str())) << "trial " << trials;
        ASSERT_STREQ(L"", doc.GetDamagedFile()) << "trial " << trials;
        const long loaded = TKTest::GenerationOf(doc);
        const long placement = PlacementGeneration(pla);
        if (started == done) {
            ++betweenSaves;
            EXPECT_EQ(done, loaded) << "trial " << trials;
        } else if (loaded == started) {
            ++newSurvived;
        } else {
            ++previousSurvived;
            EXPECT_EQ(done, loaded) << "trial " << trials << ", save " << started << " running";
        }
        // The placement file is written after the statistics file: it is
        // of the last save that ended or of a later one.
        if (saves > 0)
            wholeSave = done;
        EXPECT_TRUE(placement >= wholeSave && placement <= loaded)
            << "trial " << trials << ": placement " << placement << ", statistics " << loaded
            << ", last whole save " << wholeSave;
        ++trials;
        g = loaded;
        if (HasFatalFailure() || loaded < 0)
            break;
    }
    int leftovers = 0;
    for (const std::wstring& name : TKTest::ListFolder(folders.UserData()))
        leftovers += name.size() > 4 && name.compare(name.size() - 4, 4, L".tmp") == 0;

    std::printf("save-kill: %d trials (seed %u), statistics file of %lu bytes, %ld saves "
                "completed, about %.0f ms per save; killed between saves %d, during a save %d: "
                "previous statistics loaded %d, new statistics loaded %d; %d temporary files "
                "left by the killed saves\n",
                trials, seed, fileSize, completedSaves, cycleMs, betweenSaves,
                previousSurvived + newSurvived, previousSurvived, newSurvived, leftovers);
    RecordProperty("trials", trials);
    EXPECT_GE(trials, MIN_TRIALS);
    // Most kills must land inside a save, or the test shows little.
    EXPECT_GT(previousSurvived + newSurvived, trials / 2);
}
