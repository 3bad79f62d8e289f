#include "tests/package/PackageChecks.h"

#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TKTest {

namespace {

// Closes a kernel handle when it goes.
class CHandle {
public:
    explicit CHandle(HANDLE handle) : m_hHandle(handle) {}
    ~CHandle()
    {
        if (m_hHandle)
            CloseHandle(m_hHandle);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;

    HANDLE Get() const { return m_hHandle; }

private:
    HANDLE m_hHandle;
};

DWORD ActiveProcesses(HANDLE job)
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info = {};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info,
                                   sizeof(info), nullptr))
        return 0;
    return info.ActiveProcesses;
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
        TerminateProcess(process.Get(), 1);
        return -1;
    }
    ResumeThread(thread.Get());

    const DWORD start = GetTickCount();
    DWORD exitCode = STILL_ACTIVE;
    bool ended = WaitForSingleObject(process.Get(), timeoutMs) == WAIT_OBJECT_0;
    if (ended)
        GetExitCodeProcess(process.Get(), &exitCode);
    while (ended && ActiveProcesses(job.Get()) > 0) {
        if (GetTickCount() - start > timeoutMs)
            ended = false;
        else
            Sleep(20);
    }
    if (!ended) {
        TerminateJobObject(job.Get(), 1);
        return -1;
    }
    return static_cast<long>(exitCode);
}

void ExpectProgramFolderCopy(const std::wstring& folder, const std::vector<std::wstring>& extras)
{
    const std::wstring staged = GetProgramFolder();
    const std::vector<std::wstring> expectedEntries = ListTree(staged);
    ASSERT_FALSE(expectedEntries.empty()) << "no program folder at " << Narrow(staged);
    std::vector<std::wstring> expected(expectedEntries);
    expected.insert(expected.end(), extras.begin(), extras.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, ListTree(folder));

    for (const std::wstring& entry : expectedEntries) {
        if (entry.back() == L'\\')
            continue;
        const std::wstring copy = folder + L"\\" + entry;
        EXPECT_TRUE(ReadFileBytes(staged + entry) == ReadFileBytes(copy))
            << Narrow(copy) << " differs from the program folder's";
    }
}

} // namespace TKTest
