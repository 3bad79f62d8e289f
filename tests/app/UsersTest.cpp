// The user operations of the application: loading with the old-file
// conversion and the fall-back to Guest, saving, listing, creating,
// renaming, deleting, switching users and moving the user-data folder.
#include "tests/app/AppChecks.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/Bytes.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "app/core/TastiroApp.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using TKTest::CMsgBoxRecorder;
using TKTest::CRecordBytes;
using TKTest::FileExists;
using TKTest::Hex;
using TKTest::ListFolder;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// An installation after its first start: the settings file and an empty
// user-data folder, the Guest document, the US layout.
class Users : public testing::Test {
protected:
    // The order matters: the document exists before the settings file is set up. No user is loaded
    // here, so a test that needs one calls LoadUser itself; the tests that never do so still find
    // Guest as the "User" setting.
    Users()
    {
        m_App.CreateDocument();
        m_App.InitIniFile();
    }

    CTastiroDoc& Doc() { return *m_App.GetDoc(); }
    std::wstring File(const std::wstring& name) const { return m_Folders.UserFile(name); }

    // The statistics of a user with one attempt of `good` characters at
    // lesson `lessonID`.
    static std::string Statistics(unsigned good, unsigned lessonID = 1)
    {
        // One lap record with a count of 1 makes a list holding a single attempt.
        // GoodOfFirstAttempt reads `good` back, so two users given 12 and 7 can be told apart by
        // that number alone.
        return TKTest::StatisticsV3({TKTest::ListV7(L"00000409", TKTest::LapRecord(good), 1,
                                                    lessonID)},
                                    L"00000409");
    }
    static std::string GuestHeader()
    {
        return TKTest::HeaderRecord(L"Guest", L"Guest", L"Guest user", L"");
    }
    // The full name and description are the same as MakeHeader's defaults, so the file CreateUser
    // writes for MakeHeader(nick) can be compared byte for byte with one built from Header(nick).
    static std::string Header(const wchar_t* nick)
    {
        return TKTest::HeaderRecord(nick, L"Full", L"About", L"");
    }
    // A user's three files: statistics as given, default options and placement.
    void WriteUser(const wchar_t* nick, const std::string& header, const std::string& statistics)
    {
        // A failed ASSERT in this helper returns from the helper only, not from the test that
        // called it, and it forces the helper to return void.
        ASSERT_TRUE(WriteFileBytes(File(nick + std::wstring(L".sta")),
                                   TKTest::StatisticsFile(header, statistics)));
        ASSERT_TRUE(WriteFileBytes(File(nick + std::wstring(L".opt")),
                                   CRecordBytes().US(1).Raw(DefaultOptions())));
        ASSERT_TRUE(WriteFileBytes(File(nick + std::wstring(L".pla")),
                                   CRecordBytes().US(1).Raw(TKTest::DefaultWinPosV6())));
    }
    static std::string DefaultOptions() { return TKTest::DefaultOptionsV9(L"00000409", {L"00000409"}); }
    // Needs a loaded user whose current list has at least one attempt, as Statistics() gives; a
    // newly created user's list has none, so Get(0) has nothing to return there.
    unsigned short GoodOfFirstAttempt() { return Doc().GetCurrent()->Get(0)->GetGoodChar(); }

    // Members are built in this order and destroyed in reverse, so the simulated layouts and the
    // test folders are in place before the application is constructed and outlast it.
    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
    CTastiroApp m_App;
};

CHeaderDoc MakeHeader(const wchar_t* nick, const wchar_t* fullName = L"Full")
{
    CHeaderDoc header;
    header.SetNick(nick);
    header.SetFullName(fullName);
    header.SetDescription(L"About");
    header.SetPicture(L"");
    return header;
}

std::vector<std::wstring> Nicks(const CHeaderDocList& list)
{
    std::vector<std::wstring> nicks;
    for (const auto& header : list)
        nicks.push_back(header->GetNick());
    // Sorting makes the comparison independent of the order in which the files were found; the
    // expected lists in the tests are therefore written in sorted order.
    std::sort(nicks.begin(), nicks.end());
    return nicks;
}

} // namespace

