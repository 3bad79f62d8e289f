/*
 * Drives the keyboard model through ".kbd" files that are built number by number, so the tests fix
 * the file format as well as the behaviour. A test writes a file to a temporary folder, loads it,
 * and then looks at the keys, at the roles found among them (Shift and home keys) and at the
 * characters taken from a simulated layout. Further tests cover record versions, editing and cut
 * files. Load returns 1 even for a file with bad contents, which shows in IsDamaged, the key count
 * or a message box instead.
 */
#include "tests/support/Bytes.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/tktutor/RecordChecks.h"

#include "tktutor/model/KeyboardModel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

// The fields stand in file order, hand before finger. AddKey takes these two the other way round.
struct KeyFields {
    unsigned scan, halfLength, halfHeight, type, hand, finger;
};

// A key record as a ".kbd" file stores it.
std::string KeyRecord(const KeyFields& k)
{
    // The leading 1 is the version of the key record, and the empty string closes it.
    return CRecordBytes()
        .US(1).US(k.scan).US(k.halfLength).US(k.halfHeight).US(k.type).US(k.hand).US(k.finger)
        .Str(L"");
}

// F (left hand, index), left Shift, a row end, J (right hand), right Shift.
const KeyFields KEYS[] = {
    {0x21, 20, 20, 0, 2, 3},
    {0x2A, 45, 20, 1, 3, 0},
    {0x00, 0, 20, 4, 0, 0},
    {0x24, 20, 20, 0, 1, 3},
    {0x36, 55, 20, 1, 4, 0},
};

std::string KeyboardFile(const wchar_t* name, const KeyFields* keys, size_t count)
{
    CRecordBytes bytes;
    // The first 1 is the version of the keyboard record and the second that of its key list. The
    // count comes after the name, directly before the keys.
    bytes.US(1).US(1).Str(name).US(static_cast<unsigned>(count));
    for (size_t i = 0; i < count; ++i)
        bytes.Raw(KeyRecord(keys[i]));
    return bytes;
}

class KeyboardFiles : public ::testing::Test {
protected:
    std::wstring Write(const std::wstring& name, const std::string& bytes)
    {
        const std::wstring path = m_Dir.File(name);
        EXPECT_TRUE(TKTest::WriteFileBytes(path, bytes));
        return path;
    }

    TKTest::CTempDir m_Dir;
    // The fixture is built anew for each test, so a layout activated in one test does not reach
    // the next. The first layout, US English, is in force until Activate is called.
    TKTest::CLayoutSimulator m_Layouts{{L"00000409", L"00000407"}};
};

// Counts the refreshes that Load asks for.
class CCountingKeyboard : public TK::CKeyboardModel {
public:
    int m_nRefreshes = 0;
    void RefreshTextKey() override
    {
        ++m_nRefreshes;
        // The base method must still run, or the keys would get no characters.
        TK::CKeyboardModel::RefreshTextKey();
    }
};

} // namespace

