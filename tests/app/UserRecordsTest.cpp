// The records of a user profile: header, options and placement, against
// byte fixtures built from their tables.
#include "tests/app/UserFixtures.h"
#include "tests/support/Bytes.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TestText.h"
#include "tests/tktutor/RecordChecks.h"

#include "app/core/HeaderDoc.h"
#include "app/core/Options.h"
#include "app/core/WinPos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CMsgBoxRecorder;
using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

// Takes the record as const, so writing must not change it. Passing an output stream picks the
// Serialize overload that writes; an input stream picks the one that reads.
template <typename Record>
std::string Write(const Record& record)
{
    std::ostringstream out(std::ios::out | std::ios::binary);
    record.Serialize(out);
    return out.str();
}

// Returns what Serialize returns: 1 for a record that was read, 0 for a refused one. The stream is
// gone afterwards, so tests that look at its fail state or at the bytes left over make their own.
template <typename Record>
int Read(Record& record, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::in | std::ios::binary);
    return record.Serialize(in);
}

// The assertion on the count guards the access to Calls()[0]. It leaves only this helper when it
// fails; the calling test goes on.
void ExpectOneBox(const CMsgBoxRecorder& boxes, const wchar_t* text)
{
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(text, boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
    EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
}

} // namespace

TEST(HeaderDoc, IsTheGuestAndWritesItsRecord)
{
    CHeaderDoc header;
    EXPECT_STREQ(L"Guest", header.GetNick());
    EXPECT_STREQ(L"Guest", header.GetFullName());
    EXPECT_STREQ(L"Guest user", header.GetDescription());
    EXPECT_STREQ(L"", header.GetPicture());
    // The default picture is empty, so a path is set to have text in the fourth field of the
    // compared bytes.
    header.SetPicture(L"C:\\a.ico");
    const std::string expected =
        CRecordBytes().US(1).Str(L"Guest").Str(L"Guest").Str(L"Guest user").Str(L"C:\\a.ico");
    EXPECT_EQ(Hex(expected), Hex(Write(header)));
}

TEST(HeaderDoc, ReadsItsRecordAndRefusesVersionZero)
{
    CHeaderDoc header;
    ASSERT_EQ(1, Read(header, TKTest::AnnHeader()));
    EXPECT_STREQ(L"Ann", header.GetNick());
    EXPECT_STREQ(L"Ann Lee", header.GetFullName());
    EXPECT_STREQ(L"Types daily", header.GetDescription());
    EXPECT_STREQ(L"C:\\ann.ico", header.GetPicture());

    // Made only after the good read and before the refused one, so the single box expected below
    // belongs to the refusal.
    CMsgBoxRecorder boxes;
    CHeaderDoc refused;
    // A nick follows the version, so finding "Guest" afterwards shows that no field was taken once
    // version 0 was seen.
    std::istringstream in(CRecordBytes().US(0).Str(L"Bob").Get());
    EXPECT_EQ(0, refused.Serialize(in));
    EXPECT_TRUE(in.fail());
    EXPECT_STREQ(L"Guest", refused.GetNick());
    ExpectOneBox(boxes, L"Wrong version file: *.usr");
}

TEST(HeaderDoc, ReportsDamagedRecordsAndKeepsItsFields)
{
    // The lambda makes a new header for each call, so no call sees fields left by an earlier one.
    // It hands the result back to the helper, and checks the nick only when the read was refused,
    // since a successful read may rightly set "Ann".
    TKTest::ExpectDamageReported(TKTest::AnnHeader(), [](std::istream& in) {
        CHeaderDoc header;
        const int result = header.Serialize(in);
        if (!result) {
            EXPECT_STREQ(L"Guest", header.GetNick());
        }
        return result;
    });
}

