// The user document's files: what Save writes byte for byte, what Load
// reads of every statistics-file version, and how a damaged statistics file
// is kept aside.
#include "tests/app/UserFixtures.h"
#include "tests/support/Bytes.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "app/core/TastiroDoc.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CMsgBoxRecorder;
using TKTest::CRecordBytes;
using TKTest::Hex;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// A document's files in a temporary folder, under the German layout with
// the US one installed too.
class DocFiles : public testing::Test {
protected:
    DocFiles()
        : m_Layouts({L"00000407", L"00000409"}), m_Sta(m_Dir.File(L"Ann.sta")),
          m_Opt(m_Dir.File(L"Ann.opt")), m_Pla(m_Dir.File(L"Ann.pla"))
    {
    }

    // Both helpers pass all three paths and return 1 on success. The tests of versions one and two
    // call the document's own Load with null for the options and placement paths, because those
    // versions carry both records inside the statistics file.
    int Load(CTastiroDoc& doc) { return doc.Load(m_Sta.c_str(), m_Opt.c_str(), m_Pla.c_str()); }
    int Save(CTastiroDoc& doc) { return doc.Save(m_Sta.c_str(), m_Opt.c_str(), m_Pla.c_str()); }

    // The statistics of a user with one attempt of 12 characters on the US
    // layout, at lesson 3, letter 4 of the user course.
    static std::string AnnStatistics()
    {
        // The last argument names the layout that is current after loading, so the US list is used
        // although the German one comes first. The 3 and 4 come back as lesson ID and letter
        // index. The German list stays without attempts.
        return TKTest::StatisticsV3(
            {TKTest::ListV7(L"00000407"),
             TKTest::ListV7(L"00000409", TKTest::LapRecord(12), 1, 3, 4, 1)},
            L"00000409");
    }

    TKTest::CLayoutSimulator m_Layouts;
    // Must stay declared before the three paths: members are initialised in declaration order, and
    // the paths are built by calling m_Dir.File. Building them creates no file, so a test that
    // writes none of them loads missing files.
    TKTest::CTempDir m_Dir;
    std::wstring m_Sta, m_Opt, m_Pla;
};

} // namespace

TEST_F(DocFiles, SavesTheThreeFilesOfTheirTables)
{
    // The header is read from the same bytes that the expected statistics file starts with, so the
    // comparison also covers writing the header back.
    CHeaderDoc header;
    std::istringstream in(TKTest::AnnHeader());
    ASSERT_EQ(1, header.Serialize(in));
    CTastiroDoc doc(&header);
    ASSERT_EQ(1, Save(doc));
    // A document that was never loaded has one list without attempts, for the active German
    // layout. The installed US layout gets no list here, but it does appear in the options record
    // below.
    EXPECT_EQ(Hex(TKTest::StatisticsFile(TKTest::AnnHeader(),
                                         TKTest::StatisticsV3({TKTest::ListV7(L"00000407")},
                                                              L"00000407"))),
              Hex(ReadFileBytes(m_Sta)));
    // The leading 1 is the version of the file itself. The record behind it starts with its own
    // version number, 9 for these options and 6 for the placement, and the two are counted
    // separately.
    EXPECT_EQ(Hex(CRecordBytes()
                      .US(1)
                      .Raw(TKTest::DefaultOptionsV9(L"00000407", {L"00000407", L"00000409"}))
                      .Get()),
              Hex(ReadFileBytes(m_Opt)));
    EXPECT_EQ(Hex(CRecordBytes().US(1).Raw(TKTest::DefaultWinPosV6()).Get()),
              Hex(ReadFileBytes(m_Pla)));
}

