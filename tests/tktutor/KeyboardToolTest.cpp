// The build-time keyboard writer: a description becomes a keyboard that the
// program loads key for key, the colour schemes a picture of one row per
// scheme, and a faulty source is refused without writing anything.
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TempDir.h"

#include "tktutor/views/Keyboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the writer of the build's bin folder with these arguments (each
// quoted); its exit code, or ~0 when it did not run.
DWORD RunWriter(const std::wstring& arguments)
{
    // The program path is quoted because the build folder may contain spaces.
    std::wstring command =
        L"\"" + TKTest::GetTestProgramFolder() + L"tastiro_kbdgen.exe\" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // Stays in place if the process cannot be started, and so matches neither 0 (written) nor 1
    // (refused).
    DWORD code = ~0u;
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant.
    if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &startup, &process)) {
        // After a minute the wait gives up. The exit code then reads STILL_ACTIVE (259), and the
        // test fails instead of hanging.
        WaitForSingleObject(process.hProcess, 60000);
        GetExitCodeProcess(process.hProcess, &code);
        // The caller owns both handles, the thread's as well as the process's.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return code;
}

std::wstring Quoted(const std::wstring& text)
{
    return L"\"" + text + L"\"";
}

// F and J, the two Shift keys and a gap, in two rows.
const char kGood[] =
    "; a comment\n"
    "name Small #1\n"
    "key 21 20 3 2\n"
    "gap 10\n"
    "key 24 20 3 1 ; J\n"
    "end\n"
    "key 2A 45 0 3\n"
    "key 36 55 0 4 30\n"
    "end 30\n";

} // namespace

TEST(KeyboardWriter, WritesTheDescribedKeys)
{
    TKTest::CTempDir dir;
    ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"small.txt"), kGood));
    // The arguments are the output folder, the list file to write, and then one or more
    // descriptions.
    ASSERT_EQ(0u, RunWriter(L"keyboards " + Quoted(dir.Path()) + L" " +
                            Quoted(dir.File(L"list.txt")) + L" " + Quoted(dir.File(L"small.txt"))));
    EXPECT_EQ("Small #1.kbd\n", TKTest::ReadFileBytes(dir.File(L"list.txt")));

    TKTest::CLayoutSimulator layouts;
    TK::CKeyboard keyboard;
    // The file is named after the "name" line, not after small.txt.
    ASSERT_EQ(1, keyboard.Load(dir.File(L"Small #1.kbd").c_str()));
    EXPECT_STREQ(L"Small #1", keyboard.GetName());
    // Derived line by line from the description. "key 21 20 3 2" is scan code 0x21 in hex, half
    // length 20, finger 3, hand 2, and the half height is 20 unless a last number gives it, as in
    // "key 36 55 0 4 30". A gap becomes a key of type 2 and "end" one of type 4, both with scan
    // code 0.
    const struct {
        unsigned code, type, finger, hand;
        float halfLength, halfHeight;
    } expected[] = {
        {0x21, 0, 3, 2, 20, 20}, {0, 2, 0, 0, 10, 20},  {0x24, 0, 3, 1, 20, 20},
        {0, 4, 0, 0, 0, 20},     {0x2A, 0, 0, 3, 45, 20}, {0x36, 0, 0, 4, 55, 30},
        {0, 4, 0, 0, 0, 30},
    };
    ASSERT_EQ(7, keyboard.GetCount());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i);
        const TK::CKey* key = keyboard.GetKey(i);
        EXPECT_EQ(expected[i].code, key->GetCode());
        EXPECT_EQ(expected[i].type, key->GetType());
        EXPECT_EQ(expected[i].finger, key->GetNumFinger());
        EXPECT_EQ(expected[i].hand, key->GetShift());
        EXPECT_EQ(expected[i].halfLength, key->GetLength());
        EXPECT_EQ(expected[i].halfHeight, key->GetHight());
    }
}

