/*
 * Checks the file helpers: building paths, opening and creating files, making folders, moving
 * files by extension, finding the program folder and listing files into CFileOperation. The tests
 * work on real files in temporary folders that vanish at the end of the test. Message boxes are
 * caught by a recorder, so both their text and their absence can be checked. Most helpers report
 * through an int, where 0 means failure or, for MoveFiles, also that there was nothing to move.
 * Folder listings have no promised order, so the tests sort names before they compare them.
 */
#include "tests/support/BuildPaths.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/FileOperation.h"
#include "tkbase/Files.h"
#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using TKTest::CMsgBoxRecorder;
using TKTest::CTempDir;
using TKTest::FileExists;
using TKTest::ListFolder;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// A missing path gives INVALID_FILE_ATTRIBUTES, which has all bits set and would pass the folder
// test, so it has to be ruled out first.
bool IsFolder(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

TEST(Files, GetFullPathJoinsFolderNameAndExtension)
{
    // A guard area after the MAX_PATH buffer shows any write past its end.
    struct Buffer {
        wchar_t path[MAX_PATH];
        wchar_t guard[8];
    } buffer;
    // The guard keeps these marks through all the calls below and is checked once at the end of
    // the test.
    std::fill(buffer.guard, buffer.guard + 8, L'#');

    // The suffix ul picks the overload that takes a number as the file name. The function returns
    // the buffer it was given.
    EXPECT_EQ(buffer.path, TK::GetFullPath(buffer.path, L"C:\\Data", 12ul, L".txt"));
    EXPECT_STREQ(L"C:\\Data\\12.txt", buffer.path);
    // A folder that already ends in a backslash does not get a second one. The number is the
    // largest 32-bit unsigned value, so it must not come out as -1.
    TK::GetFullPath(buffer.path, L"C:\\Data\\", 4294967295ul, L".sta");
    EXPECT_STREQ(L"C:\\Data\\4294967295.sta", buffer.path);

    struct Case {
        const wchar_t* dir;
        const wchar_t* name;
        const wchar_t* ext;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"C:\\Data", L"a", L".txt", L"C:\\Data\\a.txt"},
        {L"C:\\Data", L"a.b", L".txt", L"C:\\Data\\a.b"},   // has an extension of its own
        {L"C:\\Data\\", L"Ann", L".sta", L"C:\\Data\\Ann.sta"},
        {L"C:\\Data", L"a", nullptr, L"C:\\Data\\a"},      // no extension given: none added
        {L"C:\\Data", L"a", L"", L"C:\\Data\\a"},
    };
    for (const Case& c : cases) {
        TK::GetFullPath(buffer.path, c.dir, c.name, c.ext);
        EXPECT_STREQ(c.expected, buffer.path) << TKTest::Narrow(c.name);
    }

    // A path that does not fit is given as an empty text, never cut or
    // written past the buffer.
    const std::wstring longName(250, L'n');
    // 7 characters of folder, a backslash, 250 of name and 4 of extension make 262, more than the
    // 260 of MAX_PATH even before the closing null.
    TK::GetFullPath(buffer.path, L"C:\\Data", longName.c_str(), L".txt");
    EXPECT_STREQ(L"", buffer.path);
    // The folder alone has 257 characters and would fit; adding \12.txt makes 264 and does not.
    // This covers the overload that takes a number.
    const std::wstring longDir = L"C:\\" + std::wstring(254, L'd');
    TK::GetFullPath(buffer.path, longDir.c_str(), 12ul, L".txt");
    EXPECT_STREQ(L"", buffer.path);
    EXPECT_EQ(std::wstring(8, L'#'), std::wstring(buffer.guard, 8));
}