TEST_F(DocFiles, LoadsTheThreeFilesAndSavesThemBackUnchanged)
{
    const std::string sta = TKTest::StatisticsFile(TKTest::AnnHeader(), AnnStatistics());
    // The values differ from the defaults where the checks below look, so a field that was skipped
    // on reading would show. The 0 behind 00000407 in the layout list, for example, comes back as
    // IsEnable giving 0.
    const std::string opt = CRecordBytes()
                                .US(1)
                                .US(9).Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                .US(0).US(1).US(0).Str(L"").US(0).Str(L"").US(1).US(0)
                                .Str(L"Lucida Console").Str(L"00000409")
                                .US(1).US(2).US(1).Str(L"00000407").US(0)
                                .US(1).Str(L"00000409").US(1)
                                .US(1).US(1).US(0).UL(1).UL(2).US(1).UL(3).UL(4);
    // After file version 1 and record version 6 come position 10, 20 and client size 800, 600. The
    // very last number, 5, is read back as m_nGraph, which shows that the record was read to its
    // end.
    const std::string pla = CRecordBytes()
                                .US(1)
                                .US(6).US(10).US(20).US(800).US(600).US(1).US(11).US(12)
                                .US(1).US(2).US(3).US(4).US(5).US(6).US(7).US(8)
                                .US(9).US(10).US(11).US(12)
                                .US(1).US(2).US(3).US(4).US(5);
    ASSERT_TRUE(WriteFileBytes(m_Sta, sta));
    ASSERT_TRUE(WriteFileBytes(m_Opt, opt));
    ASSERT_TRUE(WriteFileBytes(m_Pla, pla));

    CTastiroDoc doc;
    ASSERT_EQ(1, Load(doc));
    EXPECT_STREQ(L"Ann", doc.GetHeader()->GetNick());
    EXPECT_STREQ(L"00000409", doc.GetCurrent()->GetKLID());
    ASSERT_EQ(1ul, doc.GetCurrent()->GetCount());
    EXPECT_EQ(12, doc.GetCurrent()->Get(0)->GetGoodChar());
    // LoadLessons is not called in this test, so course, lesson and letter are the stored numbers.
    // LoadLessons would pull a lesson ID beyond the library back into it, and the save below would
    // then write other bytes.
    EXPECT_EQ(1ul, doc.GetCourseID());
    EXPECT_EQ(3ul, doc.GetLessonID());
    EXPECT_EQ(4ul, doc.GetLetterIndex());
    EXPECT_STREQ(L"Blue", doc.GetOptions()->m_Skin.GetW());
    EXPECT_EQ(0, doc.GetOptions()->m_Layouts.IsEnable(L"00000407"));
    EXPECT_EQ(800, doc.GetWinPos()->m_ClientSize.cx);
    EXPECT_EQ(5, doc.GetWinPos()->m_nGraph);
    EXPECT_STREQ(L"", doc.GetDamagedFile());

    // With the old file gone, the statistics bytes compared below can only come from this save.
    ASSERT_TRUE(DeleteFileW(m_Sta.c_str()));
    ASSERT_EQ(1, Save(doc));
    EXPECT_EQ(Hex(sta), Hex(ReadFileBytes(m_Sta)));
    EXPECT_EQ(Hex(opt), Hex(ReadFileBytes(m_Opt)));
    EXPECT_EQ(Hex(pla), Hex(ReadFileBytes(m_Pla)));
}

