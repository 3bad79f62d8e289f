// The build-time tools that write the program folder's lessons, languages
// and icons: their output bytes for small hand-made sources, and their
// refusal of what the program could not read; the lesson generator's drawn
// texts follow their description.
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    // The tests expect 0 for success and 1 for a refused source. The start value ~0u stays when
    // the process could not be created, so a tool that never ran fails both kinds of test.
    DWORD exitCode;
    std::string messages; // what the tool wrote to its standard error
};

// Runs a tool of the build's bin folder on a source and an output folder,
// with `extra` arguments after them.
ToolRun RunTool(const std::wstring& tool, const std::wstring& mode, const TKTest::CTempDir& dir,
                const std::wstring& extra = std::wstring())
{
    ToolRun run = {~0u, std::string()};
    std::wstring log = dir.File(L"messages.txt");
    // The handle must be inheritable, and CreateProcessW must be told to inherit handles, or the
    // tool's messages would not reach the log.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE output = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    // With an empty mode the two folders follow the program at once; an extra argument is added as
    // it stands, so the caller quotes it where it holds a path.
    std::wstring command = L"\"" + TKTest::GetTestProgramFolder() + tool + L"\" " + mode +
                           (mode.empty() ? L"" : L" ") + L"\"" + dir.File(L"source") + L"\" \"" +
                           dir.File(L"output") + L"\"" +
                           (extra.empty() ? L"" : L" " + extra);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, hence the pointer to the string's own buffer
    // and not c_str().
    if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &process)) {
        // A tool still running after 60 seconds leaves STILL_ACTIVE (259) as its exit code, which
        // matches neither 0 nor 1, so a hang shows as a failed expectation.
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // Closed before the log is read back, since a reader that does not share write access could
    // not open the file while this handle is held.
    CloseHandle(output);
    run.messages = TKTest::ReadFileBytes(log);
    return run;
}

// A temporary folder with "source" holding one file.
void WriteSource(const TKTest::CTempDir& dir, const std::wstring& name, const std::string& bytes)
{
    // The result is not looked at, because an existing folder will do; a folder that is really
    // missing shows up in the write below.
    CreateDirectoryW(dir.File(L"source").c_str(), nullptr);
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on to run the tool.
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
    // The source mixes both kinds of line end, has a blank line and ends in a newline. Each break
    // between lines of text must become one space, the blank line must not add a second, and the
    // last newline must vanish.
    WriteSource(dir, L"01 Test.txt", "\xC3\x84pfel und\r\nBirnen,\n\nsehr s\xC3\xBC\xC3\x9F.\n");
    ToolRun run = RunTool(L"tastiro_textdata.exe", L"lessons", dir);
    EXPECT_EQ(0u, run.exitCode) << run.messages;
    EXPECT_EQ("\xC4pfel und Birnen, sehr s\xFC\xDF.", TKTest::ReadFileBytes(dir.File(L"output\\01 Test.txt")));
}

TEST(TextDataTool, RefusesLessonsTheProgramCannotRead)
{
    // Each source breaks one rule. The single byte E9 opens a UTF-8 sequence that never continues,
    // and a lone newline folds to no text at all, so it counts as empty.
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
        // The message must name the source file, and a refused lesson must leave no output file
        // behind.
        EXPECT_NE(std::string::npos, run.messages.find("Lesson.txt")) << run.messages;
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"output\\Lesson.txt")));
    }
    // 8191 bytes still fit.
    TKTest::CTempDir dir;
    // The other side of the 8192-byte case above: one byte less is accepted and written in full.
    WriteSource(dir, L"Lesson.txt", std::string(8191, 'a'));
    EXPECT_EQ(0u, RunTool(L"tastiro_textdata.exe", L"lessons", dir).exitCode);
    EXPECT_EQ(8191u, TKTest::ReadFileBytes(dir.File(L"output\\Lesson.txt")).size());
}