TEST_F(Users, ANewInstallationWritesTheGuestUserAndLoadsItBack)
{
    // Guest is the one user that loads with success without having files: they are written with
    // defaults. Any other name without files gives 0, as the tests with Bob show.
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    // Comparing whole files as hex pins the exact bytes on disk and keeps a mismatch readable in
    // the test output.
    EXPECT_EQ(Hex(TKTest::StatisticsFile(GuestHeader(),
                                         TKTest::StatisticsV3({TKTest::ListV7(L"00000409")},
                                                              L"00000409"))),
              Hex(ReadFileBytes(File(L"Guest.sta"))));
    EXPECT_EQ(Hex(CRecordBytes().US(1).Raw(DefaultOptions()).Get()),
              Hex(ReadFileBytes(File(L"Guest.opt"))));
    EXPECT_EQ(Hex(CRecordBytes().US(1).Raw(TKTest::DefaultWinPosV6()).Get()),
              Hex(ReadFileBytes(File(L"Guest.pla"))));

    // What the document holds is what SaveUser writes and LoadUser reads.
    Doc().SetLesson(5);
    Doc().GetWinPos()->m_nSplitter1 = 99;
    ASSERT_EQ(1, m_App.SaveUser());
    // A second application on the same folders plays the next start. It takes the user's name from
    // the settings file, so lesson 5 and splitter 99 can only have come from disk.
    CTastiroApp next;
    next.CreateDocument();
    next.InitIniFile();
    ASSERT_EQ(1, next.LoadUser(next.GetIniValue("User")));
    EXPECT_EQ(5ul, next.GetDoc()->GetLessonID());
    EXPECT_EQ(99, next.GetDoc()->GetWinPos()->m_nSplitter1);
}

TEST_F(Users, AnOldUsrFileOfVersionTwoBecomesTheThreeFiles)
{
    // Three values of the old records are followed through the conversion: "Blue" must arrive as
    // the skin, "Lucida Console" as the font, and 800 in the placement as the client width.
    const std::string options = CRecordBytes()
                                    .US(2).Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                    .US(0).US(1).US(0).Str(L"").US(0).Str(L"").US(1).US(0)
                                    .Str(L"Lucida Console");
    const std::string placement = CRecordBytes().US(1).US(10).US(20).US(800).US(600).US(1).US(11).US(12);
    // The old format holds everything in one file in this order: header, a version of 2, options,
    // placement, statistics. The conversion has to split it at the right places, or the later
    // parts would be misread.
    ASSERT_TRUE(WriteFileBytes(File(L"Ann.usr"), CRecordBytes()
                                                     .Raw(TKTest::AnnHeader())
                                                     .US(2).Raw(options).Raw(placement)
                                                     .Raw(Statistics(12, 3))));
    ASSERT_EQ(1, m_App.LoadUser(L"Ann"));
    EXPECT_FALSE(FileExists(File(L"Ann.usr")));
    // Header and statistics must pass into the new file unchanged, byte for byte; the options and
    // placement are checked by value instead, as their old records differ from the new ones.
    EXPECT_EQ(Hex(TKTest::StatisticsFile(TKTest::AnnHeader(), Statistics(12, 3))),
              Hex(ReadFileBytes(File(L"Ann.sta"))));
    EXPECT_STREQ(L"Ann", m_App.GetCurrentUser());
    EXPECT_STREQ(L"Blue", Doc().GetOptions()->m_Skin.GetW());
    EXPECT_STREQ(L"Lucida Console", Doc().GetOptions()->m_Font.GetW());
    EXPECT_EQ(800, Doc().GetWinPos()->m_ClientSize.cx);
    EXPECT_EQ(12, GoodOfFirstAttempt());
    EXPECT_EQ(3ul, Doc().GetLessonID());

    // The new files are what the document loads next time.
    CTastiroDoc back;
    // A bare document reads the three files without the application, which shows that the
    // converted options and placement were written and not just held in memory.
    ASSERT_EQ(1, back.Load(File(L"Ann.sta").c_str(), File(L"Ann.opt").c_str(),
                           File(L"Ann.pla").c_str()));
    EXPECT_STREQ(L"Blue", back.GetOptions()->m_Skin.GetW());
    EXPECT_EQ(800, back.GetWinPos()->m_ClientSize.cx);
}

