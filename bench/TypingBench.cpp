// The typing engine's cost per event: one correct key in the middle of a
// lesson of 1000 characters, and one timer tick while the letter timer
// runs. The typing view, keyboard and bars are the real ones on a hidden
// window whose messages are never pumped, so nothing is painted: what is
// measured is the engine and the views' bookkeeping, invalidation included.
#include "bench/BenchTimer.h"

#include "app/core/AppPaths.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/Files.h"
#include "tkbase/KeyboardApi.h"
#include "tkbase/Platform.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"
#include "tkui/Progress.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const unsigned LESSON_LENGTH = 1000;
const unsigned KEYS_PER_RUN = 200; // typed from the middle of the lesson

// A fresh folder under the system's temporary folder.
std::wstring MakeTempFolder()
{
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    const std::wstring folder =
        std::wstring(base) + L"tastiro-typing-bench-" + std::to_wstring(GetCurrentProcessId());
    TK::ReviseFolder(folder.c_str());
    return folder;
}

// Words of three to six letters, one space between them.
std::string LessonText()
{
    std::string text;
    for (unsigned i = 0; text.size() < LESSON_LENGTH; ++i) {
        if (!text.empty())
            text.push_back(' ');
        for (unsigned n = 0; n < 3 + i % 4 && text.size() < LESSON_LENGTH; ++n)
            text.push_back(static_cast<char>('a' + (i * 7 + n * 3) % 26));
    }
    return text;
}

// The letter keys and the space bar in three rows with both Shift keys.
void FillKeyboard(TK::CKeyboard& keyboard)
{
    const unsigned rows[][12] = {
        {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0, 0},
        {0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0, 0, 0},
        {0x2A, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x36, 0, 0, 0},
    };
    for (const auto& row : rows) {
        for (size_t i = 0; row[i]; ++i) {
            const int hand = row[i] == 0x2A ? 3 : row[i] == 0x36 ? 4 : i < 5 ? 2 : 1;
            keyboard.AddKey(std::to_wstring(row[i]).c_str(), L"20", L"20", 0,
                            static_cast<int>(i % 4), hand);
        }
        keyboard.AddKey(L"0", L"20", L"20", 4, 0, 0);
    }
    keyboard.AddKey(L"57", L"100", L"20", 0, 5, 0);
    std::stringstream record;
    keyboard.Serialize(static_cast<std::ostream&>(record));
    keyboard.Serialize(static_cast<std::istream&>(record));
    keyboard.RefreshTextKey();
}

} // namespace

int main()
{
    const std::wstring folder = MakeTempFolder();
    const std::wstring section = folder + L"\\Lessons\\LocalLanguage\\En\\Syllable";
    TK::ReviseFolder(section.c_str());
    { std::ofstream(std::filesystem::path(section + L"\\bench.txt"), std::ios::binary) << LessonText(); }
    SetAppFolders(folder.c_str(), folder.c_str());

    CTastiroDoc doc;
    doc.SetKLID(L"00000409");
    doc.GetOptions()->m_nLessonSound = 0;
    if (!doc.LoadLessons())
        return 1;
    doc.SetLesson(doc.GetStandardLessons()->GetNextID(0));
    if (doc.GetLessonLength() != LESSON_LENGTH) {
        std::printf("the lesson did not load\n");
        return 1;
    }

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    TK::CWnd::RegisterClassW(instance, L"TastiroTypingBench");
    CMainWnd main;
    main.Create(0, L"TastiroTypingBench", L"", WS_POPUP, 0, 0, 820, 330, nullptr, nullptr,
                instance, nullptr);
    TK::CBaseInput view;
    TK::CKeyboard keyboard;
    TK::CProgress good(TK::SP_FILL, 0, 1), errors(TK::SP_FILL, 1, 1), letter(TK::SP_EMPTY, 0, 1);
    RECT rects[] = {{10, 10, 800, 90}, {10, 110, 800, 200}, {10, 92, 260, 14},
                    {280, 92, 260, 14}, {550, 92, 260, 14}};
    view.Create(instance, main.GetHandle(), WS_VISIBLE, rects[0], 303);
    keyboard.Create(instance, main.GetHandle(), WS_VISIBLE, rects[1], 304);
    good.Create(instance, main.GetHandle(), WS_VISIBLE, rects[2], 550);
    errors.Create(instance, main.GetHandle(), WS_VISIBLE, rects[3], 551);
    letter.Create(instance, main.GetHandle(), WS_VISIBLE, rects[4], 553);
    FillKeyboard(keyboard);
    main.SetTypingViews(&view, &keyboard, &good, &errors, &letter);
    main.SetpDoc(&doc);
    main.RefreshLesson();
    main.OnKeyDown(VK_F6, 1, 0x40); // ends the pause; not typed

    const TK::CKeyboardApi& api = TK::KeyboardApi();
    const unsigned start = LESSON_LENGTH / 2 - KEYS_PER_RUN / 2;
    // The keys of the characters, found before the clock runs.
    std::vector<std::pair<UINT, UINT>> keys;
    for (unsigned i = 0; i < KEYS_PER_RUN; ++i) {
        const UINT vk = LOBYTE(api.VkKeyScanW(doc.GetTextW()[start + i]));
        keys.push_back({vk, api.MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, nullptr)});
    }
    const double keyMs = TKBench::TimePerRunMs([&] {
        doc.SetLetterIndex(start);
        for (const auto& key : keys)
            main.OnKeyDown(key.first, 1, key.second);
    });
    if (doc.GetLetterIndex() != start + KEYS_PER_RUN || doc.GetCurBadChar() != 0) {
        std::printf("the keys were not typed as correct keys\n");
        return 1;
    }
    TKBench::Report("one correct key (OnKeyDown)", keyMs * 1000.0 / KEYS_PER_RUN, "us");

    const unsigned TICKS = 1000;
    const double tickMs = TKBench::TimePerRunMs([&] {
        for (unsigned i = 0; i < TICKS; ++i) {
            main.GetCore()->SetFlagStart(1);
            letter.Reset();
            main.OnTimer(CMainWnd::TIMER_TYPING);
        }
    });
    TKBench::Report("one timer tick (OnTimer)", tickMs * 1000.0 / TICKS, "us");

    main.SetpDoc(nullptr);
    SetAppFolders(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