TEST(TextDataTool, WritesALanguageFileInTheReadersForm)
{
    TKTest::CTempDir dir;
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of the word would become part of it.
    WriteSource(dir, L"Test.ini",
                "; only in the source\n[Main]\nKey = Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\n\nOther = x]\n"
                "[Two]\nE-Mail = (optional)\n");
    ToolRun run = RunTool(L"tastiro_textdata.exe", L"language", dir);
    EXPECT_EQ(0u, run.exitCode) << run.messages;
    // The comment and the blank line inside a section are gone, lines end in CR LF, one blank line
    // parts the sections and no line end closes the file. A closing bracket alone in a value is
    // kept, as in "x]".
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
             // An entry takes 87 bytes plus the digits of its number, so 14000 of them make
             // 1,276,890 bytes, over the 1,048,576 of 1 MiB. The keys all differ and the values
             // stay at 80 bytes, so neither the duplicate rule nor the 255-byte rule can refuse
             // the file first.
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
    // The shape is 16 units wide and must fill 8 of the 16 pixels, so coordinates run on a grid of
    // 32 units whatever the size drawn.
    WriteSource(dir, L"Half.pic", "# test\nsize 16\ncolor red #ff000080\nrect 0 0 16 32 red\n");
    ToolRun run = RunTool(L"tastiro_icondraw.exe", L"", dir);
    ASSERT_EQ(0u, run.exitCode) << run.messages;
    std::string ico = TKTest::ReadFileBytes(dir.File(L"output\\Half.ico"));
    // The offsets follow the ICO layout: a 6-byte header and one 16-byte entry put the image at
    // 22, its 40-byte bitmap header puts the colours at 62, and 1024 colour bytes put the mask at
    // 1086.
    const size_t image = 6 + 16;
    const size_t colour = image + 40;
    const size_t mask = colour + 16 * 16 * 4;
    // A mask row holds 16 bits, which is 2 bytes padded to 4, so 16 rows add 64 bytes and the file
    // has 1150.
    ASSERT_EQ(mask + 16 * 4, ico.size());
    // The lengths are given because the bytes hold zeros, at which a plain C string would end.
    // These say: reserved 0, type 1 for an icon, one image, each low byte first.
    EXPECT_EQ(std::string("\0\0\1\0\1\0", 6), ico.substr(0, 6));
    EXPECT_EQ(std::string("\x10\x10\0\0\1\0\x20\0", 8), ico.substr(6, 8));
    // Header size 40, width 16, height 32 for colour and mask rows together, one plane, 32 bits a
    // pixel.
    EXPECT_EQ(std::string("\x28\0\0\0\x10\0\0\0\x20\0\0\0\1\0\x20\0", 16), ico.substr(image, 16));
    // Row 0 of the file is the bottom row; pixels 0..7 are red, 8..15 clear.
    EXPECT_EQ(std::string("\0\0\xFF\x80", 4), ico.substr(colour, 4));
    EXPECT_EQ(std::string("\0\0\0\0", 4), ico.substr(colour + 15 * 4, 4));
    // A set mask bit means transparent: 00 covers the eight red pixels, FF the eight clear ones,
    // and two zero bytes pad the row.
    EXPECT_EQ(std::string("\x00\xFF\0\0", 4), ico.substr(mask, 4));
}

TEST(IconDrawTool, RefusesAFaultyPictureWithItsLine)
{
    TKTest::CTempDir dir;
    // The first statement gets by, so the message must carry the number of the second one and not
    // merely the file's name.
    WriteSource(dir, L"Bad.pic", "fill #ffffff\ncircle 16 16 red\n");
    ToolRun run = RunTool(L"tastiro_icondraw.exe", L"", dir);
    EXPECT_EQ(1u, run.exitCode);
    EXPECT_NE(std::string::npos, run.messages.find("Bad.pic:2")) << run.messages;
    EXPECT_FALSE(TKTest::FileExists(dir.File(L"output\\Bad.ico")));
}