TEST(KeyboardWriter, RefusesFaultyDescriptionsAndWritesNothing)
{
    // Apart from the one fault named in "why", each text is a complete description, so a refusal
    // can be put down to that fault.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"unknown line", std::string(kGood) + "row\n"},
        {"scan code not hex", "name A\nkey 2G 20 3 2\nkey 24 20 3 1\nkey 2A 45 0 3\nkey 36 55 0 4\nend\n"},
        {"finger out of range", "name A\nkey 21 20 6 2\nkey 24 20 3 1\nkey 2A 45 0 3\nkey 36 55 0 4\nend\n"},
        {"no right Shift", "name A\nkey 21 20 3 2\nkey 24 20 3 1\nkey 2A 45 0 3\nend\n"},
        {"no home key J", "name A\nkey 21 20 3 2\nkey 2A 45 0 3\nkey 36 55 0 4\nend\n"},
        {"row not closed", "name A\nkey 21 20 3 2\nkey 24 20 3 1\nkey 2A 45 0 3\nkey 36 55 0 4\n"},
        {"no name", "key 21 20 3 2\nkey 24 20 3 1\nkey 2A 45 0 3\nkey 36 55 0 4\nend\n"},
        {"name not a file name", "name A/B\nkey 21 20 3 2\nkey 24 20 3 1\nkey 2A 45 0 3\nkey 36 55 0 4\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TKTest::CTempDir dir;
        ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"good.txt"), kGood));
        ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"bad.txt"), c.text));
        // The good description comes first. That its keyboard is not there afterwards shows that
        // the writer checks the whole set before it writes the first file.
        EXPECT_EQ(1u, RunWriter(L"keyboards " + Quoted(dir.Path()) + L" " +
                                Quoted(dir.File(L"list.txt")) + L" " + Quoted(dir.File(L"good.txt")) +
                                L" " + Quoted(dir.File(L"bad.txt"))));
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"Small #1.kbd")));
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"list.txt")));
    }
}

TEST(KeyboardWriter, SchemesBecomeRowsOfThePicture)
{
    TKTest::CTempDir dir;
    std::string colours;
    // Seventeen colours of seven characters each, a space and six hex digits. The counter is
    // written in decimal but read as hex, so the last one, 000016, has a blue of 0x16 and not 16.
    for (int i = 0; i < 17; ++i)
        colours += " 0000" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    // substr(7) drops the first colour with its space, and 102030 takes its place, so the second
    // scheme has seventeen colours too.
    ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"schemes.txt"),
                                       "; two schemes\nFirst:" + colours + "\nSecond: 102030" +
                                           colours.substr(7) + "\n"));
    ASSERT_EQ(0u, RunWriter(L"schemes " + Quoted(dir.File(L"schemes.txt")) + L" " +
                            Quoted(dir.File(L"304.bmp"))));
    TK::CKeyboard keyboard;
    // The scheme is chosen before loading, so the palette is filled from the second row at once.
    keyboard.SetNumColourShema(1);
    ASSERT_EQ(1, keyboard.LoadBitmapW(dir.File(L"304.bmp").c_str(), 1));
    EXPECT_EQ(2, keyboard.GetCountColourShema());
    ASSERT_EQ(17u, keyboard.GetPalette().size());
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), keyboard.GetPalette()[0].GetCOLORREF());
    EXPECT_EQ(RGB(0, 0, 0x16), keyboard.GetPalette()[16].GetCOLORREF());

    // Too few colours, none, no colon, and a last colour that is not hex. The last case swaps six
    // digits for six letters, so its count of seventeen is still right.
    const std::string faulty[] = {"Short: 000000 111111\n", "Empty:\n", "No colon 000000\n",
                                  "Hex:" + colours.substr(0, colours.size() - 6) + "GGGGGG\n"};
    for (const std::string& text : faulty) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(TKTest::WriteFileBytes(dir.File(L"bad.txt"), text));
        EXPECT_EQ(1u, RunWriter(L"schemes " + Quoted(dir.File(L"bad.txt")) + L" " +
                                Quoted(dir.File(L"bad.bmp"))));
        // A refused source leaves no picture behind, not even an empty one.
        EXPECT_FALSE(TKTest::FileExists(dir.File(L"bad.bmp")));
    }
}
