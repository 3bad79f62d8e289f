// Skin files byte for byte in both directions, against fixtures built from
// the record tables, and what a skinned window keeps of a file.
#include "tests/support/Bytes.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TK::CRect;
using TK::CSkin;
using TK::CSkinWnd;
using TKTest::Bytes;
using TKTest::Hex;

namespace {

// Version 1, name "Blue", two elements.
std::string Header(int count)
{
    // The count fills only the low byte of its 16-bit field, so it must stay below 256. The name
    // carries its length in characters, here 4, and has no terminating zero.
    return Bytes({0x01, 0x00, 0x04, 0x00, 'B', 0, 'l', 0, 'u', 0, 'e', 0, count, 0x00});
}

// Element 0: plain, stretched both ways, drags the window; no margins.
std::string Background(int version = 1)
{
    // Each record is 24 bytes, low byte first. Record() patches this one by offset: the identifier
    // lies at bytes 2 and 3, the style at bytes 20 to 23.
    return Bytes({version, 0x00, 0x00, 0x00,                         // version, identifier 0
                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,     // x, y, width, height
                  0x00, 0x00, 0x00, 0x00, 0x63, 0x00, 0x63, 0x00,     // limits 0, 0, 99, 99
                  0x33, 0x01, 0x00, 0x01});                           // style 0x01000133
}

// Element 120: a picture anchored right, sized from its bitmap.
std::string Picture()
{
    // The limits differ from the background's, so a field read from the wrong place or a default
    // left standing shows up.
    return Bytes({0x01, 0x00, 0x78, 0x00,                             // version 1, identifier 120
                  0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0xFF, 0xFF,     // 10, 20, 30, 65535
                  0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00,     // limits 5, 6, 7, 8
                  0x12, 0x20, 0x00, 0x02});                           // style 0x02002012
}

// A record of that identifier and class, in all else the background's.
std::string Record(int id, DWORD elementClass)
{
    std::string record = Background();
    record[2] = static_cast<char>(id & 0xFF);
    record[3] = static_cast<char>(id >> 8);
    // The class is the top byte of the style, stored last. For 0x0B000000 the byte 0x01 becomes
    // 0x0B and the style reads 0x0B000133.
    record[23] = static_cast<char>(elementClass >> 24);
    return record;
}

class SkinFile : public testing::Test {
protected:
    // Every call writes to the same name, so a test holds one input file at a time.
    std::wstring Write(const std::string& bytes)
    {
        const std::wstring path = m_Folder.File(L"Blue.skn");
        EXPECT_TRUE(TKTest::WriteFileBytes(path, bytes));
        return path;
    }

    TKTest::CTempDir m_Folder;
    // Registered before each test body and undone after it, so picture and button records make
    // CTestPicture objects here.
    TKTest::CTestPictureClasses m_Pictures;
};

} // namespace

TEST_F(SkinFile, ReadsEveryFieldAndWritesTheSameBytes)
{
    const std::string file = Header(2) + Background() + Picture();
    CSkinWnd wnd;
    ASSERT_EQ(1, wnd.Load(Write(file).c_str(), 0));
    EXPECT_STREQ(L"Blue", wnd.GetName());
    ASSERT_EQ(2u, wnd.Size());
    const CSkin* background = wnd.GetSkin(0);
    EXPECT_EQ(0, background->GetID());
    EXPECT_EQ(CRect(0, 0, 0, 0), background->DestRect());
    // The all-ones mask asks for the whole style, so no bit can be lost unnoticed.
    EXPECT_EQ(0x01000133u, background->GetStyle(0xFFFFFFFF));
    CSkin* picture = wnd.GetSkin(1);
    ASSERT_NE(nullptr, picture);
    EXPECT_NE(nullptr, dynamic_cast<TKTest::CTestPicture*>(picture)) << "made by its class";
    EXPECT_EQ(120, picture->GetID());
    // The stored 0xFFFF comes back as 65535, not as -1: fields are widened without sign.
    EXPECT_EQ(CRect(10, 20, 30, 65535), picture->DestRect());
    EXPECT_EQ(CRect(5, 6, 7, 8), picture->MinMaxRect());
    EXPECT_EQ(0x02002012u, picture->GetStyle(0xFFFFFFFF));

    const std::wstring copy = m_Folder.File(L"Copy.skn");
    ASSERT_EQ(1, wnd.Save(copy.c_str()));
    EXPECT_EQ(Hex(file), Hex(TKTest::ReadFileBytes(copy)));
}