namespace {

// The home-row keys of a description, by their set-1 scan codes.
const char kHomeKeys[] =
    "key a 1e L little\nkey s 1f L ring\nkey d 20 L middle\nkey f 21 L index\n"
    "key j 24 R index\nkey k 25 R middle\nkey l 26 R ring\nkey ; 27 R little\nshift ; :\n";

// One key press of a key-code text, shown as the US character of the key
// (upper case, or ":" for Shift with ";"), so that failures read plainly.
std::string UsText(const std::string& codes)
{
    // Indexed by scan code less 1E hex: "a" is 1E and ";" is 27. The dots hold the places of 22
    // and 23, which the description does not define.
    const std::string plain = "asdf..jkl;";
    std::string text;
    // A key press takes three characters, a shift digit and two hex digits. "121" is Shift with
    // scan code 21, index 3, and so reads "F"; "039" is a space. An unknown code shows as "?",
    // which no character check accepts.
    for (size_t i = 0; i + 3 <= codes.size(); i += 3) {
        const unsigned scan = static_cast<unsigned>(std::stoul(codes.substr(i + 1, 2), nullptr, 16));
        const bool shift = codes[i] != '0';
        char c = '?';
        if (scan == 0x39)
            c = ' ';
        else if (scan >= 0x1E && scan <= 0x27 && plain[scan - 0x1E] != '.')
            c = plain[scan - 0x1E];
        if (shift)
            c = c == ';' ? ':' : static_cast<char>(toupper(static_cast<unsigned char>(c)));
        text += c;
    }
    return text;
}

// Splits at every single space, so a space at either end or two in a row give an empty group ("a
// b" gives "a", "" and "b"). The drawn-text test relies on this to find misplaced spaces.
std::vector<std::string> Groups(const std::string& text)
{
    std::vector<std::string> groups;
    size_t start = 0;
    for (size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1)
        groups.push_back(text.substr(start, space - start));
    groups.push_back(text.substr(start));
    return groups;
}

void WriteDescription(const TKTest::CTempDir& dir, const std::string& text)
{
    // Here "source" is itself the description file, not a folder as in WriteSource, and so the
    // tool's messages begin with "source:".
    ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"source"), text));
}

} // namespace

// Lessons of drills alone: the files' names and contents are the key codes
// of the keys, with the order prefix; the list names every file written.
TEST(LessonGenTool, WritesKeyCodeFilesNamedByTheirKeys)
{
    TKTest::CTempDir dir;
    WriteDescription(dir, std::string(kHomeKeys) +
                              "# a comment\nsection Letter\nlesson 01\nnew f j\ndrill fj jf\nlength 5\n\n"
                              "lesson 02\nnew d k\ndrill dk fj\nlength 5\n"
                              "section Capital\nbase f j\nlesson 07\nnew F :\ndrill Ff j:\nlength 5\n");
    ToolRun run = RunTool(L"tastiro_lessongen.exe", L"", dir, L"\"" + dir.File(L"list.txt") + L"\"");
    ASSERT_EQ(0u, run.exitCode) << run.messages;
    // The text is "fj jf", five presses of three characters each. The file name joins the lesson
    // number 01 with the codes of the new keys, 021 and 024.
    EXPECT_EQ("021024039024021", TKTest::ReadFileBytes(dir.File(L"output\\Letter\\01021024.txt")));
    EXPECT_EQ("020025039021024", TKTest::ReadFileBytes(dir.File(L"output\\Letter\\02020025.txt")));
    EXPECT_EQ("121021039024127", TKTest::ReadFileBytes(dir.File(L"output\\Capital\\07121127.txt")));
    EXPECT_EQ((std::vector<std::wstring>{L"01021024.txt", L"02020025.txt"}),
              TKTest::ListFolder(dir.File(L"output\\Letter")));
    // The list keeps the order of the description: Letter stands before Capital, where sorting
    // would turn them round.
    EXPECT_EQ("Letter\\01021024.txt\nLetter\\02020025.txt\nCapital\\07121127.txt\n",
              TKTest::ReadFileBytes(dir.File(L"list.txt")));
}