TEST_F(Users, AnOldFileIsKeptWhenItsUserCannotBeWritten)
{
    const std::string old = CRecordBytes()
                                .Raw(Header(L"Ann"))
                                .US(2).Raw(DefaultOptions()).Raw(TKTest::DefaultWinPosV6())
                                .Raw(Statistics(12));
    ASSERT_TRUE(WriteFileBytes(File(L"Ann.usr"), old));
    // Ann's statistics file is held open: it cannot be replaced.
    ASSERT_TRUE(WriteFileBytes(File(L"Ann.sta"), "x"));
    // A share mode of 0 refuses every other opening of the file, so Ann.sta can be neither
    // replaced nor deleted until the handle is closed.
    HANDLE held = CreateFileW(File(L"Ann.sta").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    // The result is not checked, because the rule under test is about the disk: the old file may
    // go only after its replacement has been written, or the user's data would be lost.
    m_App.LoadUser(L"Ann");
    CloseHandle(held);
    EXPECT_EQ(Hex(old), Hex(ReadFileBytes(File(L"Ann.usr"))));
}

TEST_F(Users, AnOldFileWhoseHeaderNamesNoFileBecomesTheFilesOfItsName)
{
    // Taken as a file name, this nick would lead to the parent of the user-data folder. The name
    // of the file, Ann, must win over the nick stored inside it.
    const std::string old = CRecordBytes()
                                .Raw(Header(L"..\\Ann"))
                                .US(2).Raw(DefaultOptions()).Raw(TKTest::DefaultWinPosV6())
                                .Raw(Statistics(12));
    ASSERT_TRUE(WriteFileBytes(File(L"Ann.usr"), old));
    EXPECT_EQ(1, m_App.LoadUser(L"Ann"));
    EXPECT_STREQ(L"Ann", m_App.GetCurrentUser());
    EXPECT_EQ(12, GoodOfFirstAttempt());
    EXPECT_TRUE(FileExists(File(L"Ann.sta")));
    EXPECT_FALSE(FileExists(File(L"Ann.usr")));
    // This is where Ann.sta would have landed had the stored nick been joined to the folder.
    EXPECT_FALSE(FileExists(m_Folders.UserData() + L"\\..\\Ann.sta"));
}

TEST_F(Users, AUserThatCannotBeLoadedGivesWayToGuest)
{
    WriteUser(L"Guest", GuestHeader(), Statistics(7));
    // The file exists but begins with a version of 0, so it is refused with a message box, unlike
    // a missing file.
    ASSERT_TRUE(WriteFileBytes(File(L"Bob.sta"), CRecordBytes().US(0).Str(L"Bob").Get()));
    m_App.SetIniValue("User", L"Bob");
    CMsgBoxRecorder boxes;
    // The result is 0 although a user is loaded afterwards: it tells whether the requested user
    // was loaded, not whether the document is usable.
    EXPECT_EQ(0, m_App.LoadUser(L"Bob"));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.usr", boxes.Calls()[0].text);
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    EXPECT_EQ(7, GoodOfFirstAttempt());
    EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));
    // The fall-back is written to the settings file at once, so the next start does not try Bob
    // again.
    EXPECT_NE(std::string::npos, ReadFileBytes(m_Folders.IniFile()).find("User = Guest"));
}

TEST_F(Users, WhenGuestCannotBeLoadedEitherTheFailureIsReportedAndGuestsFileKept)
{
    // Five bytes cut the header off partway, so the file exists but cannot be read as a user.
    const std::string damaged = GuestHeader().substr(0, 5);
    ASSERT_TRUE(WriteFileBytes(File(L"Guest.sta"), damaged));
    ASSERT_TRUE(WriteFileBytes(File(L"Bob.sta"), CRecordBytes().US(0).Str(L"Bob").Get()));
    {
        CMsgBoxRecorder boxes(IDNO);
        EXPECT_EQ(0, m_App.LoadUser(L"Guest"));
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::LoadUser()", L"m_pDoc->Load()");
    }
    {
        // Bob's refused file has its own box first.
        CMsgBoxRecorder boxes(IDNO);
        // Two attempts fail in turn: Bob's file is refused with its own box, then the fall-back to
        // Guest meets the damaged file and is reported as LoadUser's error.
        EXPECT_EQ(0, m_App.LoadUser(L"Bob"));
        ASSERT_EQ(2u, boxes.Calls().size());
        EXPECT_EQ(L"Wrong version file: *.usr", boxes.Calls()[0].text);
        TKTest::ExpectMsgError(boxes.Calls()[1], L"CTastiroApp::LoadUser()", L"m_pDoc->Load()");
    }
    // Even with nothing loaded the document carries the Guest header, so the save below has a
    // valid name to write under.
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());

    // The next save keeps the unreadable file aside first.
    CMsgBoxRecorder boxes;
    // Saving succeeds because the damaged bytes are first put under another name, which the user
    // is told in one box. Without that step the save would overwrite the only copy of the old
    // data.
    ASSERT_EQ(1, m_App.SaveUser());
    EXPECT_EQ(Hex(damaged), Hex(ReadFileBytes(File(L"Guest.sta.damaged"))));
    EXPECT_EQ(1u, boxes.Calls().size());
    CTastiroDoc guest;
    EXPECT_EQ(1, guest.Load(File(L"Guest.sta").c_str(), nullptr, nullptr));
    EXPECT_STREQ(L"Guest", guest.GetHeader()->GetNick());
}

