/*
 * Exercises a file save that either puts the whole new content in place or reports 0 and leaves
 * the target as it was. Content comes in three ways: as bytes with a size, as a string, or from a
 * callback that writes to a stream. Each test works in its own temporary folder and reads the
 * target back. Listing the folder then shows whether temporary files were left, since a save that
 * works beside its target could otherwise succeed and still litter the folder.
 */
#include "tests/support/TempDir.h"

#include "tkbase/Platform.h"
#include "tkbase/SafeSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using TKTest::CTempDir;
using TKTest::ListFolder;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// Bytes a text-mode stream would change: line ends, a 0 and a Ctrl+Z.
const std::string BINARY_RECORD("\x01\x00\n\r\n\x1A\xFF", 7);

} // namespace

TEST(SafeSave, WritesNewFilesAndReplacesOldOnes)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"Ann.sta");
    EXPECT_EQ(1, TK::SafeSave(path.c_str(), BINARY_RECORD.data(), BINARY_RECORD.size()));
    EXPECT_EQ(BINARY_RECORD, ReadFileBytes(path));

    // Three bytes over a seven-byte file: any rest of the longer old content would show in the
    // comparison.
    EXPECT_EQ(1, TK::SafeSave(path.c_str(), std::string("new")));
    EXPECT_EQ("new", ReadFileBytes(path));
    // A null pointer is valid with size 0 and makes an empty file, which counts as a success.
    EXPECT_EQ(1, TK::SafeSave(path.c_str(), nullptr, 0));
    EXPECT_EQ("", ReadFileBytes(path));
    // No temporary file is left beside it.
    EXPECT_EQ(std::vector<std::wstring>{L"Ann.sta"}, ListFolder(dir.Path()));
}

TEST(SafeSave, StreamWriterSavesBinaryRecords)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"Ann.opt");
    int result = TK::SafeSave(path.c_str(), [](std::ostream& out) {
        out.write(BINARY_RECORD.data(), static_cast<std::streamsize>(BINARY_RECORD.size()));
        // Formatted output follows the raw bytes, so the file ends in the two characters "42", not
        // in a binary number.
        out << 42;
        return true;
    });
    EXPECT_EQ(1, result);
    EXPECT_EQ(BINARY_RECORD + "42", ReadFileBytes(path));
}

TEST(SafeSave, FailuresLeaveTheTargetAndNoTemporaryFile)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"Ann.sta");
    ASSERT_TRUE(WriteFileBytes(path, "old"));

    // A writer that gives up half-way saves nothing.
    EXPECT_EQ(0, TK::SafeSave(path.c_str(), [](std::ostream& out) {
        out << "half";
        return false;
    }));
    EXPECT_EQ(0, TK::SafeSave(path.c_str(), [](std::ostream& out) {
        // The callback returns true here, so the save has to look at the state of the stream as
        // well as at the result.
        out.setstate(std::ios::badbit);
        return true;
    }));
    // Calling an empty std::function would throw; the save has to answer with 0 instead.
    EXPECT_EQ(0, TK::SafeSave(path.c_str(), std::function<bool(std::ostream&)>()));
    EXPECT_EQ("old", ReadFileBytes(path));

    // A target that is open without delete sharing cannot be replaced.
    HANDLE open = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, open);
    EXPECT_EQ(0, TK::SafeSave(path.c_str(), std::string("new")));
    CloseHandle(open);
    EXPECT_EQ("old", ReadFileBytes(path));

    // Nor can a folder.
    const std::wstring folder = dir.File(L"folder");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(0, TK::SafeSave(folder.c_str(), std::string("new")));

    // The parent folder does not exist and must not be created; the folder listing below would
    // show it.
    EXPECT_EQ(0, TK::SafeSave(dir.File(L"missing\\Ann.sta").c_str(), std::string("new")));
    EXPECT_EQ(0, TK::SafeSave(L"", std::string("new")));
    EXPECT_EQ((std::vector<std::wstring>{L"Ann.sta", L"folder"}), ListFolder(dir.Path()));
    EXPECT_TRUE(ListFolder(folder).empty());
}

// A save that was killed leaves its temporary file; the next save of the
// same file removes it, unless its process still runs.
TEST(SafeSave, RemovesTheLeftoversOfKilledSaves)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"Ann.sta");
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION ended = {};
    // CreateProcessW may write to its command line, so this has to be an array and not a pointer
    // to a literal.
    wchar_t command[] = L"cmd.exe /c exit";
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &startup, &ended));
    WaitForSingleObject(ended.hProcess, 10000);
    const std::wstring endedPid = std::to_wstring(ended.dwProcessId);
    const std::wstring ownPid = std::to_wstring(GetCurrentProcessId());
    // An open handle keeps the process object alive after its end, so both are closed before the
    // save looks at the id.
    CloseHandle(ended.hThread);
    CloseHandle(ended.hProcess);
    // Another process that runs while the save is made (held suspended).
    PROCESS_INFORMATION running = {};
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                               &running));
    const std::wstring runningPid = std::to_wstring(running.dwProcessId);

    // Only the first name may go: it belongs to this target and its process has ended. The others
    // carry the id of a live process, no process id at all, or the name of another target.
    for (const std::wstring& name : {L"Ann.sta." + endedPid + L"-7.tmp", L"Ann.sta." + ownPid + L"-9.tmp",
                                     L"Ann.sta." + runningPid + L"-3.tmp",
                                     std::wstring(L"Ann.sta.notes.tmp"), L"Bob.sta." + endedPid + L"-1.tmp"})
        ASSERT_TRUE(WriteFileBytes(dir.File(name), "half"));
    const int saved = TK::SafeSave(path.c_str(), std::string("new"));
    // The suspended process is ended before the first check of the result, because a failing
    // ASSERT leaves the function and would leave the process behind.
    TerminateProcess(running.hProcess, 0);
    CloseHandle(running.hThread);
    CloseHandle(running.hProcess);
    ASSERT_EQ(1, saved);
    std::vector<std::wstring> expected{L"Ann.sta", L"Ann.sta." + ownPid + L"-9.tmp",
                                       L"Ann.sta." + runningPid + L"-3.tmp", L"Ann.sta.notes.tmp",
                                       L"Bob.sta." + endedPid + L"-1.tmp"};
    // Process ids differ from run to run, so the order of the names is not known beforehand.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, ListFolder(dir.Path()));
}