// Drawn texts: exactly the length, single spaces, groups within their
// bounds (the last may fall short), only the lesson's keys, the new ones
// as the mix asks, capitals where the description puts them, words whole.
TEST(LessonGenTool, DrawsTextsAsTheDescriptionAsks)
{
    TKTest::CTempDir dir;
    WriteDescription(dir, std::string(kHomeKeys) +
                              "section Letter\nbase a s d\n"
                              "lesson 01\nnew f j\nlength 600\ngroups 2-5\nmix 100\n"
                              "lesson 02\nnew k l\nkeys learned ;\nlength 700\ngroups 3-4\nmix 50\n"
                              "words ask sad; lad\nwordmix 30\n"
                              "section Capital\nbase a s d f\n"
                              "lesson 01\nnew J K\nlength 500\ngroups 3-6\ncapitals 100\n"
                              "lesson 02\nname J\nlength 300\ngroups 2-4\ncapitals all\n");
    ToolRun run = RunTool(L"tastiro_lessongen.exe", L"", dir);
    ASSERT_EQ(0u, run.exitCode) << run.messages;
    struct Expected {
        const wchar_t* file;
        size_t length, groupMin, groupMax;
    };
    // The last lesson has "name J" in place of "new", which gives its file name the code 124 in
    // the same way.
    const Expected lessons[] = {
        {L"Letter\\01021024.txt", 600, 2, 5},
        {L"Letter\\02025026.txt", 700, 3, 4},
        {L"Capital\\01124125.txt", 500, 3, 6},
        {L"Capital\\02124.txt", 300, 2, 4},
    };
    std::vector<std::string> texts;
    for (const Expected& lesson : lessons) {
        std::string codes = TKTest::ReadFileBytes(dir.File(L"output\\") + lesson.file);
        std::string text = UsText(codes);
        texts.push_back(text);
        SCOPED_TRACE(text);
        ASSERT_EQ(lesson.length * 3, codes.size());
        std::vector<std::string> groups = Groups(text);
        for (size_t i = 0; i < groups.size(); ++i) {
            const std::string& group = groups[i];
            ASSERT_FALSE(group.empty()) << "a space at an end or two in a row";
            const bool word = group == "ask" || group == "sad;" || group == "lad";
            // The last group has no lower bound, since the exact length may cut it short; the
            // upper bound below holds for it too.
            if (!word && i + 1 < groups.size()) {
                EXPECT_GE(group.size(), lesson.groupMin) << group;
            }
            if (!word) {
                EXPECT_LE(group.size(), lesson.groupMax) << group;
            }
        }
    }
    EXPECT_EQ(std::string::npos, texts[0].find_first_not_of("fj ")) << "mix 100: the new keys only";
    EXPECT_EQ(std::string::npos, texts[1].find_first_not_of("asdfjkl; "));
    const size_t fresh = std::count(texts[1].begin(), texts[1].end(), 'k') +
                         std::count(texts[1].begin(), texts[1].end(), 'l');
    // With groups of 3 or 4 and a space after each, about 544 of the 700 presses are keys. An even
    // draw from eight keys would give the two new ones some 136, so more than 150 shows the
    // preference.
    EXPECT_GT(fresh, 150u) << "mix 50 favours the two new keys among eight";
    EXPECT_NE(std::string::npos, texts[1].find(" sad; ")) << "words are drawn whole";
    for (const std::string& group : Groups(texts[2])) {
        EXPECT_TRUE(group[0] == 'J' || group[0] == 'K') << group;
        // The search starts after the capital, so a final group cut down to a single key passes as
        // well.
        EXPECT_EQ(std::string::npos, group.find_first_not_of("asdf", 1)) << group;
    }
    EXPECT_EQ(std::string::npos, texts[3].find_first_not_of("ASDFJK "));
    // No key three times in a row where the lesson has others.
    for (const std::string& text : texts) {
        for (size_t i = 2; i < text.size(); ++i) {
            // Only neighbouring characters count, so a space ends a run, and "F" and "f" are told
            // apart.
            if (text[i] != ' ' && text[i] == text[i - 1] && text[i] == text[i - 2]) {
                ADD_FAILURE() << "a key three times in a row at " << i << " of " << text;
            }
        }
    }
}

// The same description gives the same files; a lesson's text depends on
// its own description, not on its neighbours'; files the description no
// longer names leave the section folders, other folders are kept.
TEST(LessonGenTool, SameDescriptionSameFilesAndNoStaleLessons)
{
    // The text stops inside lesson 02, whose length each description adds for itself. Lesson 01 is
    // thus the same in both, while the neighbour after it differs.
    const std::string head = std::string(kHomeKeys) + "section Letter\n"
                             "lesson 01\nnew f j\nlength 400\ngroups 2-5\nmix 50\nlesson 02\nnew d k\n";
    TKTest::CTempDir one, two;
    WriteDescription(one, head + "length 300\n");
    WriteDescription(two, head + "length 320\n");
    CreateDirectoryW(two.File(L"output").c_str(), nullptr);
    CreateDirectoryW(two.File(L"output\\Letter").c_str(), nullptr);
    CreateDirectoryW(two.File(L"output\\User").c_str(), nullptr);
    // Left from a lesson that the description does not have; it lies in a section folder and must
    // go, whereas User is no section and must stay.
    ASSERT_TRUE(TKTest::WriteFileBytes(two.File(L"output\\Letter\\03021.txt"), "021"));
    ASSERT_TRUE(TKTest::WriteFileBytes(two.File(L"output\\User\\mine.txt"), "mine"));
    ASSERT_EQ(0u, RunTool(L"tastiro_lessongen.exe", L"", one).exitCode);
    ASSERT_EQ(0u, RunTool(L"tastiro_lessongen.exe", L"", two).exitCode);

    const std::string first = TKTest::ReadFileBytes(one.File(L"output\\Letter\\01021024.txt"));
    // 400 presses of three characters make 1200 bytes; lesson 02 of the second folder has 320
    // presses and so 960.
    EXPECT_EQ(1200u, first.size());
    EXPECT_EQ(first, TKTest::ReadFileBytes(two.File(L"output\\Letter\\01021024.txt")));
    EXPECT_EQ(960u, TKTest::ReadFileBytes(two.File(L"output\\Letter\\02020025.txt")).size());
    EXPECT_FALSE(TKTest::FileExists(two.File(L"output\\Letter\\03021.txt")));
    EXPECT_TRUE(TKTest::FileExists(two.File(L"output\\User\\mine.txt")));

    // Run again over its own output, the tool must succeed and give the same bytes.
    ASSERT_EQ(0u, RunTool(L"tastiro_lessongen.exe", L"", one).exitCode);
    EXPECT_EQ(first, TKTest::ReadFileBytes(one.File(L"output\\Letter\\01021024.txt")));
}