TEST_F(Users, ANickThatCannotNameFilesLoadsGuestAndReachesNoOtherFolder)
{
    // One nick for each way of failing: climbing out of the folder, an absolute path, a device
    // name, a trailing dot, which Windows drops from file names, and no name at all.
    for (const wchar_t* nick : {L"..\\..\\Tastiro\\x", L"C:\\x", L"CON", L"Ann.", L""}) {
        // Each nick goes through the settings, as at a real start, and the previous round has put
        // the setting back to Guest.
        m_App.SetIniValue("User", nick);
        EXPECT_EQ(0, m_App.LoadUser(m_App.GetIniValue("User"))) << TKTest::Narrow(nick);
        EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
        EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));
    }
    EXPECT_EQ(std::vector<std::wstring>({L"Tastiro"}), ListFolder(m_Folders.Base()));
    EXPECT_EQ(std::vector<std::wstring>({L"User", L"tastiro.ini"}), ListFolder(m_Folders.AppData()));
    // Falling back to Guest loads defaults without writing them, whereas asking for Guest by name
    // creates the files. The folder therefore stays empty after all the rounds.
    EXPECT_TRUE(ListFolder(m_Folders.UserData()).empty());
}

TEST_F(Users, LoadingAUserWithoutFilesNeverReplacesAnotherUsersFiles)
{
    WriteUser(L"Guest", GuestHeader(), Statistics(7));
    // These bytes are taken before the failed load, since a fall-back that saved anything would
    // show up as a change here.
    const std::string guest = ReadFileBytes(File(L"Guest.sta"));
    m_App.SetIniValue("User", L"Bob");
    EXPECT_EQ(0, m_App.LoadUser(L"Bob"));
    EXPECT_EQ(Hex(guest), Hex(ReadFileBytes(File(L"Guest.sta"))));
    EXPECT_FALSE(FileExists(File(L"Bob.sta")));
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    EXPECT_EQ(7, GoodOfFirstAttempt());
    EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));
}

// Ann's file copied by hand as Bob's: the file's name decides whose data it
// is, in the list of users and when loaded and saved again.
TEST_F(Users, AStatisticsFileBelongsToTheUserItsNameGives)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    // Both files hold Ann's header and differ in their attempt counts, 12 and 7, so the count
    // shows whose file was read.
    WriteUser(L"Bob", TKTest::AnnHeader(), Statistics(7));
    const std::string ann = ReadFileBytes(File(L"Ann.sta"));
    CHeaderDocList list;
    ASSERT_EQ(1, m_App.LoadUsers(list));
    EXPECT_EQ(std::vector<std::wstring>({L"Ann", L"Bob"}), Nicks(list));

    ASSERT_EQ(1, m_App.LoadUser(L"Bob"));
    EXPECT_STREQ(L"Bob", m_App.GetCurrentUser());
    EXPECT_STREQ(L"Ann Lee", Doc().GetHeader()->GetFullName()) << "the rest of the header stays";
    EXPECT_EQ(7, GoodOfFirstAttempt());
    // A save that trusted the nick stored in the file would write Bob's 7 over Ann's 12. The
    // comparison with the earlier bytes of Ann.sta rules that out, and the second load shows where
    // the data went.
    ASSERT_EQ(1, m_App.SaveUser());
    EXPECT_EQ(Hex(ann), Hex(ReadFileBytes(File(L"Ann.sta"))));
    ASSERT_EQ(1, m_App.LoadUser(L"Bob"));
    EXPECT_EQ(7, GoodOfFirstAttempt()) << "Bob's own file was written";
}

TEST_F(Users, AMissingUserDataFolderFallsBackToTheDefaultAndIsMadeWhenSaving)
{
    // A folder that does not exist is replaced in the settings by the default one, so files are
    // never looked for under the lost path again.
    m_App.SetIniValue("UserPath", (m_Folders.Base() + L"\\gone").c_str());
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    EXPECT_EQ(m_Folders.UserData(), m_App.GetIniValue("UserPath"));
    EXPECT_TRUE(FileExists(File(L"Guest.sta")));

    // Here the folder vanishes after the user was loaded; SaveUser has to make it again before it
    // can write.
    TKTest::RemoveTree(m_Folders.UserData());
    ASSERT_EQ(1, m_App.SaveUser());
    EXPECT_TRUE(FileExists(File(L"Guest.pla")));
}

