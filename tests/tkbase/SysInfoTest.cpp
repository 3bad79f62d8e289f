/*
 * Checks the texts that describe a program's version, a keyboard layout and the system. The layout
 * lookup gives two answers: its result, and a status that tells whether the value was found. The
 * tests therefore look at both. Layout keys and the layout list are supplied by test helpers, so
 * expected texts do not depend on the machine's own settings.
 */
#include "tests/support/BuildPaths.h"
#include "tests/support/LayoutKey.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"
#include "tkbase/SysInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Lower case without leading zeros, the form in which the system text shows layout handles.
std::wstring Hex(ULONG_PTR value)
{
    wchar_t text[32];
    swprintf(text, 32, L"%llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

TEST(SysInfo, GetAppVerReadsTheProgramsVersion)
{
    const std::wstring program = TKTest::GetProgramFolder() + L"Tastiro.exe";
    ASSERT_TRUE(TKTest::FileExists(program)) << TKTest::Narrow(program);
    // The mark proves that the call writes the area, also where the expected text is empty.
    wchar_t version[TK::VERSION_TEXT_SIZE] = L"#";
    TK::GetAppVer(program.c_str(), version);
    EXPECT_STREQ(TASTIRO_TEST_VERSION, version);

    // Files without a version block give an empty text.
    TKTest::CTempDir dir;
    const std::wstring text = dir.File(L"plain.txt");
    ASSERT_TRUE(TKTest::WriteFileBytes(text, "no version here"));
    TK::GetAppVer(text.c_str(), version);
    EXPECT_STREQ(L"", version);
    wcscpy(version, L"#");
    TK::GetAppVer(dir.File(L"missing.exe").c_str(), version);
    EXPECT_STREQ(L"", version);
}

TEST(SysInfo, GetNameLayoutReadsTheLayoutText)
{
    wchar_t name[MAX_PATH] = {};
    long status = 0;
    // A failed lookup still returns 0 and fills in a fallback name; only the status shows that
    // nothing was found.
    EXPECT_EQ(0, TK::GetNameLayout(L"7FFFFFF0", name, status));
    EXPECT_STREQ(L"Chinese", name);
    EXPECT_NE(ERROR_SUCCESS, status);

    // A key of the test's own, so that its value can be chosen.
    TKTest::CTestLayoutKey key;
    if (!key.IsOpen())
        GTEST_SKIP() << "no write access to HKEY_LOCAL_MACHINE";
    // The key exists but has no text yet, which gives a different fallback name from a missing
    // key.
    EXPECT_EQ(0, TK::GetNameLayout(key.Klid(), name, status));
    EXPECT_STREQ(L"No-name layout", name);

    key.SetText(L"Test layout");
    EXPECT_EQ(0, TK::GetNameLayout(key.Klid(), name, status));
    EXPECT_STREQ(L"Test layout", name);
    EXPECT_EQ(ERROR_SUCCESS, status);

    // A name longer than the area is cut.
    key.SetText(std::wstring(400, L'n'));
    EXPECT_EQ(0, TK::GetNameLayout(key.Klid(), name, status));
    // Of the 400 letters 259 remain, as the last place in the area is for the terminator.
    EXPECT_EQ(std::wstring(MAX_PATH - 1, L'n'), name);

    key.SetNumber(7);
    // The value is there, so the status is success, but it is a number and no text, which only the
    // result of 3 reports.
    EXPECT_EQ(3, TK::GetNameLayout(key.Klid(), name, status));
    EXPECT_EQ(ERROR_SUCCESS, status);
}

TEST(SysInfo, GetSysInfoDescribesVersionAndLayouts)
{
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    // Simulated layouts: the real list may change while other tests run.
    TKTest::CLayoutSimulator layouts({L"00000409", L"00000407"});
    const DWORD version = GetVersion();
    // The low byte of the low word is the major version and its high byte the minor: 0x0106 would
    // be shown as 6.1. The high word is the build, shown as 0 when the top bit is set.
    std::wstring expected = L" System Version: " + std::to_wstring(LOBYTE(LOWORD(version))) +
                            L"." + std::to_wstring(HIBYTE(LOWORD(version))) + L"." +
                            std::to_wstring((version & 0x80000000) ? 0 : HIWORD(version));
    wchar_t name[MAX_PATH] = {};
    long status = 0;
    ASSERT_EQ(0, TK::GetNameLayout(L"00000409", name, status));
    expected += std::wstring(L" \n Current Layout: ") + name + L" 00000409";
    expected += L" \n All Layouts: ";
    // Handles follow in the order of the list, each with its own "; ", so the text ends in a
    // separator as well.
    for (const wchar_t* klid : {L"00000409", L"00000407"})
        expected += L" " + Hex(reinterpret_cast<ULONG_PTR>(layouts.Handle(klid))) + L"; ";

    wchar_t info[TK::SYS_INFO_SIZE];
    TK::GetSysInfo(info);
    EXPECT_EQ(expected, info);
}