TEST_F(DocFiles, AStatisticsFileOfVersionOneGivesTheActiveLayoutItsAttemptsAndPlace)
{
    // Options and placement inside, then one old layout record (version 3:
    // attempts, the current lap's time and the current lap), lesson ID 6
    // and letter index 2.
    const std::string options = CRecordBytes()
                                    .US(2).Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                    .US(0).US(1).US(0).Str(L"").US(0).Str(L"").US(1).US(0)
                                    .Str(L"Lucida Console");
    // Version 1 of the placement record ends after seven numbers, while version 6 in the test
    // above goes on with the values that follow 11 and 12.
    const std::string placement = CRecordBytes().US(1).US(10).US(20).US(800).US(600).US(1).US(11).US(12);
    // The 2 counts the finished attempts, so the laps of 12 and 20 characters become entries 0 and
    // 1. The record holds no layout name, which is why the attempts go to the active layout,
    // 00000407.
    const std::string list = CRecordBytes()
                                 .US(3).US(2).Raw(TKTest::LapRecord(12)).Raw(TKTest::LapRecord(20))
                                 .US(5).Raw(TKTest::EmptyLapRecord());
    ASSERT_TRUE(WriteFileBytes(m_Sta, CRecordBytes()
                                          .Raw(TKTest::AnnHeader())
                                          .US(1).Raw(options).Raw(placement).Raw(list)
                                          .US(6).US(2)));
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.Load(m_Sta.c_str(), nullptr, nullptr));
    EXPECT_STREQ(L"Ann", doc.GetHeader()->GetNick());
    EXPECT_EQ(1ul, doc.GetStatistics()->GetCount());
    EXPECT_STREQ(L"00000407", doc.GetCurrent()->GetKLID());
    ASSERT_EQ(2ul, doc.GetCurrent()->GetCount());
    EXPECT_EQ(20, doc.GetCurrent()->Get(1)->GetGoodChar());
    EXPECT_EQ(6ul, doc.GetLessonID());
    EXPECT_EQ(2ul, doc.GetLetterIndex());
    EXPECT_STREQ(L"Lucida Console", doc.GetOptions()->m_Font.GetW());
    // An options record of version 2 ends with the font and names no layout, so the active one is
    // used.
    EXPECT_STREQ(L"00000407", doc.GetOptions()->m_KLID.GetW());
    EXPECT_EQ(800, doc.GetWinPos()->m_ClientSize.cx);
    EXPECT_STREQ(L"", doc.GetDamagedFile());

    // The same body cut inside the layout record refuses the file.
    ASSERT_TRUE(WriteFileBytes(m_Sta, CRecordBytes()
                                          .Raw(TKTest::AnnHeader())
                                          .US(1).Raw(options).Raw(placement)
                                          .Raw(list.substr(0, list.size() - 3))));
    // The cut takes the last 3 bytes of the layout record and leaves out lesson ID and letter
    // index too. Unlike a damaged version 3 body, which still loads with the lists read so far,
    // this makes Load return 0. The damaged file is named in both cases.
    CTastiroDoc cut;
    EXPECT_EQ(0, cut.Load(m_Sta.c_str(), nullptr, nullptr));
    EXPECT_EQ(m_Sta, cut.GetDamagedFile());
}

TEST_F(DocFiles, AStatisticsFileOfVersionTwoHoldsOptionsPlacementAndStatistics)
{
    // 0000040C is not among the installed layouts of the fixture, so finding it in the options
    // afterwards proves that it was read from the file.
    const std::string options = TKTest::DefaultOptionsV9(L"0000040C", {});
    const std::string placement = CRecordBytes().US(1).US(10).US(20).US(800).US(600).US(1).US(11).US(12);
    ASSERT_TRUE(WriteFileBytes(m_Sta, CRecordBytes()
                                          .Raw(TKTest::AnnHeader())
                                          .US(2).Raw(options).Raw(placement)
                                          .Raw(AnnStatistics())));
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.Load(m_Sta.c_str(), nullptr, nullptr));
    EXPECT_STREQ(L"0000040C", doc.GetOptions()->m_KLID.GetW());
    EXPECT_EQ(10, doc.GetWinPos()->m_Position.x);
    // The options name 0000040C, yet there are still just the two lists of the file and the place
    // is that of the US list. The current statistics therefore follow the layout named in the
    // statistics body, not the one in the options.
    EXPECT_EQ(2ul, doc.GetStatistics()->GetCount());
    EXPECT_EQ(3ul, doc.GetLessonID());
}

