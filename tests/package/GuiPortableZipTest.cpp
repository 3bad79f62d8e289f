// The portable zip as a learner uses it: unpacked into a folder whose path
// holds spaces and characters outside ASCII (and outside the ANSI code
// page), it holds exactly the program folder, the program starts from
// there and its paths lead into that folder.
#include "tests/package/PackageChecks.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnixCommand.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GuiPortableZip, HoldsTheProgramFolderAndRunsFromAPathWithSpacesAndNonAsciiLetters)
{
    if (!TKTest::IsRunningUnderWine())
        GTEST_SKIP() << "unpacks with the host's cmake under Wine only";
    TKTest::CTempDir temp;
    // "Übungen mit Leerzeichen Ωμέγα"
    const std::wstring place =
        temp.File(L"\u00DCbungen mit Leerzeichen \u03A9\u03BC\u03AD\u03B3\u03B1");
    ASSERT_TRUE(CreateDirectoryW(place.c_str(), nullptr));
    const std::string cmake = TASTIRO_TEST_HOST_CMAKE;
    ASSERT_EQ(0, TKTest::RunUnixCommand({cmake, "-E", "chdir", TKTest::HostPath(place), cmake, "-E",
                                         "tar", "xf",
                                         TKTest::HostPath(TKTest::GetBuildFile(TASTIRO_TEST_ZIP))}));

    // One folder "Tastiro", and in it exactly the program folder.
    EXPECT_EQ(std::vector<std::wstring>({L"Tastiro"}), TKTest::ListFolder(place));
    const std::wstring folder = place + L"\\Tastiro";
    TKTest::ExpectProgramFolderCopy(folder);

    TKTest::ExpectTastiroStartsAndCloses(folder + L"\\");

    const std::wstring probe = folder + L"\\package_pathprobe.exe";
    ASSERT_TRUE(CopyFileW((TKTest::GetTestProgramFolder() + L"package_pathprobe.exe").c_str(),
                          probe.c_str(), FALSE));
    // 0: the program folder is this one and the data is found in it (see
    // PathProbe.cpp for the other codes).
    EXPECT_EQ(0, TKTest::RunToTheEnd(L"\"" + probe + L"\" \"" + folder + L"\"", 20000));
}