TEST(Files, OpenFileWriteCreatesAnewAndOpenFileReadShares)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"f.bin");
    EXPECT_EQ(INVALID_HANDLE_VALUE, TK::OpenFileRead(path.c_str()));

    // Longer than what is written next, so any remainder of the old file would show in the final
    // comparison.
    ASSERT_TRUE(WriteFileBytes(path, "old contents"));
    HANDLE file = TK::OpenFileWrite(path.c_str());
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    // No sharing while it is written.
    EXPECT_EQ(INVALID_HANDLE_VALUE, TK::OpenFileRead(path.c_str()));
    DWORD written = 0;
    WriteFile(file, "ab", 2, &written, nullptr);
    // WriteDiv ends the line with a carriage return and a line feed, as the contents read back
    // below show.
    TK::WriteDiv(file);
    CloseHandle(file);
    EXPECT_EQ("ab\r\n", ReadFileBytes(path));

    // Both handles are open at the same time, so readers must allow each other.
    HANDLE first = TK::OpenFileRead(path.c_str());
    HANDLE second = TK::OpenFileRead(path.c_str());
    EXPECT_NE(INVALID_HANDLE_VALUE, first);
    EXPECT_NE(INVALID_HANDLE_VALUE, second);
    CloseHandle(first);
    CloseHandle(second);
}

TEST(Files, CreateDirAndReviseFolder)
{
    CTempDir dir;
    const std::wstring made = dir.File(L"made");
    // A new folder gives some nonzero value, while a name that is already taken gives exactly 1. A
    // result of 1 therefore does not prove that a folder is there: a file of that name gives it
    // too.
    EXPECT_NE(0, TK::CreateDir(made.c_str()));
    EXPECT_TRUE(IsFolder(made));
    EXPECT_EQ(1, TK::CreateDir(made.c_str()));
    const std::wstring file = dir.File(L"file.txt");
    ASSERT_TRUE(WriteFileBytes(file, "x"));
    EXPECT_EQ(1, TK::CreateDir(file.c_str())); // something of that name exists
    // CreateDir makes one level only and fails when the parent is missing. ReviseFolder below is
    // the one that creates the whole chain.
    EXPECT_EQ(0, TK::CreateDir(dir.File(L"no\\parent").c_str()));

    // An existing folder is left as it is.
    ASSERT_TRUE(WriteFileBytes(made + L"\\inside.txt", "kept"));
    EXPECT_EQ(1, TK::ReviseFolder(made.c_str()));
    EXPECT_EQ("kept", ReadFileBytes(made + L"\\inside.txt"));

    // Missing parents are created too.
    const std::wstring deep = dir.File(L"a\\b\\c");
    EXPECT_EQ(1, TK::ReviseFolder(deep.c_str()));
    EXPECT_TRUE(IsFolder(deep));

    // Folders that cannot be made are reported.
    EXPECT_EQ(0, TK::ReviseFolder(L"relative\\folder"));
    EXPECT_FALSE(IsFolder(L"relative"));
    // A plain file stands where the parent folder would have to be, so the chain cannot be
    // completed.
    EXPECT_EQ(0, TK::ReviseFolder((file + L"\\sub").c_str()));
    EXPECT_EQ(0, TK::ReviseFolder(L""));
}

TEST(Files, MoveFilesMovesOneExtensionAndReplaces)
{
    CTempDir from;
    CTempDir to;
    ASSERT_TRUE(WriteFileBytes(from.File(L"Ann.sta"), "ann"));
    ASSERT_TRUE(WriteFileBytes(from.File(L"Bob.sta"), "bob"));
    ASSERT_TRUE(WriteFileBytes(from.File(L"Ann.opt"), "options"));
    // A folder whose name ends in the extension being moved. It must stay behind, since MoveFiles
    // takes files only.
    ASSERT_TRUE(CreateDirectoryW(from.File(L"folder.sta").c_str(), nullptr));
    // Already present in the target under the same name, with other contents, to show that the
    // moved file replaces it.
    ASSERT_TRUE(WriteFileBytes(to.File(L"Bob.sta"), "older bob"));

    CMsgBoxRecorder noBox; // any box would be recorded
    EXPECT_EQ(1, TK::MoveFiles(from.Path().c_str(), to.Path().c_str(), L".sta", L"Caption"));
    EXPECT_TRUE(noBox.Calls().empty());
    EXPECT_EQ((std::vector<std::wstring>{L"Ann.opt", L"folder.sta"}), ListFolder(from.Path()));
    EXPECT_EQ((std::vector<std::wstring>{L"Ann.sta", L"Bob.sta"}), ListFolder(to.Path()));
    EXPECT_EQ("ann", ReadFileBytes(to.File(L"Ann.sta")));
    EXPECT_EQ("bob", ReadFileBytes(to.File(L"Bob.sta")));

    // Nothing left to move: 0, and no message.
    EXPECT_EQ(0, TK::MoveFiles(from.Path().c_str(), to.Path().c_str(), L".pla", L"Caption"));
    CTempDir empty;
    EXPECT_EQ(0, TK::MoveFiles(empty.Path().c_str(), to.Path().c_str(), L".sta", L"Caption"));
    EXPECT_TRUE(noBox.Calls().empty());
}