TEST_F(DocFiles, FileVersionZeroAndMissingFilesLeaveTheDefaults)
{
    CHeaderDoc header;
    header.SetNick(L"Zed");
    CTastiroDoc doc(&header);
    // Options, statistics and placement are all changed first, to see which of them Load puts back
    // when there is no file. Skin and lesson return to their defaults, but the splitter keeps 77.
    doc.GetWinPos()->m_nSplitter1 = 77;
    doc.GetOptions()->m_Skin = L"Blue";
    doc.GetCurrent()->SetLessonID(9);
    ASSERT_EQ(1, Load(doc));
    EXPECT_STREQ(L"Zed", doc.GetHeader()->GetNick());
    EXPECT_STREQ(L"Default", doc.GetOptions()->m_Skin.GetW());
    EXPECT_EQ(1ul, doc.GetLessonID());
    EXPECT_EQ(77, doc.GetWinPos()->m_nSplitter1);

    // The header stands before the version number and is still read, so the nickname changes to
    // Ann. What follows a version of 0 is ignored in all three files: the 0000040C in the options
    // does not arrive, and the splitter stays at 77.
    ASSERT_TRUE(WriteFileBytes(m_Sta, CRecordBytes().Raw(TKTest::AnnHeader()).US(0).US(3)));
    ASSERT_TRUE(WriteFileBytes(m_Opt, CRecordBytes().US(0).Raw(TKTest::DefaultOptionsV9(L"0000040C", {}))));
    ASSERT_TRUE(WriteFileBytes(m_Pla, CRecordBytes().US(0).Raw(TKTest::DefaultWinPosV6())));
    ASSERT_EQ(1, Load(doc));
    EXPECT_STREQ(L"Ann", doc.GetHeader()->GetNick());
    EXPECT_STREQ(L"00000407", doc.GetOptions()->m_KLID.GetW());
    EXPECT_EQ(77, doc.GetWinPos()->m_nSplitter1);
    EXPECT_EQ(1ul, doc.GetStatistics()->GetCount());
    EXPECT_STREQ(L"", doc.GetDamagedFile());
}

TEST_F(DocFiles, AnOptionsFileOfVersionFourKeepsTheLaterFieldsAtTheirDefaults)
{
    // This record stops after its layout list, where a version 9 record goes on with eight more
    // numbers. The empty text behind the font is the layout name.
    ASSERT_TRUE(WriteFileBytes(m_Opt, CRecordBytes()
                                          .US(1)
                                          .US(4).Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                          .US(0).US(1).US(0).Str(L"").US(0).Str(L"").US(1).US(0)
                                          .Str(L"Lucida Console").Str(L"")
                                          .US(1).US(1).US(1).Str(L"00000409").US(0)));
    CTastiroDoc doc;
    // Set away from their defaults, so the values found after loading must have been put back by
    // Load and are not just left from construction.
    doc.GetOptions()->m_nContrast = 1;
    doc.GetOptions()->m_nColour3 = 5;
    ASSERT_EQ(1, Load(doc));
    const COptions& options = *doc.GetOptions();
    EXPECT_STREQ(L"Lucida Console", options.m_Font.GetW());
    // The empty layout name in the record is replaced by the active layout. Likewise 00000407 is
    // missing from the record's list but is enabled afterwards, while the listed 00000409 keeps
    // its stored 0.
    EXPECT_STREQ(L"00000407", options.m_KLID.GetW());
    EXPECT_EQ(0, options.m_Layouts.IsEnable(L"00000409"));
    EXPECT_EQ(1, options.m_Layouts.IsEnable(L"00000407"));
    EXPECT_EQ(0, options.m_nTypeView);
    EXPECT_EQ(0, options.m_nContrast);
    EXPECT_EQ(1, options.m_nShowHands);
    EXPECT_EQ(0xFFFFFFu, options.m_nColour1);
    EXPECT_EQ(0u, options.m_nColour2);
    EXPECT_EQ(2, options.m_nTypeLetterZone);
    EXPECT_EQ(0x646464u, options.m_nColour3);
    EXPECT_EQ(0x0000FFu, options.m_nColour4);
}