TEST_F(SkinFile, WritesTheElementsItWasGiven)
{
    CSkinWnd wnd;
    wnd.SetName(L"Blue");
    // Without limits the element must be written with 0, 0, 99, 99, as the comparison with
    // Background() below requires.
    ASSERT_NE(nullptr, wnd.AddSkin(L"0", CRect(0, 0, 0, 0), 0x01000133, nullptr));
    CRect limits(5, 6, 7, 8);
    // Fields are 16 bits: -1 is written as 65535.
    ASSERT_NE(nullptr, wnd.AddSkin(L"120", CRect(10, 20, 30, -1), 0x02002012, &limits));
    // A refused element must leave the list as it was: the header compared below still counts two.
    EXPECT_EQ(nullptr, wnd.AddSkin(L"5", CRect(), 0x05000000, nullptr)) << "no such class";
    std::ostringstream out;
    wnd.Serialize(out);
    EXPECT_EQ(Hex(Header(2) + Background() + Picture()), Hex(out.str()));

    std::ostringstream element;
    // An element writes just its own 24-byte record, without the file header.
    wnd.GetSkin(1)->Serialize(element);
    EXPECT_EQ(Hex(Picture()), Hex(element.str()));
}

TEST_F(SkinFile, AnotherFileVersionIsRefused)
{
    std::string file = Header(2) + Background() + Picture();
    // Only the low byte of the file version changes. The records stay valid, so the refusal can
    // come from nothing else.
    file[0] = 2;
    TKTest::CMsgBoxRecorder boxes;
    CSkinWnd wnd;
    EXPECT_EQ(0, wnd.Load(Write(file).c_str(), 0));
    EXPECT_EQ(0u, wnd.Size());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.skn", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
    EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
}

TEST_F(SkinFile, ElementRecordOfVersionZeroEndsTheFileWithOneMessage)
{
    // Any later version reads like 1; the first record of version 0 ends
    // the reading, however many follow.
    const std::string file =
        Header(5) + Background(3) + Background(0) + Picture() + Background(0) + Background(0);
    // In place before Load, so that the message box of the failed load is recorded.
    TKTest::CMsgBoxRecorder boxes;
    CSkinWnd wnd;
    EXPECT_EQ(0, wnd.Load(Write(file).c_str(), 0));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.skn", boxes.Calls()[0].text);
    ASSERT_EQ(1u, wnd.Size()) << "the records before it stay";
    EXPECT_EQ(0x01000133u, wnd.GetSkin(0)->GetStyle(0xFFFFFFFF));
}

TEST_F(SkinFile, RecordsOfClassesNobodyMakesAreSkipped)
{
    // Classes 5 and 12 have no creator, 1 and 11 have one. Skipping is no error: Load still
    // returns 1, and identifiers 2 and 4 close up to indexes 0 and 1.
    const std::string file = Header(4) + Record(1, 0x05000000) + Record(2, 0x01000000) +
                             Record(3, 0x0C000000) + Record(4, 0x0B000000);
    CSkinWnd wnd;
    ASSERT_EQ(1, wnd.Load(Write(file).c_str(), 0));
    ASSERT_EQ(2u, wnd.Size());
    EXPECT_EQ(2, wnd.GetSkin(0)->GetID());
    EXPECT_EQ(4, wnd.GetSkin(1)->GetID()) << "the OpenGL view";
}

TEST_F(SkinFile, PreviewKeepsOnlyPlainPictureAndButtonElements)
{
    // With creators for these two classes all six records can load. What the preview then drops is
    // dropped by its own filter, not for want of a creator.
    TKTest::CSkinClassScope progress(CSkin::CLASS_PROGRESS, &TK::NewSkinOf<CSkin>);
    TKTest::CSkinClassScope tree(CSkin::CLASS_TREE, &TK::NewSkinOf<CSkin>);
    const std::string file = Header(6) + Record(1, 0x07000000) + Record(2, 0x01000000) +
                             Record(3, 0x02000000) + Record(4, 0x04000000) +
                             Record(5, 0x03000000) + Record(6, 0x0B000000);
    CSkinWnd normal;
    ASSERT_EQ(1, normal.Load(Write(file).c_str(), 0));
    EXPECT_EQ(6u, normal.Size());
    EXPECT_FALSE(normal.IsPreview());

    CSkinWnd preview;
    // The same file with the flag set to 1: classes 7, 4 and 11 are left out, while 1, 2 and 3
    // stay in file order as identifiers 2, 3 and 5. Leaving records out does not make the load
    // fail.
    ASSERT_EQ(1, preview.Load(Write(file).c_str(), 1));
    EXPECT_TRUE(preview.IsPreview());
    ASSERT_EQ(3u, preview.Size());
    EXPECT_EQ(2, preview.GetSkin(0)->GetID());
    EXPECT_EQ(3, preview.GetSkin(1)->GetID());
    EXPECT_EQ(5, preview.GetSkin(2)->GetID());
}