TEST(Files, MoveFilesStopsAtAFailedCopyWithAMessage)
{
    CTempDir from;
    ASSERT_TRUE(WriteFileBytes(from.File(L"Ann.opt"), "options"));
    // This folder is never created, which makes the copy into it fail.
    const std::wstring missing = from.File(L"missing");

    CMsgBoxRecorder recorder(IDOK);
    EXPECT_EQ(0, TK::MoveFiles(from.Path().c_str(), missing.c_str(), L".opt", L"Wrong User Path"));
    ASSERT_EQ(1u, recorder.Calls().size());
    // The message names the source and the target path with two spaces between them. The caption
    // is the one passed to MoveFiles.
    EXPECT_EQ(from.File(L"Ann.opt") + L"  " + missing + L"\\Ann.opt", recorder.Calls()[0].text);
    EXPECT_EQ(L"Wrong User Path", recorder.Calls()[0].caption);
    EXPECT_EQ(nullptr, recorder.Calls()[0].owner);
    EXPECT_EQ("options", ReadFileBytes(from.File(L"Ann.opt"))); // the source stays
}

TEST(Files, GetPathToExeGivesTheProgramFolder)
{
    // Zero-filled so that the comparison meets a closing null even if the call writes nothing.
    wchar_t wide[MAX_PATH] = {};
    ASSERT_EQ(1, TK::GetPathToExeW(wide));
    EXPECT_EQ(TKTest::GetTestProgramFolder(), wide);

    char narrow[MAX_PATH] = {};
    ASSERT_EQ(1, TK::GetPathToExeA(narrow));
    // The build folder has ASCII names only, so both forms read alike.
    EXPECT_EQ(TKTest::Narrow(TKTest::GetTestProgramFolder()), std::string(narrow));
}