TEST_F(Users, CreateUserWritesANewUserAndRefusesExistingOnes)
{
    const CHeaderDoc ann = MakeHeader(L"Ann");
    ASSERT_EQ(1, m_App.CreateUser(&ann));
    // A success leaves an empty error text, so a caller can show GetUserError only after a 0.
    EXPECT_STREQ(L"", m_App.GetUserError());
    EXPECT_EQ(Hex(TKTest::StatisticsFile(Header(L"Ann"),
                                         TKTest::StatisticsV3({TKTest::ListV7(L"00000409")},
                                                              L"00000409"))),
              Hex(ReadFileBytes(File(L"Ann.sta"))));
    EXPECT_EQ(Hex(CRecordBytes().US(1).Raw(DefaultOptions()).Get()),
              Hex(ReadFileBytes(File(L"Ann.opt"))));

    EXPECT_EQ(0, m_App.CreateUser(&ann));
    EXPECT_STREQ(L"User 'Ann' already exist in the list.", m_App.GetUserError());

    // Either file of a user is enough to refuse.
    ASSERT_TRUE(DeleteFileW(File(L"Ann.sta").c_str()));
    EXPECT_EQ(0, m_App.CreateUser(&ann));
    EXPECT_FALSE(FileExists(File(L"Ann.sta")));
    WriteUser(L"Bob", Header(L"Bob"), Statistics(7));
    // The opposite case: the placement file is missing while the statistics remain, and these must
    // come through the refused call unchanged.
    ASSERT_TRUE(DeleteFileW(File(L"Bob.pla").c_str()));
    const std::string bob = ReadFileBytes(File(L"Bob.sta"));
    const CHeaderDoc newBob = MakeHeader(L"Bob");
    EXPECT_EQ(0, m_App.CreateUser(&newBob));
    EXPECT_EQ(Hex(bob), Hex(ReadFileBytes(File(L"Bob.sta"))));
    EXPECT_EQ(0, m_App.CreateUser(nullptr));
}

TEST_F(Users, NicksThatCannotNameFilesAreRefusedWithTheirReason)
{
    // Ann has real files, so a failing ChangeUser below is due to the new nick and not to a
    // missing source.
    WriteUser(L"Ann", Header(L"Ann"), Statistics(7));
    const CHeaderDoc ann = MakeHeader(L"Ann");
    const std::vector<std::wstring> before = ListFolder(m_Folders.UserData());
    // The list covers the empty nick, path separators, characters Windows forbids in file names, a
    // control character, a trailing dot, device names with and without an extension, and a nick of
    // 65 characters.
    const std::vector<std::wstring> nicks = {L"", L"..\\Ann", L"a/b", L"a:b", L"a*", L"a?",
                                             L"a\"", L"a<", L"a>", L"a|", L"a\tb", L"Ann.",
                                             L"NUL", L"com3.x", std::wstring(65, L'x')};
    for (const std::wstring& nick : nicks) {
        const CHeaderDoc bad = MakeHeader(nick.c_str());
        const std::string name = TKTest::Narrow(nick);
        // The reason comes from GetNickError itself, so the test demands that creating and
        // renaming report the very same text without repeating the wording here.
        const wchar_t* reason = CHeaderDoc::GetNickError(nick.c_str());
        ASSERT_NE(nullptr, reason) << name;
        EXPECT_EQ(0, m_App.CreateUser(&bad)) << name;
        EXPECT_STREQ(reason, m_App.GetUserError()) << name;
        // ChangeUser takes the new header first and the old one second; swapping them would rename
        // in the other direction.
        EXPECT_EQ(0, m_App.ChangeUser(&bad, &ann)) << name;
        EXPECT_STREQ(reason, m_App.GetUserError()) << name;
    }
    EXPECT_EQ(before, ListFolder(m_Folders.UserData()));
    EXPECT_EQ(std::vector<std::wstring>({L"Tastiro"}), ListFolder(m_Folders.Base()));

    // Spaces are a nick like any other.
    const CHeaderDoc spaces = MakeHeader(L"   ");
    EXPECT_EQ(1, m_App.CreateUser(&spaces));
    EXPECT_TRUE(FileExists(File(L"   .sta")));
}