TEST(HeaderDoc, RefusesNicksThatCannotNameAFile)
{
    // Near misses stand beside the refused names. Device names are refused in either case, with an
    // extension ("Aux.txt") or a trailing space ("PRN "), but "CONSOLE", "COM10" and " CON" are
    // different names to Windows. COM followed by a superscript one (00B9) counts as a device
    // there too. A final dot is refused, a dot inside is not.
    const struct {
        const wchar_t* nick;
        bool accepted;
    } cases[] = {
        {L"Ann", true},
        {L"   ", true},
        {L"J. Smith", true},
        {L"Ann.sta", true},
        {L"CONSOLE", true},
        {L"COM10", true},
        {L" CON", true},
        {L"", false},
        {L"..\\Ann", false},
        {L"a/b", false},
        {L"C:x", false},
        {L"a*", false},
        {L"a?", false},
        {L"a\"b", false},
        {L"<a>", false},
        {L"a|b", false},
        {L"a\tb", false},
        {L"a\x1F", false},
        {L"Ann.", false},
        {L"..", false},
        {L"CON", false},
        {L"nul", false},
        {L"Aux.txt", false},
        {L"PRN ", false},
        {L"com1", false},
        {L"LPT9", false},
        {L"COM\x00B9", false},
        {L"CONOUT$", false},
    };
    for (const auto& c : cases) {
        // A null pointer means the nick is accepted; otherwise the result is the text of the
        // error.
        const wchar_t* error = CHeaderDoc::GetNickError(c.nick);
        EXPECT_EQ(c.accepted, error == nullptr) << "nick '" << TKTest::Narrow(c.nick) << "'";
    }
    // Both sides of the length limit: 64 characters are accepted, 65 are not.
    EXPECT_EQ(nullptr, CHeaderDoc::GetNickError(std::wstring(64, L'x').c_str()));
    EXPECT_NE(nullptr, CHeaderDoc::GetNickError(std::wstring(65, L'x').c_str()));
    EXPECT_STREQ(L"User Nick is Empty", CHeaderDoc::GetNickError(L""));
}

TEST(HeaderDoc, NamesItsThreeFilesOnlyForAGoodNick)
{
    wchar_t sta[MAX_PATH], opt[MAX_PATH], pla[MAX_PATH];
    CHeaderDoc header;
    header.SetNick(L"J.Smith");
    // The folder has no trailing backslash here and has one in the next call; both must give
    // exactly one separator before the nick.
    ASSERT_EQ(1, header.GetFileNames(L"C:\\Users\\data", sta, opt, pla));
    EXPECT_STREQ(L"C:\\Users\\data\\J.Smith.sta", sta);
    EXPECT_STREQ(L"C:\\Users\\data\\J.Smith.opt", opt);
    EXPECT_STREQ(L"C:\\Users\\data\\J.Smith.pla", pla);

    // Dots that begin a nick stay part of the file's name.
    header.SetNick(L"..x");
    ASSERT_EQ(1, header.GetFileNames(L"C:\\Users\\data\\", sta, opt, pla));
    EXPECT_STREQ(L"C:\\Users\\data\\..x.sta", sta);

    header.SetNick(L"..\\..\\Windows\\win");
    // The three buffers still hold the paths of "..x" at this point, so empty strings prove that a
    // refusal clears them. A caller that ignores the result then has no old path to open.
    EXPECT_EQ(0, header.GetFileNames(L"C:\\Users\\data", sta, opt, pla));
    EXPECT_STREQ(L"", sta);
    EXPECT_STREQ(L"", opt);
    EXPECT_STREQ(L"", pla);

    header.SetNick(L"Ann");
    // With a good nick the folder alone decides: an empty or relative one is refused, because the
    // files would then depend on the current directory.
    for (const wchar_t* folder : {L"", L"data", L"..\\data"}) {
        EXPECT_EQ(0, header.GetFileNames(folder, sta, opt, pla)) << TKTest::Narrow(folder);
        EXPECT_STREQ(L"", sta);
    }
    // With MAX_PATH at 260 the folder has 3 + 252 = 255 characters. "\Ann.sta" adds 8, which makes
    // 263 and no longer fits the buffer, so the call must fail and not cut the path short.
    const std::wstring deep = L"C:\\" + std::wstring(MAX_PATH - 8, L'd');
    EXPECT_EQ(0, header.GetFileNames(deep.c_str(), sta, opt, pla));
    EXPECT_STREQ(L"", sta);
}

