/*
 * Checks how the layout list joins the keyboard layouts installed in Windows with the on and off
 * flags stored in a user's record. Each test sets up a simulator before it creates a list, because
 * the constructor already looks up the installed layouts. Reading a record merges its flags into
 * that list, Init looks the layouts up again and keeps the flags, and writing puts out installed
 * layouts only. The active layout is shared state: Init switches it while it works and has to put
 * it back.
 */
#include "tests/support/Bytes.h"
#include "tests/support/LayoutKey.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/tktutor/RecordChecks.h"

#include "tktutor/model/ListLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

// A KLID is a text of eight hexadecimal digits, which is also the form stored in the record.
const wchar_t US[] = L"00000409";
const wchar_t GERMAN[] = L"00000407";
const wchar_t FRENCH[] = L"0000040C";

int Read(TK::CListLayout& list, const std::string& bytes)
{
    std::istringstream in(bytes);
    return list.Serialize(in);
}

std::string Write(const TK::CListLayout& list)
{
    std::ostringstream out;
    list.Serialize(out);
    return out.str();
}

} // namespace

TEST(ListLayout, ListsTheInstalledLayoutsWithTheirNames)
{
    TKTest::CLayoutSimulator sim({US, GERMAN});
    TK::CListLayout list;
    ASSERT_EQ(2, list.GetCount());
    EXPECT_STREQ(US, list.Get(0)->GetKLID());
    EXPECT_STREQ(L"US", list.Get(0)->GetName());
    EXPECT_STREQ(GERMAN, list.Get(1)->GetKLID());
    EXPECT_STREQ(L"German", list.Get(1)->GetName());
    EXPECT_EQ(2, list.GetSizeInstall());
    EXPECT_EQ(1, list.IsEnable(US));
    EXPECT_EQ(1, list.IsEnable(GERMAN));
    EXPECT_EQ(0, list.IsEnable(FRENCH));
    EXPECT_EQ(-1, list.GetLastEnable());
    EXPECT_EQ(nullptr, list.Get(2));
    EXPECT_EQ(US, sim.Active());

    // GetLastEnable gives an index only while exactly one entry is on. With both on it was -1,
    // with German alone it is 1, and with none it is -1 again.
    list.Get(0)->SetEnable(0);
    EXPECT_EQ(1, list.GetLastEnable());
    list.Get(1)->SetEnable(0);
    EXPECT_EQ(-1, list.GetLastEnable());

    // Copies carry every entry.
    TK::CListLayout copy(list);
    EXPECT_EQ(2, copy.GetCount());
    EXPECT_EQ(0, copy.IsEnable(GERMAN));
}

TEST(ListLayout, RecordMergesStoredFlagsAndWritesInstalledLayouts)
{
    TKTest::CLayoutSimulator sim({US, GERMAN});
    TK::CListLayout list;
    // The record holds a version and a count, then a version, a KLID and a flag for each layout.
    // US is missing from it on purpose.
    const std::string stored = CRecordBytes()
                                   .US(1).US(2)
                                   .US(1).Str(GERMAN).US(0)
                                   .US(1).Str(FRENCH).US(1);
    ASSERT_EQ(1, Read(list, stored));
    ASSERT_EQ(3, list.GetCount());
    // A layout the record does not mention keeps the flag it had.
    EXPECT_EQ(1, list.IsEnable(US));
    EXPECT_EQ(0, list.IsEnable(GERMAN));
    EXPECT_EQ(1, list.IsEnable(FRENCH)); // kept, not installed
    EXPECT_FALSE(list.Get(2)->IsInstall());
    EXPECT_EQ(2, list.GetSizeInstall());
    // US and French are both on, and French counts although it is not installed, so no single last
    // layout is left.
    EXPECT_EQ(-1, list.GetLastEnable());

    // Only installed layouts are written.
    const std::string expected = CRecordBytes()
                                     .US(1).US(2)
                                     .US(1).Str(US).US(1)
                                     .US(1).Str(GERMAN).US(0);
    EXPECT_EQ(Hex(expected), Hex(Write(list)));

    // Once French is installed, its stored flag is there.
    sim.Install(FRENCH);
    // Looking up again marks the French entry as installed instead of adding a second one, and
    // leaves the German flag off.
    EXPECT_EQ(1, list.Init());
    EXPECT_TRUE(list.Get(2)->IsInstall());
    EXPECT_EQ(3, list.GetSizeInstall());
    EXPECT_EQ(0, list.IsEnable(GERMAN));

    // A list of version 0 is accepted as having no entries. The count of 9 after it is not
    // followed, and the list stays as it was.
    ASSERT_EQ(1, Read(list, CRecordBytes().US(0).US(9)));
    EXPECT_EQ(3, list.GetCount());
}