TEST_F(Users, RenamingAUserMovesItsFilesAndMakesItTheUserOfTheNextStart)
{
    WriteUser(L"Ann", Header(L"Ann"), Statistics(12, 4));
    // Guest is the current user while Ann is renamed, which separates the two effects: the setting
    // follows the renamed user, the open document does not.
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    const CHeaderDoc old = MakeHeader(L"Ann");
    const CHeaderDoc edited = MakeHeader(L"Anna", L"Anna Lee");
    ASSERT_EQ(1, m_App.ChangeUser(&edited, &old));
    EXPECT_FALSE(FileExists(File(L"Ann.sta")));
    EXPECT_FALSE(FileExists(File(L"Ann.opt")));
    EXPECT_FALSE(FileExists(File(L"Ann.pla")));
    // Only the header part differs from the file written above; the attempt count of 12 and lesson
    // 4 must survive the rename.
    EXPECT_EQ(Hex(TKTest::StatisticsFile(TKTest::HeaderRecord(L"Anna", L"Anna Lee", L"About", L""),
                                         Statistics(12, 4))),
              Hex(ReadFileBytes(File(L"Anna.sta"))));
    EXPECT_TRUE(FileExists(File(L"Anna.opt")));
    EXPECT_TRUE(FileExists(File(L"Anna.pla")));
    EXPECT_STREQ(L"Anna", m_App.GetIniValue("User"));
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());

    // The current user's new header goes to the document too.
    const CHeaderDoc guest = MakeHeader(L"Guest");
    const CHeaderDoc renamed = MakeHeader(L"Visitor");
    ASSERT_EQ(1, m_App.ChangeUser(&renamed, &guest));
    // The document must take the new nick, because a later SaveUser names the files after the
    // current user and would otherwise bring Guest's files back.
    EXPECT_STREQ(L"Visitor", m_App.GetCurrentUser());
    EXPECT_FALSE(FileExists(File(L"Guest.sta")));
    EXPECT_STREQ(L"Visitor", m_App.GetIniValue("User"));
}

TEST_F(Users, EditingWithoutANewNickChangesTheHeaderAlone)
{
    WriteUser(L"Ann", Header(L"Ann"), Statistics(12));
    const CHeaderDoc old = MakeHeader(L"Ann");
    const CHeaderDoc edited = MakeHeader(L"Ann", L"Ann Lee");
    ASSERT_EQ(1, m_App.ChangeUser(&edited, &old));
    EXPECT_EQ(Hex(TKTest::StatisticsFile(TKTest::HeaderRecord(L"Ann", L"Ann Lee", L"About", L""),
                                         Statistics(12))),
              Hex(ReadFileBytes(File(L"Ann.sta"))));
    // With the nick unchanged the setting is left alone; the change in case below counts as a new
    // nick and does move it.
    EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));

    // A nick changed in case alone names the same files: they stay.
    const CHeaderDoc upper = MakeHeader(L"ANN");
    // Windows ignores case in file names, so "ANN.sta" already exists as Ann's own file. The check
    // for a taken nick must not refuse it, and moving the files must not delete them.
    ASSERT_EQ(1, m_App.ChangeUser(&upper, &edited));
    EXPECT_TRUE(FileExists(File(L"ANN.sta")));
    EXPECT_TRUE(FileExists(File(L"ANN.opt")));
    EXPECT_TRUE(FileExists(File(L"ANN.pla")));
    EXPECT_EQ(Hex(TKTest::StatisticsFile(TKTest::HeaderRecord(L"ANN", L"Full", L"About", L""),
                                         Statistics(12))),
              Hex(ReadFileBytes(File(L"ANN.sta"))));
    EXPECT_STREQ(L"ANN", m_App.GetIniValue("User"));
}

TEST_F(Users, RenamingToAnotherUsersNickOrFromUnreadableFilesChangesNothing)
{
    WriteUser(L"Ann", Header(L"Ann"), Statistics(12));
    WriteUser(L"Bob", Header(L"Bob"), Statistics(7));
    const std::vector<std::wstring> before = ListFolder(m_Folders.UserData());
    const std::string bob = ReadFileBytes(File(L"Bob.sta"));
    const CHeaderDoc ann = MakeHeader(L"Ann");
    const CHeaderDoc toBob = MakeHeader(L"Bob");
    // The refusal has to come before the first file is moved, otherwise Ann's files would replace
    // Bob's or be left half renamed.
    EXPECT_EQ(0, m_App.ChangeUser(&toBob, &ann));
    EXPECT_STREQ(L"User 'Bob' already exist in the list.", m_App.GetUserError());
    EXPECT_EQ(Hex(bob), Hex(ReadFileBytes(File(L"Bob.sta"))));
    EXPECT_EQ(before, ListFolder(m_Folders.UserData()));
    EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));

    // A refused old file is not renamed, so it is not lost.
    const std::string refused = CRecordBytes().US(0).Raw(Statistics(3));
    // Ann's file now starts with a version of 0 and cannot be read, while her two other files are
    // still good. The rename must give up without creating any statistics for Cid.
    ASSERT_TRUE(WriteFileBytes(File(L"Ann.sta"), refused));
    const CHeaderDoc toCid = MakeHeader(L"Cid");
    CMsgBoxRecorder boxes;
    EXPECT_EQ(0, m_App.ChangeUser(&toCid, &ann));
    EXPECT_EQ(Hex(refused), Hex(ReadFileBytes(File(L"Ann.sta"))));
    EXPECT_FALSE(FileExists(File(L"Cid.sta")));
    EXPECT_EQ(0, m_App.ChangeUser(nullptr, &ann));
}