TEST(Options, HasTheDefaultsOfANewUserAndWritesVersionNine)
{
    // The simulator has to exist before the options are made, because their defaults take the KLID
    // and the layout list from the installed layouts. The first one given here becomes the KLID.
    TKTest::CLayoutSimulator layouts({L"00000407", L"00000409"});
    COptions options;
    EXPECT_STREQ(L"Default", options.m_Skin.GetW());
    EXPECT_STREQ(L"Type #1", options.m_Keyboard.GetW());
    EXPECT_STREQ(L"English", options.m_Language.GetW());
    EXPECT_STREQ(L"Courier New", options.m_Font.GetW());
    EXPECT_STREQ(L"00000407", options.m_KLID.GetW());
    ASSERT_EQ(2, options.m_Layouts.GetCount());
    const std::string expected = TKTest::DefaultOptionsV9(L"00000407", {L"00000407", L"00000409"});
    EXPECT_EQ(Hex(expected), Hex(Write(options)));

    // Reset brings back every default.
    options.m_Skin = L"Blue";
    // The changes cover a text, a flag, a colour and an entry inside the layout list, so Reset has
    // to rebuild the nested list as well as the plain fields. The default of this flag is 0.
    options.m_nSpeedWPM = 1;
    options.m_nColour4 = 0x123456;
    options.m_Layouts.Get(0)->SetEnable(0);
    options.Reset();
    EXPECT_EQ(Hex(expected), Hex(Write(options)));
}

TEST(Options, ReadsVersionNine)
{
    TKTest::CLayoutSimulator layouts({L"00000407", L"00000409"});
    COptions options;
    // Apart from 00000409, which stays enabled, the values differ from the defaults, so a field
    // that was skipped would show. The layout list is 1, the count 2, then for each layout 1, its
    // KLID and its enabled flag. Each colour has three different bytes, which also reveals a wrong
    // byte order.
    const std::string record = CRecordBytes()
                                   .US(9).Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                   .US(0).US(3).US(0).Str(L"t1").US(0).Str(L"t2").US(1).US(0)
                                   .Str(L"Lucida Console").Str(L"00000409")
                                   .US(1).US(2).US(1).Str(L"00000407").US(0)
                                   .US(1).Str(L"00000409").US(1)
                                   .US(1).US(1).US(0).UL(0x010203).UL(0x040506).US(1)
                                   .UL(0x070809).UL(0x0A0B0C);
    ASSERT_EQ(1, Read(options, record));
    EXPECT_STREQ(L"Deutsch", options.m_Language.GetW());
    EXPECT_STREQ(L"Blue", options.m_Skin.GetW());
    EXPECT_STREQ(L"Type #2", options.m_Keyboard.GetW());
    EXPECT_EQ(0, options.m_nAnimation);
    EXPECT_EQ(3, options.m_nColourSchema);
    EXPECT_EQ(0, options.m_nInterfaceSound);
    EXPECT_STREQ(L"t1", options.m_Text1.GetW());
    EXPECT_EQ(0, options.m_nLessonSound);
    EXPECT_STREQ(L"t2", options.m_Text2.GetW());
    EXPECT_EQ(1, options.m_nSpeedWPM);
    EXPECT_EQ(0, options.m_nSpeedCPM);
    EXPECT_STREQ(L"Lucida Console", options.m_Font.GetW());
    EXPECT_STREQ(L"00000409", options.m_KLID.GetW());
    EXPECT_EQ(0, options.m_Layouts.IsEnable(L"00000407"));
    EXPECT_EQ(1, options.m_Layouts.IsEnable(L"00000409"));
    EXPECT_EQ(1, options.m_nTypeView);
    EXPECT_EQ(1, options.m_nContrast);
    EXPECT_EQ(0, options.m_nShowHands);
    EXPECT_EQ(0x010203u, options.m_nColour1);
    EXPECT_EQ(0x040506u, options.m_nColour2);
    EXPECT_EQ(1, options.m_nTypeLetterZone);
    EXPECT_EQ(0x070809u, options.m_nColour3);
    EXPECT_EQ(0x0A0B0Cu, options.m_nColour4);
    // Writing the options back must give the same bytes, which ties the order of writing to the
    // order of reading.
    EXPECT_EQ(Hex(record), Hex(Write(options)));
}