TEST(LessonGenTool, RefusesAFaultyDescriptionWithItsLine)
{
    // Line 10 is the first line after the keys.
    const struct {
        const char* why;
        std::string lines;
        // Faults of one statement are reported at its own line: "new f x" is the third line after
        // the keys, 12. Faults of a lesson as a whole are reported at its "lesson" line, as with a
        // key introduced twice: 14, not the 15 of its "new". The limit of 2730 presses makes 8190
        // bytes, while 2731 would make 8193, more than the 8191 a lesson may have. A drill of
        // three keys with length 4 leaves one press, too few for a space and a key.
        int line;
    } cases[] = {
        {"an unknown key", "section Letter\nlesson 01\nnew f x\nlength 10\n", 12},
        {"a word with a key not learned", "section Letter\nlesson 01\nnew f j\nwords fj jd\nlength 10\n", 13},
        {"a drill with a key not learned", "section Letter\nlesson 01\nnew f\ndrill fff jjj\nlength 10\n", 13},
        {"two spaces in a drill", "section Letter\nlesson 01\nnew f\ndrill ff  ff\nlength 10\n", 13},
        {"more than 2730 key presses", "section Letter\nlesson 01\nnew f\nlength 2731\n", 13},
        {"lessons out of order", "section Letter\nlesson 02\nnew f\nlength 9\nlesson 01\nnew j\nlength 9\n", 14},
        {"a key introduced twice", "section Letter\nlesson 01\nnew f\nlength 9\nlesson 02\nnew f\nlength 9\n", 14},
        {"new and name together", "section Letter\nlesson 01\nnew f\nname j\nlength 9\n", 11},
        {"a drill that leaves one key", "section Letter\nlesson 01\nnew f\ndrill fff\nlength 4\n", 11},
        {"capitals without shifted keys", "section Letter\nlesson 01\nnew f\ncapitals 20\nlength 9\n", 11},
        {"a statement outside a lesson", "section Letter\nlength 9\n", 11},
        {"a scan code twice", "key q 1e L little\nsection Letter\nlesson 01\nnew f\nlength 9\n", 10},
        {"a bad group range", "section Letter\nlesson 01\nnew f\ngroups 5-2\nlength 9\n", 13},
        {"not ASCII", "section Letter\nlesson 01\nnew f\ndrill f\xC3\xA9\nlength 9\n", 13},
        {"an unknown statement", "section Letter\nlesson 01\nnew f\nspeed 9\nlength 9\n", 13},
        {"a section the program does not read as key codes", "section Words\nlesson 01\nnew f\nlength 9\n", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TKTest::CTempDir dir;
        WriteDescription(dir, std::string(kHomeKeys) + c.lines);
        ToolRun run = RunTool(L"tastiro_lessongen.exe", L"", dir);
        EXPECT_EQ(1u, run.exitCode);
        // The colon after the number ends it, so an expected 1 could not be met by 11.
        EXPECT_NE(std::string::npos, run.messages.find("source:" + std::to_string(c.line) + ":"))
            << run.messages;
        // Not even the output folder may exist, so the whole description has to be checked before
        // the first write.
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"output"))) << "nothing is written";
    }
}