TEST_F(Users, DeleteUserRemovesTheThreeFilesAndReportsTheFirstThatStays)
{
    WriteUser(L"Ann", Header(L"Ann"), Statistics(12));
    const CHeaderDoc ann = MakeHeader(L"Ann");
    ASSERT_EQ(1, m_App.DeleteUser(&ann));
    EXPECT_TRUE(ListFolder(m_Folders.UserData()).empty());

    WriteUser(L"Bob", Header(L"Bob"), Statistics(7));
    // With Bob.opt already gone, the second of the three deletions fails.
    ASSERT_TRUE(DeleteFileW(File(L"Bob.opt").c_str()));
    const CHeaderDoc bob = MakeHeader(L"Bob");
    CMsgBoxRecorder boxes(IDNO);
    EXPECT_EQ(0, m_App.DeleteUser(&bob));
    TKTest::ExpectMsgError(boxes, L"CTastiroApp::DeleteUser()", L"DeleteFile");
    // The remaining file shows the order and the stop: .sta was deleted, .opt failed, and .pla was
    // not tried.
    EXPECT_EQ(std::vector<std::wstring>({L"Bob.pla"}), ListFolder(m_Folders.UserData()));

    // Nothing outside the user-data folder.
    ASSERT_TRUE(WriteFileBytes(m_Folders.AppData() + L"\\x.sta", "x"));
    const CHeaderDoc outside = MakeHeader(L"..\\x");
    EXPECT_EQ(0, m_App.DeleteUser(&outside));
    EXPECT_TRUE(FileExists(m_Folders.AppData() + L"\\x.sta"));
}

TEST_F(Users, LoadUsersListsTheHeadersOfEveryStatisticsFile)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    WriteUser(L"Bob", Header(L"Bob"), Statistics(7));
    // Neither name ends in .sta, so neither may be listed; the first is the kind of file that
    // SaveUser sets aside.
    ASSERT_TRUE(WriteFileBytes(File(L"Bob.sta.damaged"), "x"));
    ASSERT_TRUE(WriteFileBytes(File(L"notes.txt"), "x"));
    CHeaderDocList list;
    // The list starts with a stray entry to show that LoadUsers replaces the contents instead of
    // adding to them.
    list.emplace_back(new CHeaderDoc);
    ASSERT_EQ(1, m_App.LoadUsers(list));
    EXPECT_EQ(std::vector<std::wstring>({L"Ann", L"Bob"}), Nicks(list));
    for (const auto& header : list)
        if (header->GetNick() == std::wstring(L"Ann")) {
            EXPECT_STREQ(L"Ann Lee", header->GetFullName());
            EXPECT_STREQ(L"C:\\ann.ico", header->GetPicture());
        }

    // A file that cannot be opened is listed with the Guest defaults.
    HANDLE held = CreateFileW(File(L"Bob.sta").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    CMsgBoxRecorder boxes(IDNO);
    // One unreadable file does not fail the whole listing: the error is shown, the result is still
    // 1, and Bob's place is taken by a header that keeps its default nick.
    ASSERT_EQ(1, m_App.LoadUsers(list));
    CloseHandle(held);
    TKTest::ExpectMsgError(boxes, L"CTastiroApp::LoadUsers()", L"pHeaderDoc->Load()");
    EXPECT_EQ(std::vector<std::wstring>({L"Ann", L"Guest"}), Nicks(list));
}

TEST_F(Users, ActivatingAUserSavesTheCurrentOneAndLoadsTheChosen)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    Doc().SetLesson(5);
    ASSERT_EQ(1, m_App.ActivateUser(L"Ann"));
    EXPECT_STREQ(L"Ann", m_App.GetCurrentUser());
    EXPECT_EQ(12, GoodOfFirstAttempt());
    EXPECT_STREQ(L"Ann", m_App.GetIniValue("User"));
    CTastiroDoc guest;
    // Guest's lesson 5 was set in memory only, so finding it on disk proves that the switch saved
    // before it loaded Ann.
    ASSERT_EQ(1, guest.Load(File(L"Guest.sta").c_str(), nullptr, nullptr));
    EXPECT_EQ(5ul, guest.GetLessonID());

    // The current user, in any case: nothing happens.
    Doc().SetLesson(7);
    // Ann's file says lesson 1, so a reload would have replaced the 7; its survival shows that
    // neither loading nor switching took place.
    EXPECT_EQ(0, m_App.ActivateUser(L"ANN"));
    EXPECT_EQ(7ul, Doc().GetLessonID());

    // A user chosen without changing the setting can be left again.
    m_App.SetIniValue("User", L"Guest");
    ASSERT_EQ(1, m_App.ActivateUser(L"Guest"));
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    EXPECT_EQ(5ul, Doc().GetLessonID());
}

