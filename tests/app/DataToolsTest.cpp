// The build-time tools that write the program folder's lessons, languages
// and icons: their output bytes for small hand-made sources, and their
// refusal of what the program could not read.
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ToolRun {
    DWORD exitCode;
    std::string messages; // what the tool wrote to its standard error
};

// Runs a tool of the build's bin folder on a source and an output folder.
ToolRun RunTool(const std::wstring& tool, const std::wstring& mode, const TKTest::CTempDir& dir)
{
    ToolRun run = {~0u, std::string()};
    std::wstring log = dir.File(L"messages.txt");
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE output = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    std::wstring command = L"\"" + TKTest::GetTestProgramFolder() + tool + L"\" " + mode +
                           (mode.empty() ? L"" : L" ") + L"\"" + dir.File(L"source") + L"\" \"" +
                           dir.File(L"output") + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &process)) {
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(output);
    run.messages = TKTest::ReadFileBytes(log);
    return run;
}

// A temporary folder with "source" holding one file.
void WriteSource(const TKTest::CTempDir& dir, const std::wstring& name, const std::string& bytes)
{
    CreateDirectoryW(dir.File(L"source").c_str(), nullptr);
    ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"source\\" + name), bytes));
}

struct RefusedCase {
    const char* why;
    std::string source; // UTF-8
};

} // namespace

TEST(TextDataTool, FoldsALessonIntoOneLineOfCodePage1252)
{
    TKTest::CTempDir dir;
    WriteSource(dir, L"01 Test.txt", "\xC3\x84pfel und\r\nBirnen,\n\nsehr s\xC3\xBC\xC3\x9F.\n");
    ToolRun run = RunTool(L"tastiro_textdata.exe", L"lessons", dir);
    EXPECT_EQ(0u, run.exitCode) << run.messages;
    EXPECT_EQ("\xC4pfel und Birnen, sehr s\xFC\xDF.", TKTest::ReadFileBytes(dir.File(L"output\\01 Test.txt")));
}

TEST(TextDataTool, RefusesLessonsTheProgramCannotRead)
{
    const RefusedCase cases[] = {
        {"a character outside code page 1252", "Zdravo \xC5\x88"},
        {"not UTF-8", "caf\xE9"},
        {"8192 bytes", std::string(8192, 'a')},
        {"two spaces in a row", "one  two"},
        {"a space at a line end", "one \ntwo"},
        {"a tab", "one\ttwo"},
        {"empty", "\n"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.why);
        TKTest::CTempDir dir;
        WriteSource(dir, L"Lesson.txt", c.source);
        ToolRun run = RunTool(L"tastiro_textdata.exe", L"lessons", dir);
        EXPECT_EQ(1u, run.exitCode);
        EXPECT_NE(std::string::npos, run.messages.find("Lesson.txt")) << run.messages;
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"output\\Lesson.txt")));
    }
    // 8191 bytes still fit.
    TKTest::CTempDir dir;
    WriteSource(dir, L"Lesson.txt", std::string(8191, 'a'));
    EXPECT_EQ(0u, RunTool(L"tastiro_textdata.exe", L"lessons", dir).exitCode);
    EXPECT_EQ(8191u, TKTest::ReadFileBytes(dir.File(L"output\\Lesson.txt")).size());
}

TEST(TextDataTool, WritesALanguageFileInTheReadersForm)
{
    TKTest::CTempDir dir;
    WriteSource(dir, L"Test.ini",
                "; only in the source\n[Main]\nKey = Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n\nOther = x]\n"
                "[Two]\nE-Mail = (optional)\n");
    ToolRun run = RunTool(L"tastiro_textdata.exe", L"language", dir);
    EXPECT_EQ(0u, run.exitCode) << run.messages;
    EXPECT_EQ("[Main]\r\nKey = Gr\xFC\xDF" "e aus K\xF6ln\r\nOther = x]\r\n\r\n[Two]\r\nE-Mail = (optional)",
              TKTest::ReadFileBytes(dir.File(L"output\\Test.ini")));
}