TEST(Options, OlderVersionsLeaveTheLaterFieldsAsTheyWere)
{
    TKTest::CLayoutSimulator layouts({L"00000407"});
    // Fields 2-12 of every version: language, skin, keyboard, flags, texts.
    const std::string common = CRecordBytes()
                                   .Str(L"Deutsch").Str(L"Blue").Str(L"Type #2")
                                   .US(0).US(1).US(0).Str(L"").US(0).Str(L"").US(1).US(0);
    const std::string font = CRecordBytes().Str(L"Lucida Console");
    const std::string klid = CRecordBytes().Str(L"0000040C");
    const std::string list = CRecordBytes().US(1).US(1).US(1).Str(L"00000407").US(0);
    // Version 2 adds the font, version 3 the KLID and version 4 the layout list; the later pieces
    // are appended one version at a time. The list switches 00000407 off, so `enabled` turns from
    // 1 to 0 at version 4.
    const std::string upTo4 = font + klid + list;
    const std::string view = CRecordBytes().US(3).US(0);              // version 5
    const std::string hands = CRecordBytes().US(1);                   // version 6
    const std::string colours = CRecordBytes().UL(0x11).UL(0x22);     // version 7
    const std::string zone = CRecordBytes().US(2);                    // version 8
    // Fields of versions 5 to 9 start away from their defaults and from the
    // record's values.
    const struct {
        int typeView, contrast, showHands;
        unsigned colour1;
        int zone;
        unsigned colour4;
    } preset = {7, 1, 0, 1, 1, 4};
    // A column shows the record's value from the version that brought the field, and the starting
    // value before that. Version 5, for example, reads 3 and 0 for the type view and contrast,
    // while the hands stay 0 and the first colour stays 1. No row reaches version 9, so the fourth
    // colour needs no column.
    const struct {
        unsigned version;
        std::string rest;
        const wchar_t* font;
        const wchar_t* klid;
        int enabled; // of 00000407
        int typeView, contrast, showHands;
        unsigned colour1;
        int zone;
    } cases[] = {
        {1, "", L"Mono", L"00000000", 1, 7, 1, 0, 1, 1},
        {2, font, L"Lucida Console", L"00000000", 1, 7, 1, 0, 1, 1},
        {3, font + klid, L"Lucida Console", L"0000040C", 1, 7, 1, 0, 1, 1},
        {4, upTo4, L"Lucida Console", L"0000040C", 0, 7, 1, 0, 1, 1},
        {5, upTo4 + view, L"Lucida Console", L"0000040C", 0, 3, 0, 0, 1, 1},
        {6, upTo4 + view + hands, L"Lucida Console", L"0000040C", 0, 3, 0, 1, 1, 1},
        {7, upTo4 + view + hands + colours, L"Lucida Console", L"0000040C", 0, 3, 0, 1, 0x11, 1},
        {8, upTo4 + view + hands + colours + zone, L"Lucida Console", L"0000040C", 0, 3, 0, 1,
         0x11, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        COptions options;
        // Neither text is a default or occurs in the records, so versions 1 and 2 show whether the
        // missing font or KLID was really left alone. The layout list is not preset: a new object
        // already has 00000407 enabled.
        options.m_Font = L"Mono";
        options.m_KLID = L"00000000";
        options.m_nTypeView = preset.typeView;
        options.m_nContrast = preset.contrast;
        options.m_nShowHands = preset.showHands;
        options.m_nColour1 = preset.colour1;
        options.m_nTypeLetterZone = preset.zone;
        options.m_nColour4 = preset.colour4;
        const std::string record = CRecordBytes().US(c.version).Raw(common).Raw(c.rest);
        ASSERT_EQ(1, Read(options, record));
        EXPECT_STREQ(L"Deutsch", options.m_Language.GetW());
        EXPECT_EQ(1, options.m_nSpeedWPM);
        EXPECT_STREQ(c.font, options.m_Font.GetW());
        EXPECT_STREQ(c.klid, options.m_KLID.GetW());
        EXPECT_EQ(c.enabled, options.m_Layouts.IsEnable(L"00000407"));
        EXPECT_EQ(c.typeView, options.m_nTypeView);
        EXPECT_EQ(c.contrast, options.m_nContrast);
        EXPECT_EQ(c.showHands, options.m_nShowHands);
        EXPECT_EQ(c.colour1, options.m_nColour1);
        EXPECT_EQ(c.zone, options.m_nTypeLetterZone);
        EXPECT_EQ(preset.colour4, options.m_nColour4);
        // Nothing is left unread: the record ends where its version ends.
        std::istringstream in(record + "X");
        COptions again;
        ASSERT_EQ(1, again.Serialize(in));
        // This fails both when the reader stops short and when it takes a field that its version
        // does not have.
        EXPECT_EQ('X', in.get());
    }
}

// Version 3 is used because its record ends with the KLID, so the text under test is the last
// field and no layout list follows.
TEST(Options, EmptyOrOddKlidReadsAsTheActiveLayoutsAndVersionZeroIsRefused)
{
    TKTest::CLayoutSimulator layouts({L"0000040A"});
    COptions options;
    // The new options already have 0000040A from the simulator. Another valid KLID is set first,
    // so that the check below proves the empty text was replaced during the read.
    options.m_KLID = L"00000407";
    const std::string record = CRecordBytes()
                                   .US(3).Str(L"English").Str(L"Default").Str(L"Type #1")
                                   .US(1).US(0).US(1).Str(L"").US(1).Str(L"").US(0).US(1)
                                   .Str(L"Courier New").Str(L"");
    ASSERT_EQ(1, Read(options, record));
    EXPECT_STREQ(L"0000040A", options.m_KLID.GetW());

    // A KLID names a lesson folder, so a stored text that is none is not kept.
    for (const wchar_t* stored : {L"..\\..\\Windows", L"0000040", L"000004070", L"0000040G"}) {
        const std::string odd = CRecordBytes()
                                    .US(3).Str(L"English").Str(L"Default").Str(L"Type #1")
                                    .US(1).US(0).US(1).Str(L"").US(1).Str(L"").US(0).US(1)
                                    .Str(L"Courier New").Str(stored).Get();
        ASSERT_EQ(1, Read(options, odd));
        EXPECT_STREQ(L"0000040A", options.m_KLID.GetW());
    }

    CMsgBoxRecorder boxes;
    // The skin is changed after the last good read, so it would also show a reset to the defaults.
    // The language is still "English" from that read, while the refused record offers "Deutsch".
    options.m_Skin = L"Blue";
    std::istringstream in(CRecordBytes().US(0).Str(L"Deutsch").Get());
    EXPECT_EQ(0, options.Serialize(in));
    EXPECT_TRUE(in.fail());
    EXPECT_STREQ(L"Blue", options.m_Skin.GetW());
    EXPECT_STREQ(L"English", options.m_Language.GetW());
    ExpectOneBox(boxes, L"Wrong version file: *.opt");
}

TEST(Options, ReportsDamagedRecordsAndThenChangesNothing)
{
    TKTest::CLayoutSimulator layouts({L"00000407"});
    COptions written;
    // The record says "Blue" and new options say "Default", so a damaged record that was stored in
    // part would be noticed by its skin.
    written.m_Skin = L"Blue";
    TKTest::ExpectDamageReported(Write(written), [](std::istream& in) {
        COptions options;
        const int result = options.Serialize(in);
        if (!result) {
            EXPECT_STREQ(L"Default", options.m_Skin.GetW());
        }
        return result;
    });
}

// The values within each group differ, so two fields swapped in the record would change the bytes.
// The order is position, client size, keyboard flag, splitters, the three dialog rectangles, then
// the panel, tab and graph numbers.
TEST(WinPos, HasItsDefaultsAndWritesVersionSix)
{
    CWinPos pos;
    EXPECT_EQ(Hex(TKTest::DefaultWinPosV6()), Hex(Write(pos)));
    pos.m_Position = TK::CPoint(10, 20);
    pos.m_ClientSize = TK::CSize(800, 600);
    pos.m_nShowKeyboard = 1;
    pos.m_nSplitter1 = 11;
    pos.m_nSplitter2 = 12;
    pos.m_AboutDlg = TK::CRect(1, 2, 3, 4);
    pos.m_OptionsDlg = TK::CRect(5, 6, 7, 8);
    pos.m_ResultsDlg = TK::CRect(9, 10, 11, 12);
    pos.m_nGraphPanel = 1;
    pos.m_nScoreTab = 2;
    pos.m_nTreeTab = 3;
    pos.m_nEditorTab = 4;
    pos.m_nGraph = 5;
    const std::string expected = CRecordBytes()
                                     .US(6).US(10).US(20).US(800).US(600).US(1).US(11).US(12)
                                     .US(1).US(2).US(3).US(4).US(5).US(6).US(7).US(8)
                                     .US(9).US(10).US(11).US(12)
                                     .US(1).US(2).US(3).US(4).US(5);
    EXPECT_EQ(Hex(expected), Hex(Write(pos)));
    // Reading into a second object and writing that one again checks the fields together, without
    // naming each of them.
    CWinPos back;
    ASSERT_EQ(1, Read(back, expected));
    EXPECT_EQ(Hex(expected), Hex(Write(back)));
}

TEST(WinPos, OlderVersionsLeaveTheLaterFieldsAsTheyWere)
{
    // These seven numbers stand in the record of every version; the cases below append only what
    // later versions added.
    const std::string first = CRecordBytes().US(10).US(20).US(800).US(600).US(1).US(11).US(12);
    const std::string rects = CRecordBytes()
                                  .US(1).US(2).US(3).US(4).US(5).US(6).US(7).US(8)
                                  .US(9).US(10).US(11).US(12);
    const std::string tabs = CRecordBytes().US(1).US(2).US(3).US(4);
    // The rectangles come with version 3, the tabs with version 5 and the graph with version 6;
    // versions 2 and 4 add no fields to the ones before them. Where a field is absent the value
    // set before the read must remain: 50 for the left edge, 9 for the editor tab and the graph.
    const struct {
        unsigned version;
        std::string rest;
        long aboutLeft;
        unsigned short editorTab;
        unsigned short graph;
    } cases[] = {
        {1, "", 50, 9, 9},
        {2, "", 50, 9, 9},
        {3, rects, 1, 9, 9},
        {4, rects, 1, 9, 9},
        {5, rects + tabs, 1, 4, 9},
        {6, rects + tabs + CRecordBytes().US(5).Get(), 1, 4, 5},
    };
    for (const auto& c : cases) {
        CWinPos pos;
        pos.m_AboutDlg = TK::CRect(50, 50, 60, 60);
        pos.m_nEditorTab = 9;
        pos.m_nGraph = 9;
        ASSERT_EQ(1, Read(pos, CRecordBytes().US(c.version).Raw(first).Raw(c.rest)))
            << "version " << c.version;
        EXPECT_EQ(10, pos.m_Position.x) << "version " << c.version;
        EXPECT_EQ(600, pos.m_ClientSize.cy) << "version " << c.version;
        EXPECT_EQ(1, pos.m_nShowKeyboard) << "version " << c.version;
        EXPECT_EQ(12, pos.m_nSplitter2) << "version " << c.version;
        EXPECT_EQ(c.aboutLeft, pos.m_AboutDlg.left) << "version " << c.version;
        EXPECT_EQ(c.editorTab, pos.m_nEditorTab) << "version " << c.version;
        EXPECT_EQ(c.graph, pos.m_nGraph) << "version " << c.version;
    }
}

TEST(WinPos, VersionZeroIsRefusedAndDamageChangesNothing)
{
    CMsgBoxRecorder boxes;
    CWinPos pos;
    // The default is 450, so 77 is lost if the refused read stores a value or resets the object.
    pos.m_nSplitter1 = 77;
    std::istringstream in(CRecordBytes().US(0).US(10).Get());
    EXPECT_EQ(0, pos.Serialize(in));
    EXPECT_TRUE(in.fail()) << "so that the file's reading stops";
    EXPECT_EQ(77, pos.m_nSplitter1);
    ExpectOneBox(boxes, L"Wrong version file: winpos");

    TKTest::ExpectDamageReported(TKTest::DefaultWinPosV6(), [](std::istream& in) {
        CWinPos read;
        // The fixture holds 450 for this field. Since 77 is neither that nor zero, a partial read
        // cannot pass for an untouched object.
        read.m_nSplitter1 = 77;
        const int result = read.Serialize(in);
        if (!result) {
            EXPECT_EQ(77, read.m_nSplitter1);
        }
        return result;
    });
}

// A new object has zero rectangles, so the first GetRect returns the default and also stores it in
// the member, from where it would be written with the record. After SetRect the stored rectangle
// wins over the default.
TEST(WinPos, GivesADialogItsStoredRectangleOrTheDefault)
{
    CWinPos pos;
    const TK::CRect def(10, 10, 200, 100);
    EXPECT_EQ(def, pos.GetRect(CWinPos::DLG_OPTIONS, def));
    EXPECT_EQ(def, pos.m_OptionsDlg);
    pos.SetRect(CWinPos::DLG_OPTIONS, TK::CRect(30, 40, 300, 400));
    EXPECT_EQ(TK::CRect(30, 40, 300, 400), pos.GetRect(CWinPos::DLG_OPTIONS, def));
    // A zero left or right edge counts as never placed.
    pos.SetRect(CWinPos::DLG_ABOUT, TK::CRect(0, 40, 300, 400));
    EXPECT_EQ(def, pos.GetRect(CWinPos::DLG_ABOUT, def));
    // The left edge is 5 here, so only the zero on the right can make GetRect fall back to the
    // default; the case before tests the left edge in the same way.
    pos.SetRect(CWinPos::DLG_RESULTS, TK::CRect(5, 40, 0, 400));
    EXPECT_EQ(def, pos.GetRect(CWinPos::DLG_RESULTS, def));
}
