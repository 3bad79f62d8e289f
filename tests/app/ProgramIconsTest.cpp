// The program icon and the icon files of the program folder (user pictures
// and language icons) hold a 32 x 32 and a 16 x 16 image that Windows loads.
#include "tests/support/BuildPaths.h"
#include "tests/support/IconImages.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "app/res/Resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// True when Windows itself finds a usable image in the file. An icon loaded from a file belongs to
// the caller, so it is destroyed here; the pointer is only compared with null afterwards.
bool LoadsAt(const fs::path& file, int size)
{
    HICON icon = static_cast<HICON>(
        LoadImageW(nullptr, file.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
    if (icon)
        DestroyIcon(icon);
    return icon != nullptr;
}

} // namespace

TEST(ProgramIcons, TheProgramHoldsItsIconInBothSizes)
{
    std::wstring program = TKTest::GetProgramFolder() + L"Tastiro.exe";
    // Maps the program for its resources only: none of its code runs.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(nullptr, module);
    EXPECT_TRUE(TKTest::HasBothSizes(TKTest::GetIconResourceImages(module, IDI_TASTIRO)));
    FreeLibrary(module);
}

TEST(ProgramIcons, PicturesAndLanguageIconsHoldBothSizes)
{
    fs::path folder(TKTest::GetProgramFolder());
    EXPECT_TRUE(TKTest::FileExists((folder / L"Avatars" / L"1-Heart.ico").wstring()));
    // A folder that cannot be opened sets ec and skips its loop without a failure. The count over
    // both folders shows at the end that icons were really checked.
    int count = 0;
    for (const wchar_t* name : {L"Avatars", L"Language"}) {
        std::error_code ec;
        // The increment that takes ec reports an error there and does not throw, so the loop
        // condition ends the walk.
        for (fs::directory_iterator it(folder / name, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != L".ico")
                continue;
            ++count;
            SCOPED_TRACE(TKTest::Narrow(it->path().wstring()));
            EXPECT_TRUE(TKTest::HasBothSizes(TKTest::ReadIconFileImages(TKTest::ReadFileBytes(it->path().wstring()))));
            EXPECT_TRUE(LoadsAt(it->path(), 32));
            EXPECT_TRUE(LoadsAt(it->path(), 16));
        }
    }
    EXPECT_GE(count, 5);
}