TEST_F(DocFiles, ARefusedHeaderFailsTheLoad)
{
    CMsgBoxRecorder boxes;
    // The header's leading 0 is the version that gets refused. The statistics behind it are
    // complete, so the failure comes from the header alone, and the document keeps its default
    // nickname.
    ASSERT_TRUE(WriteFileBytes(m_Sta, CRecordBytes().US(0).Str(L"Ann").US(3).Raw(AnnStatistics())));
    CTastiroDoc doc;
    EXPECT_EQ(0, Load(doc));
    EXPECT_STREQ(L"Guest", doc.GetHeader()->GetNick());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.usr", boxes.Calls()[0].text);
}

TEST_F(DocFiles, ADamagedStatisticsFileIsKeptAsideBeforeItIsReplaced)
{
    // Cut inside the second layout's record: the first layout's list stays.
    const std::string whole = TKTest::StatisticsFile(TKTest::AnnHeader(), AnnStatistics());
    const std::string damaged = whole.substr(0, whole.size() - 30);
    ASSERT_TRUE(WriteFileBytes(m_Sta, damaged));
    CTastiroDoc doc;
    // Damage in the version 3 body does not fail the load: the result is 1, and GetDamagedFile is
    // the sign that something was lost. A caller that looks at the result alone will not notice.
    ASSERT_EQ(1, Load(doc));
    EXPECT_EQ(m_Sta, doc.GetDamagedFile());
    EXPECT_STREQ(L"Ann", doc.GetHeader()->GetNick());
    EXPECT_NE(nullptr, doc.GetStatistics()->GetByKLID(L"00000407"));

    CMsgBoxRecorder boxes;
    // Save copies the damaged file before it writes the new statistics over it. The message is
    // shown once the copy exists, so it can name the place where the user finds it.
    ASSERT_EQ(1, Save(doc));
    const std::wstring copy = m_Sta + L".damaged";
    EXPECT_EQ(Hex(damaged), Hex(ReadFileBytes(copy)));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"The statistics file could not be read completely:\n" + m_Sta +
                  L"\n\nIt is kept unchanged as:\n" + copy,
              boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
    EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
    // An empty name means that nothing is left to rescue. If it stayed set, the next save would
    // copy the good file it had just written and show the message again.
    EXPECT_STREQ(L"", doc.GetDamagedFile());

    // Told once: the next save replaces the file it wrote itself.
    ASSERT_EQ(1, Save(doc));
    EXPECT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(Hex(damaged), Hex(ReadFileBytes(copy)));
    EXPECT_EQ(std::vector<std::wstring>({L"Ann.opt", L"Ann.pla", L"Ann.sta", L"Ann.sta.damaged"}),
              TKTest::ListFolder(m_Dir.Path()));

    // A second damaged file does not replace the first copy.
    ASSERT_TRUE(WriteFileBytes(m_Sta, whole.substr(0, whole.size() - 1)));
    ASSERT_EQ(1, Load(doc));
    ASSERT_EQ(1, Save(doc));
    EXPECT_EQ(Hex(damaged), Hex(ReadFileBytes(copy)));
    // As the plain name is taken by the first copy, the second gets a number before the extension.
    // The message count of 2 below is one for each damaged file, not one for each save.
    EXPECT_EQ(Hex(whole.substr(0, whole.size() - 1)), Hex(ReadFileBytes(m_Sta + L".2.damaged")));
    EXPECT_EQ(2u, boxes.Calls().size());
}