TEST_F(KeyboardFiles, LoadReadsKeysAndFindsTheirRoles)
{
    const std::string file = KeyboardFile(L"Type #1", KEYS, 5);
    CCountingKeyboard keyboard;
    ASSERT_EQ(1, keyboard.Load(Write(L"Type #1.kbd", file).c_str()));
    EXPECT_EQ(0, keyboard.IsDamaged());
    // One refresh for the whole file, not one per key.
    EXPECT_EQ(1, keyboard.m_nRefreshes);
    EXPECT_STREQ(L"Type #1", keyboard.GetName());
    ASSERT_EQ(5, keyboard.GetCount());
    const TK::CKey* f = keyboard.GetKey(0);
    EXPECT_EQ(0x21, f->GetCode());
    EXPECT_FLOAT_EQ(20.0f, f->GetLength());
    EXPECT_FLOAT_EQ(20.0f, f->GetHight());
    EXPECT_EQ(0ul, f->GetType());
    EXPECT_EQ(2ul, f->GetShift());
    EXPECT_EQ(3ul, f->GetNumFinger());
    for (int i = 0; i < keyboard.GetCount(); ++i)
        EXPECT_EQ(&keyboard, keyboard.GetKey(i)->GetpParent());
    EXPECT_EQ(keyboard.GetKey(1), keyboard.GetLeftShift());
    EXPECT_EQ(keyboard.GetKey(4), keyboard.GetRightShift());
    EXPECT_EQ(keyboard.GetKey(0), keyboard.GetLeftHome());
    EXPECT_EQ(keyboard.GetKey(3), keyboard.GetRightHome());
    EXPECT_EQ(nullptr, keyboard.GetCurKey());
    // An index one past the end and a negative one both give null.
    EXPECT_EQ(nullptr, keyboard.GetKey(5));
    EXPECT_EQ(nullptr, keyboard.GetKey(-1));

    // The characters come from the active layout.
    EXPECT_EQ(L'f', f->GetLower());
    EXPECT_EQ(L'F', f->GetUpper());
    EXPECT_STREQ("f", f->GetLowerCaption());
    // 1 marks a key whose two characters are the small and capital form of one letter. A pair such
    // as 2 and @ gives 0.
    EXPECT_EQ(1ul, f->GetOneKey());
    EXPECT_EQ(0, keyboard.GetKey(1)->GetLower());

    // Save writes the same bytes back.
    const std::wstring copy = m_Dir.File(L"copy.kbd");
    ASSERT_EQ(1, keyboard.Save(copy.c_str()));
    // Comparing the bytes, not a second load, also catches a field that both reading and writing
    // would skip.
    EXPECT_EQ(Hex(file), Hex(TKTest::ReadFileBytes(copy)));
    // Failing to open the file is what makes Load and Save return 0, here for a missing file and a
    // missing folder.
    EXPECT_EQ(0, keyboard.Load(m_Dir.File(L"missing.kbd").c_str()));
    EXPECT_EQ(0, keyboard.Save(m_Dir.File(L"no\\such\\folder.kbd").c_str()));
}

TEST_F(KeyboardFiles, CaptionsFollowTheLayout)
{
    const KeyFields keys[] = {
        {0x15, 20, 20, 0, 1, 4}, // y in US English, z in German
        {0x1A, 20, 20, 0, 1, 0}, // [ and u umlaut
        {0x29, 20, 20, 0, 2, 0}, // ` and the dead circumflex
        {0x1C, 30, 20, 0, 1, 0}, // Enter keeps no characters
        {0x03, 20, 20, 0, 2, 1}, // 2 and @ or "
    };
    const std::wstring path = Write(L"captions.kbd", KeyboardFile(L"c", keys, 5));
    TK::CKeyboardModel keyboard;
    ASSERT_EQ(1, keyboard.Load(path.c_str()));
    // The index is the key's place in the list above. The same five keys are checked under both
    // layouts, without loading the file again.
    const struct {
        int index;
        wchar_t lower, upper;
        unsigned long oneKey;
    } us[] = {{0, L'y', L'Y', 1}, {1, L'[', L'{', 0}, {2, L'`', L'~', 0}, {3, 0, 0, 0},
              {4, L'2', L'@', 0}},
      german[] = {{0, L'z', L'Z', 1}, {1, 0xFC, 0xDC, 1}, {2, L'^', 0xB0, 0}, {3, 0, 0, 0},
                  {4, L'2', L'"', 0}};
    for (const auto& c : us) {
        EXPECT_EQ(c.lower, keyboard.GetKey(c.index)->GetLower()) << c.index;
        EXPECT_EQ(c.upper, keyboard.GetKey(c.index)->GetUpper()) << c.index;
        EXPECT_EQ(c.oneKey, keyboard.GetKey(c.index)->GetOneKey()) << c.index;
    }
    m_Layouts.Activate(L"00000407");
    // The keys hold copies of their characters, so after a layout change they are filled again by
    // this call.
    keyboard.RefreshTextKey();
    for (const auto& c : german) {
        EXPECT_EQ(c.lower, keyboard.GetKey(c.index)->GetLower()) << c.index;
        EXPECT_EQ(c.upper, keyboard.GetKey(c.index)->GetUpper()) << c.index;
        EXPECT_EQ(c.oneKey, keyboard.GetKey(c.index)->GetOneKey()) << c.index;
    }
    // Captions are single-byte strings: 0xFC is u umlaut and 0xB0 the degree sign in Windows-1252.
    EXPECT_STREQ("\xFC", keyboard.GetKey(1)->GetLowerCaption());
    EXPECT_STREQ("\xB0", keyboard.GetKey(2)->GetUpperCaption());
    // The dead key was not left pending: the next key types plainly.
    BYTE state[256] = {};
    wchar_t typed[4] = {};
    // A circumflex left pending would combine with this key into an accented e. That is also one
    // character, so the count alone would not show it and the character is checked too.
    EXPECT_EQ(1, TK::KeyboardApi().ToUnicodeEx('E', 0x12, state, typed, 4, 0, nullptr));
    EXPECT_EQ(L'e', typed[0]);
}