TEST_F(Users, ActivatingAUserThatCannotBeLoadedGivesGuest)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    ASSERT_EQ(1, m_App.LoadUser(L"Ann"));
    m_App.SetIniValue("User", L"Ann");
    // Unlike LoadUser, which gives 0 for a fall-back, ActivateUser gives 1 here: the switch
    // happened, though to Guest.
    EXPECT_EQ(1, m_App.ActivateUser(L"Nobody"));
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    EXPECT_STREQ(L"Guest", m_App.GetIniValue("User"));
}

TEST_F(Users, AFailedSaveOfTheCurrentUserIsReportedAndTheUserKept)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    Doc().SetLesson(5);
    // The user-data folder cannot be made: a file stands in its way.
    ASSERT_TRUE(WriteFileBytes(m_Folders.AppData() + L"\\file", "x"));
    // A folder cannot be created below a plain file, so every save to this path fails.
    const std::wstring blocked = m_Folders.AppData() + L"\\file\\User";
    m_App.SetIniValue("UserPath", blocked.c_str());
    {
        CMsgBoxRecorder boxes(IDNO);
        // The save comes first, and its failure cancels the switch. Going on to load Ann would
        // throw away the unsaved lesson 5.
        EXPECT_EQ(0, m_App.ActivateUser(L"Ann"));
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::ActivateUser()", L"SaveUser()");
    }
    EXPECT_STREQ(L"Guest", m_App.GetCurrentUser());
    EXPECT_EQ(5ul, Doc().GetLessonID());
    {
        CMsgBoxRecorder boxes(IDNO);
        EXPECT_EQ(0, m_App.ExitInstance());
        TKTest::ExpectMsgError(boxes, L"CTastiroApp::ExitInstance()", L"SaveUser()");
    }
    // The settings are saved all the same.
    EXPECT_NE(std::string::npos,
              ReadFileBytes(m_Folders.IniFile()).find("UserPath = " + TKTest::Narrow(blocked)));
}

TEST_F(Users, ExitInstanceSavesTheUserAndTheSettings)
{
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    Doc().SetLesson(6);
    // The settings file is deleted beforehand so that finding it at the end proves that
    // ExitInstance wrote it.
    ASSERT_TRUE(DeleteFileW(m_Folders.IniFile().c_str()));
    EXPECT_EQ(1, m_App.ExitInstance());
    CTastiroDoc guest;
    ASSERT_EQ(1, guest.Load(File(L"Guest.sta").c_str(), nullptr, nullptr));
    EXPECT_EQ(6ul, guest.GetLessonID());
    EXPECT_TRUE(FileExists(m_Folders.IniFile()));
}

TEST_F(Users, MovingTheUserDataFolderMovesEveryUserFile)
{
    WriteUser(L"Ann", TKTest::AnnHeader(), Statistics(12));
    // Loading Guest creates its three files, which with Ann's three make the six expected after
    // the move.
    ASSERT_EQ(1, m_App.LoadUser(L"Guest"));
    TKTest::CTempDir target;
    ASSERT_EQ(1, m_App.MoveUserPath(target.Path().c_str()));
    EXPECT_EQ(target.Path(), m_App.GetIniValue("UserPath"));
    EXPECT_TRUE(ListFolder(m_Folders.UserData()).empty());
    EXPECT_EQ(std::vector<std::wstring>({L"Ann.opt", L"Ann.pla", L"Ann.sta", L"Guest.opt",
                                         L"Guest.pla", L"Guest.sta"}),
              ListFolder(target.Path()));
    // The same folder again: nothing moves, nothing is lost.
    ASSERT_EQ(1, m_App.MoveUserPath(target.Path().c_str()));
    EXPECT_EQ(6u, ListFolder(target.Path()).size());
    // And written in another case: still the same folder.
    std::wstring upper = target.Path();
    CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
    // Guards the check below: if the path had no lower-case letters, the upper-case form would be
    // identical and the case would go untested.
    ASSERT_NE(target.Path(), upper);
    ASSERT_EQ(1, m_App.MoveUserPath(upper.c_str()));
    EXPECT_EQ(6u, ListFolder(target.Path()).size());

    // An empty folder has nothing to move: the setting stays.
    TKTest::CTempDir empty, other;
    m_App.SetIniValue("UserPath", empty.Path().c_str());
    // The result is 0 and the setting keeps its old path, so the application is not pointed at a
    // folder that received no files.
    EXPECT_EQ(0, m_App.MoveUserPath(other.Path().c_str()));
    EXPECT_EQ(empty.Path(), m_App.GetIniValue("UserPath"));
}