TEST(ListLayout, LayoutOfVersionZeroEndsTheListWithOneMessage)
{
    TKTest::CLayoutSimulator sim({US});
    TKTest::CMsgBoxRecorder boxes;
    TK::CListLayout list;
    // Three of the four entries have version 0. The first must end the reading, or there would be
    // more boxes and the last entry would switch US off.
    const std::string stored = CRecordBytes()
                                   .US(1).US(4)
                                   .US(0)
                                   .US(0)
                                   .US(0)
                                   .US(1).Str(US).US(0);
    EXPECT_EQ(0, Read(list, stored));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(1, list.IsEnable(US)) << "nothing after it is merged";
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.usr", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
}

// Init switches layouts to read their KLIDs and switches back, whatever
// happens on the way.
TEST(ListLayout, InitRestoresTheActiveLayout)
{
    TKTest::CLayoutSimulator sim({US, GERMAN, FRENCH});
    sim.Activate(GERMAN);
    TK::CListLayout list;
    EXPECT_EQ(3, list.GetSizeInstall());
    EXPECT_EQ(GERMAN, sim.Active());

    // Layouts that cannot be activated, or whose KLID cannot be read, are
    // left out.
    sim.FailActivate(US);
    // Both layouts stay in the list and only lose their installed mark, so their flags are not
    // forgotten. Init still returns 1, as leaving out a layout is no failure.
    sim.FailName(FRENCH);
    EXPECT_EQ(1, list.Init());
    ASSERT_EQ(3, list.GetCount());
    EXPECT_FALSE(list.Get(0)->IsInstall());
    EXPECT_TRUE(list.Get(1)->IsInstall());
    EXPECT_FALSE(list.Get(2)->IsInstall());
    EXPECT_EQ(GERMAN, sim.Active());
}

TEST(ListLayout, InitRestoresTheActiveLayoutWhenANameFails)
{
    // A layout whose name in the registry is no text.
    TKTest::CTestLayoutKey key;
    if (!key.IsOpen())
        GTEST_SKIP() << "no write access to HKEY_LOCAL_MACHINE";
    // A number in place of the name makes the lookup fail, not just skip the layout, so Init
    // returns 0.
    key.SetNumber(7);
    TKTest::CLayoutSimulator sim({US, GERMAN});
    sim.Install(key.Klid(), FRENCH);
    // French comes after the failing layout, so Init does not get to it. US and German come before
    // it and make up the count of 2.
    sim.Install(FRENCH);
    sim.Activate(GERMAN);
    TK::CListLayout list;
    EXPECT_EQ(0, list.Init());
    EXPECT_EQ(GERMAN, sim.Active());
    // The layouts before the failure are named, the later ones are not.
    EXPECT_EQ(2, list.GetSizeInstall());
    EXPECT_EQ(0, list.IsEnable(FRENCH));

    key.SetText(L"Test layout");
    EXPECT_EQ(1, list.Init());
    EXPECT_EQ(4, list.GetSizeInstall());
    EXPECT_EQ(GERMAN, sim.Active());
}

TEST(ListLayout, DamagedRecordsAreReported)
{
    TKTest::CLayoutSimulator sim({US});
    const std::string good = CRecordBytes()
                                 .US(1).US(2)
                                 .US(1).Str(GERMAN).US(0)
                                 .US(1).Str(FRENCH).US(1);
    // The reader gets a new list for each damaged form, so one reading cannot influence the next.
    TKTest::ExpectDamageReported(good, [](std::istream& in) {
        TK::CListLayout list;
        return list.Serialize(in);
    });
    TK::CListLayout list;
    // The count claims 65535 layouts and one follows. That one would switch US off, but US stays
    // on, so a reading that fails merges nothing, not even the entries it could read.
    EXPECT_EQ(0, Read(list, CRecordBytes().US(1).US(0xFFFF).US(1).Str(US).US(0)));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(1, list.IsEnable(US));
}