TEST_F(DocFiles, ADamagedFileThatCannotBeCopiedStopsTheSave)
{
    const std::string whole = TKTest::StatisticsFile(TKTest::AnnHeader(), AnnStatistics());
    ASSERT_TRUE(WriteFileBytes(m_Sta, whole.substr(0, whole.size() - 1)));
    CTastiroDoc doc;
    ASSERT_EQ(1, Load(doc));
    // Held open without sharing: the copy cannot read it.
    HANDLE held = CreateFileW(m_Sta.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // A share mode of 0 makes other attempts to open the file fail until the handle is closed.
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(0, Save(doc));
    // The handle has to be closed before the temporary folder is removed, since Windows does not
    // delete a file that is held open without delete sharing.
    CloseHandle(held);
    EXPECT_EQ(std::vector<std::wstring>({L"Ann.sta"}), TKTest::ListFolder(m_Dir.Path()));
    // The name stays set after the failure, so a later save tries the copy again before it
    // replaces the file. The folder listing shows that options and placement were not written
    // either.
    EXPECT_EQ(m_Sta, doc.GetDamagedFile());
}

TEST_F(DocFiles, ACopyOfADamagedFileThatCannotBeWrittenStopsTheSave)
{
    // Still the whole file at this point; the last byte is dropped where it is written and where
    // it is compared.
    const std::string damaged = TKTest::StatisticsFile(TKTest::AnnHeader(), AnnStatistics());
    ASSERT_TRUE(WriteFileBytes(m_Sta, damaged.substr(0, damaged.size() - 1)));
    CTastiroDoc doc;
    ASSERT_EQ(1, Load(doc));
    // The copy's own file can be read, but every temporary name its save
    // tries is taken (names of this process, which has saved nothing yet).
    const std::wstring pid = std::to_wstring(GetCurrentProcessId());
    // The names run from 1 up, as in Ann.sta.damaged.PID-1.tmp, with the process ID for PID. The
    // 300 files must cover every number the save tries, so a higher limit for its attempts needs a
    // higher count here.
    for (int n = 1; n <= 300; ++n)
        ASSERT_TRUE(WriteFileBytes(m_Sta + L".damaged." + pid + L"-" + std::to_wstring(n) + L".tmp", ""));

    CMsgBoxRecorder boxes;
    EXPECT_EQ(0, Save(doc));
    EXPECT_TRUE(boxes.Calls().empty()) << "no copy is announced";
    EXPECT_EQ(Hex(damaged.substr(0, damaged.size() - 1)), Hex(ReadFileBytes(m_Sta)));
    EXPECT_FALSE(TKTest::FileExists(m_Sta + L".damaged"));
    EXPECT_FALSE(TKTest::FileExists(m_Opt));
    EXPECT_EQ(m_Sta, doc.GetDamagedFile()) << "kept for the next save";
}

TEST_F(DocFiles, SaveStopsAtTheFirstFileThatCannotBeWritten)
{
    CTastiroDoc doc;
    // Save does not create folders, so the options file fails. Statistics are written first and
    // stay in place, and the placement file, third in order, is not begun.
    const std::wstring noFolder = m_Dir.File(L"missing\\Ann.opt");
    EXPECT_EQ(0, doc.Save(m_Sta.c_str(), noFolder.c_str(), m_Pla.c_str()));
    EXPECT_EQ(std::vector<std::wstring>({L"Ann.sta"}), TKTest::ListFolder(m_Dir.Path()));
}

TEST_F(DocFiles, ResetKeepsHeaderAndPlacementAndSetKlidSwitchesTheLayout)
{
    CHeaderDoc header;
    header.SetNick(L"Zed");
    CTastiroDoc doc(&header);
    doc.GetWinPos()->m_nSplitter1 = 77;
    doc.GetOptions()->m_Skin = L"Blue";
    // Switching to a layout without statistics adds a list for it, which makes two. The layout
    // need not be installed.
    doc.SetKLID(L"0000040C");
    EXPECT_STREQ(L"0000040C", doc.GetOptions()->m_KLID.GetW());
    EXPECT_STREQ(L"0000040C", doc.GetCurrent()->GetKLID());
    EXPECT_EQ(2ul, doc.GetStatistics()->GetCount());
    // Both lists are replaced by a single one for the active layout, so the switch to 0000040C is
    // undone along with the skin.
    doc.Reset();
    EXPECT_STREQ(L"Zed", doc.GetHeader()->GetNick());
    EXPECT_EQ(77, doc.GetWinPos()->m_nSplitter1);
    EXPECT_STREQ(L"Default", doc.GetOptions()->m_Skin.GetW());
    EXPECT_EQ(1ul, doc.GetStatistics()->GetCount());
    EXPECT_STREQ(L"00000407", doc.GetCurrent()->GetKLID());
}
