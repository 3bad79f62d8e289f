// What the lesson editor panel builds from a text: the character table and
// what a lesson would keep of an edited text.
#include "tktutor/model/Lesson.h"
#include "tktutor/views/LessonEditor.h"
#include "tktutor/views/LessonProperty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// BuildTable reports through begin and end where the character rows lie in the text it returns,
// end being exclusive. Cutting them out lets a test check the rows apart from the rulers, the
// header and the two total rows.
std::wstring Table(const wchar_t* text, std::wstring* rows)
{
    TK::CLessonProperty table;
    table.SetCaptionTable(L"Letter", L"#", L"%", L"All");
    size_t begin = 0, end = 0;
    const std::wstring whole = table.BuildTable(text, &begin, &end);
    *rows = whole.substr(begin, end - begin);
    return whole;
}

TEST(LessonViewTexts, TheCharacterTableCountsAndSharesMostFrequentFirst)
{
    const std::wstring line(48, L'-');
    std::wstring rows;
    // Two of three letters give 66.7% and one of three gives 33.3%. The total row is expected
    // twice, above and below the character rows.
    const std::wstring table = Table(L"aab", &rows);
    const std::wstring total = L"\tAll\t|\t3\t|\t100%\n";
    EXPECT_EQ(line + L"\n   Letter\t|\t#\t|\t%\n" + line + L"\n" + total + line + L"\n" + rows +
                  line + L"\n" + total + line,
              table);
    EXPECT_EQ(L"\ta\t|\t2\t|\t66.7%\n\tb\t|\t1\t|\t33.3%\n", rows);

    // Three characters with one count each tie, and the tie leaves them in the order of the text.
    // The blank has its own row, shown as SP, and counts towards the total of three.
    Table(L"a b", &rows);
    EXPECT_EQ(L"\ta\t|\t1\t|\t33.3%\n\tSP\t|\t1\t|\t33.3%\n\tb\t|\t1\t|\t33.3%\n", rows);
}

TEST(LessonViewTexts, ATableOfManyCharactersStaysWithinItsSize)
{
    std::wstring text;
    // The 2000 characters run from 0x100 to 0x8CF and are all different, so each needs a row of
    // its own.
    for (wchar_t c = 0x100; c < 0x100 + 2000; ++c)
        text += c;
    std::wstring rows;
    const std::wstring table = Table(text.c_str(), &rows);
    EXPECT_LE(table.size(), static_cast<size_t>(TK::CLessonProperty::TABLE_SIZE));
    EXPECT_NE(std::wstring::npos, table.rfind(L"\tAll\t|\t2000\t|\t100%\n")) << "the total row ends it";
}

TEST(LessonViewTexts, ALossIsDescribedWithWhatWouldBeKept)
{
    TK::SLessonEditorTexts texts;
    texts.tooLong = L"TOO LONG";
    texts.charsLost = L"CHANGED";
    texts.keepAsk = L"SAVE?";
    TK::CLessonEditor editor;
    editor.SetTexts(texts);
    // DescribeLoss takes the edited text and the kept text side by side, so the lambda derives the
    // second from the first as the lesson would.
    auto loss = [&](const std::wstring& text) {
        return editor.DescribeLoss(text, TK::CLessonEditor::KeptText(text.c_str()));
    };

    // Line breaks fold into spaces the way the lesson folds them: no loss.
    EXPECT_EQ(L"", loss(L"fj fj\r\njf\r\n"));
    // A carriage return and line feed together become one blank, not two.
    EXPECT_EQ(L"f j", TK::CLessonEditor::KeptText(L"f\r\nj"));

    // Too long: the lesson keeps 8191 characters of a one-byte code page.
    const std::wstring longText = std::wstring(8190, L'a') + L"xyz";
    // The text has 8190 + 3 = 8193 characters. The first 8191 are the 8190 letters a and the x,
    // which is why the quoted end below reads aax.
    EXPECT_EQ(8191u, TK::CLessonEditor::KeptText(longText.c_str()).size());
    const std::wstring cut = loss(longText);
    EXPECT_NE(std::wstring::npos, cut.find(L"TOO LONG (8191 / 8193)")) << cut;
    EXPECT_NE(std::wstring::npos, cut.find(L"aax\"")) << "the kept end: " << cut;
    EXPECT_EQ(std::wstring::npos, cut.find(L"CHANGED"));
    EXPECT_EQ(L"SAVE?", cut.substr(cut.size() - 5));

    // A character the code page lacks, and what it would become.
    const std::wstring kept = TK::CLessonEditor::KeptText(L"\x0142\x00F3");
    // Both characters are indexed next, so a shorter result must stop the test here.
    ASSERT_EQ(2u, kept.size());
    EXPECT_NE(L'\x0142', kept[0]);
    EXPECT_EQ(L'\x00F3', kept[1]);
    // The lost character stands on both sides of the kept one, so the list has to pass over a
    // character in the middle.
    const std::wstring changed = loss(L"\x0142\x00F3\x0142");
    EXPECT_NE(std::wstring::npos, changed.find(std::wstring(L"CHANGED\r\n  \x0142 \x2192 ") + kept[0]))
        << changed;
    EXPECT_EQ(std::wstring::npos, changed.find(L"\x00F3 \x2192")) << "a kept character is not listed";
    EXPECT_EQ(std::wstring::npos, changed.find(L"TOO LONG"));
}

} // namespace