// CFileOperation holds two arrays with a shared index, m_Name without the extension and m_Path
// with the full path, and m_nCount tells how many entries are in use.
TEST(FileOperation, LoadListsMatchingFilesAndSearchesMatchingFolders)
{
    CTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File(L"Ann.usr"), "a"));
    ASSERT_TRUE(WriteFileBytes(dir.File(L"Bob.usr"), "b"));
    ASSERT_TRUE(WriteFileBytes(dir.File(L"notes.txt"), "n"));

    TK::CFileOperation files;
    EXPECT_EQ(0, files.m_nCount);
    files.Load(dir.Path().c_str(), L".usr");
    ASSERT_EQ(2, files.m_nCount);
    // Sorts copies and not the arrays themselves, because sorting names and paths apart would
    // break the shared index that the loop below checks.
    std::vector<std::wstring> names(files.m_Name, files.m_Name + 2);
    std::vector<std::wstring> paths(files.m_Path, files.m_Path + 2);
    std::sort(names.begin(), names.end());
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ((std::vector<std::wstring>{L"Ann", L"Bob"}), names);
    EXPECT_EQ((std::vector<std::wstring>{dir.File(L"Ann.usr"), dir.File(L"Bob.usr")}), paths);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dir.File(files.m_Name[i] + L".usr"), files.m_Path[i]); // same index, same file

    // Load appends; Clear empties.
    files.Load(dir.Path().c_str(), L".usr");
    // The same two files are listed a second time: Load adds 2 to the 2 already there and does not
    // look for duplicates.
    EXPECT_EQ(4, files.m_nCount);
    files.Clear();
    EXPECT_EQ(0, files.m_nCount);

    // A folder that matches is searched too, one that does not is not.
    ASSERT_TRUE(CreateDirectoryW(dir.File(L"more.usr").c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(dir.File(L"more.usr\\Cid.usr"), "c"));
    ASSERT_TRUE(CreateDirectoryW(dir.File(L"plain").c_str(), nullptr));
    ASSERT_TRUE(WriteFileBytes(dir.File(L"plain\\Eve.usr"), "e"));
    files.Load(dir.Path().c_str(), L".usr");
    // Ann, Bob and Cid. The folder more.usr is searched but gets no entry of its own, and Eve.usr
    // is not found because its folder has no matching extension.
    ASSERT_EQ(3, files.m_nCount);
    names.assign(files.m_Name, files.m_Name + 3);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::wstring>{L"Ann", L"Bob", L"Cid"}), names);

    // A missing folder changes nothing; copies hold the same list.
    files.Load(dir.File(L"missing").c_str(), L".usr");
    EXPECT_EQ(3, files.m_nCount);
    TK::CFileOperation copy(files);
    TK::CFileOperation assigned;
    // Assignment here replaces the list, and the object it is assigned to was empty before. The
    // loop checks paths on one copy and names on the other.
    assigned = files;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(files.m_Path[i], copy.m_Path[i]);
        EXPECT_EQ(files.m_Name[i], assigned.m_Name[i]);
    }
    EXPECT_EQ(3, copy.m_nCount);
    EXPECT_EQ(3, assigned.m_nCount);
}

// The case may differ on either side, in the file name or in the extension asked for. The listed
// name keeps its own case. For a.txt.TXT it stops before the first .txt, giving a and not a.txt.
TEST(FileOperation, ExtensionsMatchInAnyCase)
{
    const struct {
        const wchar_t* file;
        const wchar_t* ext;
        const wchar_t* name; // as listed, or null when not listed
    } cases[] = {
        {L"Ann.USR", L".usr", L"Ann"},       {L"Bob.Usr", L".usr", L"Bob"},
        {L"Notes.TXT", L".txt", L"Notes"},   {L"lower.sta", L".STA", L"lower"},
        {L"a.txt.TXT", L".txt", L"a"},       {L"Ann.usr", L".sta", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TKTest::Narrow(c.file));
        // A folder for each case, so that the count of one cannot include a file from another
        // case.
        CTempDir dir;
        ASSERT_TRUE(WriteFileBytes(dir.File(c.file), "x"));
        TK::CFileOperation files;
        files.Load(dir.Path().c_str(), c.ext);
        if (!c.name) {
            EXPECT_EQ(0, files.m_nCount);
            continue;
        }
        ASSERT_EQ(1, files.m_nCount);
        EXPECT_EQ(c.name, files.m_Name[0]);
        // The path keeps the file name exactly as it is on disk, with the case of its extension,
        // and not with the extension passed to Load.
        EXPECT_EQ(dir.File(c.file), files.m_Path[0]);
    }
}

// Ten files more than the list can take. Load stops at the limit without an error, and which files
// are left out is not fixed, so the test checks just the count and that each listed path exists.
TEST(FileOperation, LoadListsAtMost250Files)
{
    CTempDir dir;
    for (int i = 0; i < 260; ++i)
        ASSERT_TRUE(WriteFileBytes(dir.File(std::to_wstring(i) + L".sta"), ""));
    TK::CFileOperation files;
    files.Load(dir.Path().c_str(), L".sta");
    // Compared with the constant here and with the plain number 250 after the second Load, so a
    // change of the limit does not go unnoticed.
    EXPECT_EQ(TK::CFileOperation::MAX_FILES, files.m_nCount);
    files.Load(dir.Path().c_str(), L".sta"); // full: nothing more
    EXPECT_EQ(250, files.m_nCount);
    for (int i = 0; i < files.m_nCount; ++i)
        EXPECT_TRUE(FileExists(files.m_Path[i]));
}