TEST(TextDataTool, RefusesLanguageFilesTheReaderWouldMisread)
{
    const RefusedCase cases[] = {
        {"a key before the first header", "Key = v\n[Main]\n"},
        {"an equals sign in a value", "[Main]\nKey = a = b\n"},
        {"a bracket in a value", "[Main]\nKey = see [1]\n"},
        {"a value over 255 bytes", "[Main]\nKey = " + std::string(256, 'x') + "\n"},
        {"a key twice", "[Main]\nKey = a\nKey = b\n"},
        {"a space in a key", "[Main]\nTwo words = a\n"},
        {"no space after the equals sign", "[Main]\nKey =value\n"},
        {"an empty value", "[Main]\nKey = \n"},
        {"a character outside code page 1252", "[Main]\nKey = \xE2\x86\x92\n"},
        {"over 1 MiB", [] {
             std::string text = "[Main]\n";
             for (int i = 0; i < 14000; ++i)
                 text += "Key" + std::to_string(i) + " = " + std::string(80, 'v') + "\n";
             return text;
         }()},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.why);
        TKTest::CTempDir dir;
        WriteSource(dir, L"Test.ini", c.source);
        ToolRun run = RunTool(L"tastiro_textdata.exe", L"language", dir);
        EXPECT_EQ(1u, run.exitCode);
        EXPECT_NE(std::string::npos, run.messages.find("Test.ini")) << run.messages;
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"output\\Test.ini")));
    }
}

// A 16 x 16 picture whose left half is half-transparent red: the icon file
// holds its directory, the bitmap header of double height, the colour rows
// bottom-up in blue, green, red, alpha order, and the mask rows.
TEST(IconDrawTool, WritesTheImageBytesOfAPicture)
{
    TKTest::CTempDir dir;
    WriteSource(dir, L"Half.pic", "# test\nsize 16\ncolor red #ff000080\nrect 0 0 16 32 red\n");
    ToolRun run = RunTool(L"tastiro_icondraw.exe", L"", dir);
    ASSERT_EQ(0u, run.exitCode) << run.messages;
    std::string ico = TKTest::ReadFileBytes(dir.File(L"output\\Half.ico"));
    const size_t image = 6 + 16;
    const size_t colour = image + 40;
    const size_t mask = colour + 16 * 16 * 4;
    ASSERT_EQ(mask + 16 * 4, ico.size());
    EXPECT_EQ(std::string("\0\0\1\0\1\0", 6), ico.substr(0, 6));
    EXPECT_EQ(std::string("\x10\x10\0\0\1\0\x20\0", 8), ico.substr(6, 8));
    EXPECT_EQ(std::string("\x28\0\0\0\x10\0\0\0\x20\0\0\0\1\0\x20\0", 16), ico.substr(image, 16));
    // Row 0 of the file is the bottom row; pixels 0..7 are red, 8..15 clear.
    EXPECT_EQ(std::string("\0\0\xFF\x80", 4), ico.substr(colour, 4));
    EXPECT_EQ(std::string("\0\0\0\0", 4), ico.substr(colour + 15 * 4, 4));
    EXPECT_EQ(std::string("\x00\xFF\0\0", 4), ico.substr(mask, 4));
}

TEST(IconDrawTool, RefusesAFaultyPictureWithItsLine)
{
    TKTest::CTempDir dir;
    WriteSource(dir, L"Bad.pic", "fill #ffffff\ncircle 16 16 red\n");
    ToolRun run = RunTool(L"tastiro_icondraw.exe", L"", dir);
    EXPECT_EQ(1u, run.exitCode);
    EXPECT_NE(std::string::npos, run.messages.find("Bad.pic:2")) << run.messages;
    EXPECT_FALSE(TKTest::FileExists(dir.File(L"output\\Bad.ico")));
}