TEST_F(SkinFile, FileThatEndsEarlyIsDamaged)
{
    // The header promises three records, but the second breaks off after 11 of its 24 bytes, in
    // the middle of the height.
    const std::string file = Header(3) + Background() + Picture().substr(0, 11);
    TKTest::CMsgBoxRecorder boxes;
    CSkinWnd wnd;
    EXPECT_EQ(0, wnd.Load(Write(file).c_str(), 0));
    EXPECT_EQ(1u, wnd.Size()) << "the complete record stays";
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.skn", boxes.Calls()[0].text);

    // An element record cut short changes nothing.
    CSkin skin;
    // Twenty bytes hold everything but the style. The identifier 120 was there to be read, yet it
    // must stay 0, so fields may be taken over only once the whole record has arrived.
    std::istringstream cut(Picture().substr(0, 20));
    EXPECT_EQ(-1, skin.Serialize(cut));
    EXPECT_EQ(0, skin.GetID());
    EXPECT_EQ(0x1111411u, skin.GetStyle(0xFFFFFFFF));
}

TEST_F(SkinFile, MissingFileAndUnwritablePath)
{
    CSkinWnd wnd;
    EXPECT_EQ(0, wnd.Load(m_Folder.File(L"None.skn").c_str(), 0)) << "no message: the caller reports";
    TKTest::CMsgBoxRecorder boxes;
    // The folder in this path does not exist, so the file cannot be created.
    EXPECT_EQ(0, wnd.Save(m_Folder.File(L"no folder\\Blue.skn").c_str()));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Can't save file: *.skn", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
}

TEST_F(SkinFile, ElementListOperations)
{
    CSkinWnd wnd;
    EXPECT_STREQ(L"New", wnd.GetName());
    CSkin* a = wnd.AddSkin(L"10", CRect(), 0x01000000, nullptr);
    CSkin* b = wnd.AddSkin(L"20", CRect(), 0x03000000, nullptr);
    // Identifiers may repeat. The list is now a, b, c, with a and c both under 10.
    CSkin* c = wnd.AddSkin(L"10", CRect(), 0x02000000, nullptr);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a, wnd.GetSkinByID(10)) << "the first with that identifier";
    EXPECT_EQ(nullptr, wnd.GetSkinByID(30));
    EXPECT_EQ(nullptr, wnd.GetSkinByID(10, 2003)) << "no child controls yet";

    EXPECT_EQ(0, wnd.GetNumPicture(nullptr));
    EXPECT_EQ(1, wnd.GetNumPicture(a));
    EXPECT_EQ(5, wnd.GetNumPicture(b));
    // This element never joins the list: the picture count depends on the element passed in, here
    // 4 for its class, against 1 for a plain one and 5 for a button.
    CSkin progress;
    progress.SetParam(nullptr, CRect(), 0x04000000, nullptr);
    EXPECT_EQ(4, wnd.GetNumPicture(&progress));

    // Index 3 is one past the end, so nothing moves.
    EXPECT_FALSE(wnd.Swap(0, 3));
    // The order becomes c, b, a. Lookup by identifier follows list order, so 10 now finds c.
    EXPECT_TRUE(wnd.Swap(0, 2));
    EXPECT_EQ(c, wnd.GetSkin(0));
    EXPECT_EQ(c, wnd.GetSkinByID(10));

    // The result is the neighbour to select next, not the element removed. From c, b, a, removing
    // index 0 leaves b, a and gives b; removing index 1 then leaves b alone and gives b again.
    EXPECT_EQ(b, wnd.DeleteSkin(0)) << "the element now at that index";
    EXPECT_EQ(b, wnd.DeleteSkin(1)) << "the new last one";
    EXPECT_EQ(nullptr, wnd.DeleteSkin(5));
    // This removes b, the last element, and null means that none is left. The call before it also
    // gave null, but for an index out of range.
    EXPECT_EQ(nullptr, wnd.DeleteSkin(0));
    EXPECT_EQ(0u, wnd.Size());
    // Taken out, not destroyed.
    delete a;
    delete b;
    delete c;
}
