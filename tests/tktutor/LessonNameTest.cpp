// Names the user types for a lesson: only plain file names inside the
// lesson folder that are read back as the same file.
#include "tktutor/model/LessonName.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

const wchar_t kFolder[] = L"C:\\Tastiro\\Lessons\\LocalLanguage\\En\\User";

TEST(LessonName, RefusesWhatWouldNotNameOneFileOfTheFolder)
{
    // folder + "\" + name + ".txt" and its terminator fill MAX_PATH.
    const std::wstring longest(MAX_PATH - 1 - std::wcslen(kFolder) - 1 - 4, L'a');
    const struct {
        std::wstring name;
        int expected;
    } cases[] = {
        {L"Home row", TK::LESSON_NAME_OK},
        {L"Übung (2)", TK::LESSON_NAME_OK},
        {L"", TK::LESSON_NAME_EMPTY},
        {L"..\\..\\Tastiro", TK::LESSON_NAME_CHARS},
        {L"a/b", TK::LESSON_NAME_CHARS},
        {L"C:drill", TK::LESSON_NAME_CHARS},
        {L"why?", TK::LESSON_NAME_CHARS},
        {L"a*", TK::LESSON_NAME_CHARS},
        {L"\"quoted\"", TK::LESSON_NAME_CHARS},
        {L"<b>", TK::LESSON_NAME_CHARS},
        {L"a|b", TK::LESSON_NAME_CHARS},
        {L"tab\there", TK::LESSON_NAME_CHARS},
        {L"v1.2", TK::LESSON_NAME_CHARS},   // would be read from "v1.txt"
        {L"dots.", TK::LESSON_NAME_CHARS},
        {L"..", TK::LESSON_NAME_CHARS},
        {L"CON", TK::LESSON_NAME_DEVICE},
        {L"nul", TK::LESSON_NAME_DEVICE},
        {L"Com1", TK::LESSON_NAME_DEVICE},
        {L"LPT9", TK::LESSON_NAME_DEVICE},
        {L"COM10", TK::LESSON_NAME_OK},
        {L"Console", TK::LESSON_NAME_OK},
        {L"space ", TK::LESSON_NAME_END},
        {L"CON ", TK::LESSON_NAME_END},
        {longest, TK::LESSON_NAME_OK},
        {longest + L"a", TK::LESSON_NAME_LONG},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, TK::CheckLessonName(kFolder, c.name.c_str())) << c.name.size();
    EXPECT_EQ(TK::LESSON_NAME_EMPTY, TK::CheckLessonName(kFolder, nullptr));
}

} // namespace