TEST_F(KeyboardFiles, VersionsOfTheRecords)
{
    TKTest::CMsgBoxRecorder boxes;
    TK::CKeyboardModel keyboard;
    ASSERT_EQ(1, keyboard.Load(Write(L"good.kbd", KeyboardFile(L"k", KEYS, 5)).c_str()));

    // Keyboard version 0 keeps the keys there are.
    ASSERT_EQ(1, keyboard.Load(Write(L"zero.kbd", CRecordBytes().US(0).US(1)).c_str()));
    EXPECT_EQ(5, keyboard.GetCount());
    EXPECT_EQ(keyboard.GetKey(1), keyboard.GetLeftShift());
    EXPECT_TRUE(boxes.Calls().empty());

    // A key list of another version empties the keyboard.
    std::string other = KeyboardFile(L"k", KEYS, 5);
    // Numbers are stored in 16 bits, low byte first, so byte 2 is the low byte of the second
    // number, the version of the key list.
    other[2] = 2;
    ASSERT_EQ(1, keyboard.Load(Write(L"other.kbd", other).c_str()));
    EXPECT_EQ(0, keyboard.GetCount());
    EXPECT_EQ(nullptr, keyboard.GetLeftShift());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.wrd", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);

    // The first key of version 0 ends the list, with one message however
    // many follow.
    const std::string zeroKey = CRecordBytes()
                                    .US(1).US(1).Str(L"z").US(5)
                                    .Raw(KeyRecord(KEYS[3]))
                                    .US(0).US(0).US(0)
                                    .Raw(KeyRecord(KEYS[3]));
    // The count promises 5 keys, but the second record has version 0. The first key stays, and the
    // list that fell short counts as damaged.
    ASSERT_EQ(1, keyboard.Load(Write(L"zerokey.kbd", zeroKey).c_str()));
    ASSERT_EQ(1, keyboard.GetCount());
    EXPECT_EQ(0x24, keyboard.GetKey(0)->GetCode());
    ASSERT_EQ(2u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.kbd", boxes.Calls()[1].text);
    EXPECT_EQ(L"", boxes.Calls()[1].caption);
    EXPECT_EQ(nullptr, boxes.Calls()[1].owner);
    EXPECT_EQ(1, keyboard.IsDamaged());
}

TEST_F(KeyboardFiles, RolesGoToTheLastMatchingKey)
{
    // Keys 0 and 1 both have hand 3, keys 2 and 3 are both F. Key 1 wins although its scan code is
    // not 0x2A, so the left Shift is not found by that code alone.
    const KeyFields twoLeft[] = {{0x2A, 45, 20, 1, 3, 0}, {0x56, 20, 20, 1, 3, 0},
                                 {0x21, 20, 20, 0, 2, 3}, {0x21, 20, 20, 0, 2, 3}};
    TK::CKeyboardModel keyboard;
    ASSERT_EQ(1, keyboard.Load(Write(L"two.kbd", KeyboardFile(L"t", twoLeft, 4)).c_str()));
    EXPECT_EQ(keyboard.GetKey(1), keyboard.GetLeftShift());
    EXPECT_EQ(keyboard.GetKey(3), keyboard.GetLeftHome());
    EXPECT_EQ(nullptr, keyboard.GetRightShift());
    EXPECT_EQ(nullptr, keyboard.GetRightHome());

    // A keyboard without Shift keys after one with them has none.
    const KeyFields plain[] = {{0x10, 20, 20, 0, 2, 0}};
    // The same object is loaded again on purpose: roles kept from the first file would point at
    // keys that are no longer in the list.
    ASSERT_EQ(1, keyboard.Load(Write(L"plain.kbd", KeyboardFile(L"p", plain, 1)).c_str()));
    EXPECT_EQ(nullptr, keyboard.GetLeftShift());
    EXPECT_EQ(nullptr, keyboard.GetLeftHome());
}

TEST_F(KeyboardFiles, EditingTheKeys)
{
    TK::CKeyboardModel keyboard;
    keyboard.SetName(L"Edited");
    // AddKey takes finger before hand.
    keyboard.AddKey(L"33", L"20", L"21", 0, 3, 2);
    keyboard.AddKey(L"36", L"20", L"20", 0, 3, 1);
    keyboard.AddKey(L"42", L"45", L"20", 1, 0, 3);
    ASSERT_EQ(3, keyboard.GetCount());
    EXPECT_EQ(0x21, keyboard.GetKey(0)->GetCode());
    EXPECT_FLOAT_EQ(21.0f, keyboard.GetKey(0)->GetHight());
    EXPECT_EQ(3ul, keyboard.GetKey(0)->GetNumFinger());
    EXPECT_EQ(2ul, keyboard.GetKey(0)->GetShift());
    EXPECT_EQ(&keyboard, keyboard.GetKey(0)->GetpParent());

    // After the swap the order is Shift, J, F, which is why the loaded copy has its left Shift at
    // 0 and its left home key at 2. With three keys, index 3 is refused.
    EXPECT_TRUE(keyboard.Swap(0, 2));
    EXPECT_EQ(0x2A, keyboard.GetKey(0)->GetCode());
    EXPECT_FALSE(keyboard.Swap(0, 3));

    const std::wstring path = m_Dir.File(L"edited.kbd");
    ASSERT_EQ(1, keyboard.Save(path.c_str()));
    TK::CKeyboardModel loaded;
    ASSERT_EQ(1, loaded.Load(path.c_str()));
    EXPECT_STREQ(L"Edited", loaded.GetName());
    EXPECT_EQ(loaded.GetKey(0), loaded.GetLeftShift());
    EXPECT_EQ(loaded.GetKey(2), loaded.GetLeftHome());

    // Deleting: the key now at the index, the new last key, then none; a
    // deleted key plays no role any more.
    TK::CKey* second = loaded.GetKey(1);
    TK::CKey* last = loaded.GetKey(2);
    EXPECT_EQ(second, loaded.DeleteKey(0));
    EXPECT_EQ(nullptr, loaded.GetLeftShift());
    EXPECT_EQ(last, loaded.DeleteKey(0));
    // One key is left, so index 1 is out of range. Nothing is deleted, and F keeps its role.
    EXPECT_EQ(nullptr, loaded.DeleteKey(1));
    EXPECT_EQ(last, loaded.GetLeftHome());
    EXPECT_EQ(nullptr, loaded.DeleteKey(0));
    EXPECT_EQ(nullptr, loaded.GetLeftHome());
    EXPECT_EQ(0, loaded.GetCount());
    EXPECT_EQ(nullptr, loaded.DeleteKey(0));

    keyboard.Clear();
    EXPECT_EQ(0, keyboard.GetCount());
    EXPECT_EQ(nullptr, keyboard.GetLeftHome());
}

TEST_F(KeyboardFiles, DamagedFilesAreReported)
{
    const std::string good = KeyboardFile(L"Type #1", KEYS, 5);
    TKTest::ExpectDamageReported(good, [](std::istream& in) {
        // A new model for each call, so that keys read from one damaged input cannot affect the
        // next.
        TK::CKeyboardModel keyboard;
        return keyboard.Serialize(in);
    });

    TK::CKeyboardModel keyboard;
    // The last 5 bytes belong to the fifth key record, so the four before it are complete.
    ASSERT_EQ(1, keyboard.Load(Write(L"cut.kbd", good.substr(0, good.size() - 5)).c_str()));
    EXPECT_EQ(1, keyboard.IsDamaged());
    EXPECT_EQ(4, keyboard.GetCount()); // the keys read whole
    // Roles are found among the keys that were read, even when the file breaks off.
    EXPECT_EQ(keyboard.GetKey(1), keyboard.GetLeftShift());

    // A hostile key count stops at once.
    const std::string hostile = CRecordBytes().US(1).US(1).Str(L"h").US(0xFFFF)
                                    .Raw(KeyRecord(KEYS[0]));
    // The count of 65535 is more than the remaining bytes can hold. The list is refused before its
    // first key, so even the one complete record is not kept.
    ASSERT_EQ(1, keyboard.Load(Write(L"hostile.kbd", hostile).c_str()));
    EXPECT_EQ(1, keyboard.IsDamaged());
    EXPECT_EQ(0, keyboard.GetCount());
}
