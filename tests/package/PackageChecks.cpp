/*
 * Runs a command line inside a job object and polls that job until the programs in it are gone,
 * and compares a folder tree with the staged program folder by entry names and then by bytes. The
 * run creates the process suspended, puts it in the job and only then resumes it. Both the polling
 * and the clean-up after a timeout take their process ids from the same filtered job list, and
 * kernel handles are closed by a scope guard on every return path.
 */
#include "tests/package/PackageChecks.h"

#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TKTest {

namespace {

// Closes a kernel handle when it goes.
class CHandle {
public:
    explicit CHandle(HANDLE handle) : m_hHandle(handle) {}
    ~CHandle()
    {
        // Null stands for a failed create or open, so callers can wrap the result first and test
        // Get() afterwards.
        if (m_hHandle)
            CloseHandle(m_hHandle);
    }
    // A copy would close the same handle twice.
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;

    HANDLE Get() const { return m_hHandle; }

private:
    HANDLE m_hHandle;
};

// The processes of a job that are not the system's own: Wine starts its
// services and desktop process (from the system folder) on demand, as
// children of whichever process needs them first, and they stay.
std::vector<DWORD> ProgramProcesses(HANDLE job)
{
    // The list type ends in an array of one id; the 255 behind it make room for 256.
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[255];
    } ids = {};
    ids.list.NumberOfAssignedProcesses = 256;
    std::vector<DWORD> found;
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof(ids), nullptr))
        return found;
    wchar_t system[MAX_PATH] = {};
    const UINT systemLength = GetSystemDirectoryW(system, MAX_PATH);
    const DWORD count = std::min<DWORD>(ids.list.NumberOfProcessIdsInList, 256);
    for (DWORD i = 0; i < count; ++i) {
        const DWORD id = static_cast<DWORD>(ids.list.ProcessIdList[i]);
        CHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
        // The wait of 0 ms only asks whether the process has already ended, which is why
        // SYNCHRONIZE is requested above.
        if (!process.Get() || WaitForSingleObject(process.Get(), 0) == WAIT_OBJECT_0)
            continue;
        wchar_t image[MAX_PATH] = {};
        DWORD size = MAX_PATH;
        // The backslash check keeps a sibling folder from matching: with C:\windows\system32 (19
        // characters), image[19] must be the separator, so C:\windows\system32x\a.exe still counts
        // as a program. A process whose path can't be read counts too.
        if (QueryFullProcessImageNameW(process.Get(), 0, image, &size) && systemLength > 0 &&
            size > systemLength && image[systemLength] == L'\\' &&
            CompareStringOrdinal(image, systemLength, system, systemLength, TRUE) == CSTR_EQUAL)
            continue;
        found.push_back(id);
    }
    return found;
}

} // namespace

std::wstring GetBuildFile(const std::wstring& name)
{
    return GetBuildFolder() + name;
}

long RunToTheEnd(const std::wstring& commandLine, DWORD timeoutMs)
{
    CHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job.Get())
        return -1;
    // CreateProcessW may write into its command line, so it gets a copy.
    std::wstring line(commandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &info))
        return -1;
    CHandle process(info.hProcess);
    CHandle thread(info.hThread);
    // In the job before it runs, so that whatever it starts is in it too.
    if (!AssignProcessToJobObject(job.Get(), process.Get())) {
        // Still suspended here, it would never end by itself.
        TerminateProcess(process.Get(), 1);
        return -1;
    }
    ResumeThread(thread.Get());

    const DWORD start = GetTickCount();
    DWORD exitCode = STILL_ACTIVE;
    bool ended = WaitForSingleObject(process.Get(), timeoutMs) == WAIT_OBJECT_0;
    if (ended)
        GetExitCodeProcess(process.Get(), &exitCode);
    // The children share the first process's time: with 20000 ms, a first process that took 15000
    // leaves them about 5000.
    while (ended && !ProgramProcesses(job.Get()).empty()) {
        if (GetTickCount() - start > timeoutMs)
            ended = false;
        else
            Sleep(20);
    }
    if (!ended) {
        for (DWORD id : ProgramProcesses(job.Get())) {
            CHandle left(OpenProcess(PROCESS_TERMINATE, FALSE, id));
            if (left.Get())
                TerminateProcess(left.Get(), 1);
        }
        TerminateProcess(process.Get(), 1);
        return -1;
    }
    return static_cast<long>(exitCode);
}

void ExpectProgramFolderCopy(const std::wstring& folder, const std::vector<std::wstring>& extras)
{
    const std::wstring staged = GetProgramFolder();
    const std::vector<std::wstring> expectedEntries = ListTree(staged);
    // Without this, two empty listings would compare equal and pass.
    ASSERT_FALSE(expectedEntries.empty()) << "no program folder at " << Narrow(staged);
    std::vector<std::wstring> expected(expectedEntries);
    expected.insert(expected.end(), extras.begin(), extras.end());
    // The extras were appended at the end, and the comparison goes by position.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, ListTree(folder));

    for (const std::wstring& entry : expectedEntries) {
        // A trailing backslash marks a folder, which has no bytes to compare.
        if (entry.back() == L'\\')
            continue;
        const std::wstring copy = folder + L"\\" + entry;
        // EXPECT_TRUE keeps whole file contents out of the failure message.
        EXPECT_TRUE(ReadFileBytes(staged + entry) == ReadFileBytes(copy))
            << Narrow(copy) << " differs from the program folder's";
    }
}

} // namespace TKTest
