/*
 * Builds on disk what the main window's tests start from: a skin with its pictures, an animation
 * scene, a lesson, and a copy of the program folder. The skin comes from a single table: each row
 * is added to a skin object and painted as a one-colour bitmap named after its id, and the .skn
 * file is saved last. The functions share no state; each makes the folder it writes to and tells
 * of failure by its result.
 */
#include "tests/app/MainSkin.h"

#include "tests/support/BmpFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tktutor/views/LevelKX.h"
#include "tkui/SkinWnd.h"

#include <shellapi.h>
#include <shlobj.h>

namespace TKTest {

namespace {

struct Element {
    int id;
    TK::CRect dest; // x, y, width, height as the style rules read them
    // The lowest hexadecimal digit holds the rule across, the next one the rule down: 0x03002012
    // with dest {112, 8, 0, 0} stands 112 from the right edge and 8 from the top.
    DWORD style;
    int width;      // of the picture; 0: 8
    int height;
    COLORREF colour;
};

// Rules: 0x1 fixed, 0x2 from the right or bottom edge, 0x3 margin to the
// edge, 0x5 between neighbours; 0x2000 the picture's size.
const Element kElements[] = {
    {0, {0, 0, 0, 0}, 0x01000133, 8, 8, RGB(236, 239, 244)},
    {600, {8, 8, 0, 0}, 0x03002011, 5 * 32, 32, RGB(90, 120, 200)},
    {601, {44, 8, 0, 0}, 0x03002011, 5 * 32, 32, RGB(90, 160, 120)},
    {602, {80, 8, 0, 0}, 0x03002011, 5 * 32, 32, RGB(200, 140, 90)},
    {608, {124, 8, 0, 0}, 0x03002011, 5 * 32, 32, RGB(120, 120, 120)},
    {609, {160, 8, 0, 0}, 0x03002011, 5 * 32, 32, RGB(120, 120, 160)},
    {606, {112, 8, 0, 0}, 0x03002012, 5 * 32, 32, RGB(160, 120, 120)},
    {605, {76, 8, 0, 0}, 0x03002012, 5 * 32, 32, RGB(160, 160, 120)},
    {604, {40, 8, 0, 0}, 0x03002012, 5 * 32, 32, RGB(200, 80, 80)},
    {303, {8, 48, 8, 56}, 0x0B000033, 8, 1, RGB(0, 0, 0)},
    {301, {8, 48, 300, 56}, 0x07000031, 8, 8, RGB(250, 250, 250)},
    {500, {300, 48, 4, 56}, 0x06000031, 4, 8, RGB(180, 180, 190)},
    {302, {304, 48, 8, 56}, 0x08000033, 8, 8, RGB(245, 245, 250)},
    {305, {8, 48, 450, 56}, 0x0A000031, 8, 8, RGB(250, 250, 245)},
    {501, {450, 48, 4, 56}, 0x06000031, 4, 8, RGB(180, 190, 180)},
    {306, {454, 48, 8, 56}, 0x09000033, 8, 8, RGB(245, 250, 245)},
    {550, {8, 48, 200, 0}, 0x04000021, 5 * 4, 12, RGB(200, 200, 210)},
    {551, {216, 48, 200, 0}, 0x04000021, 5 * 4, 12, RGB(200, 200, 210)},
    {553, {424, 48, 200, 0}, 0x04000021, 5 * 4, 12, RGB(200, 200, 210)},
    // The panel, in: its strip 352 hidden right above the edge 355, the
    // keyboard between the bars and the strip (no height yet).
    {352, {0, 28, 0, 8}, 0x02000023, 8, 8, RGB(60, 70, 90)},
    {304, {8, 553, 8, 352}, 0x0B000053, 17, 4, RGB(200, 205, 215)},
    {355, {0, 20, 0, 20}, 0x02000023, 8, 20, RGB(60, 70, 90)},
    {607, {40, 18, 0, 0}, 0x03002022, 5 * 16, 16, RGB(230, 200, 80)},
};

} // namespace

bool WriteMainSkin(const std::wstring& program, const wchar_t* name)
{
    const std::wstring skins = program + L"\\Skin\\";
    const std::wstring pictures = skins + name + L"\\";
    // Makes missing parent folders too, so this one call also makes Skin, where the .skn file
    // goes. The result is not looked at, since a folder that already exists gives an error code as
    // well; a real failure shows when the first picture is written.
    SHCreateDirectoryExW(nullptr, pictures.c_str(), nullptr);
    TK::CSkinWnd skin;
    skin.SetName(name);
    for (const Element& element : kElements) {
        skin.AddSkin(std::to_wstring(element.id).c_str(), element.dest, element.style, nullptr);
        if (!WriteBmpFile(pictures + std::to_wstring(element.id) + L".bmp",
                          SolidPicture(element.width, element.height, element.colour)))
            return false;
    }
    // The count must match the 23 rows of the table; if the skin holds fewer, the result is false
    // and no .skn file is saved.
    return skin.Size() == sizeof(kElements) / sizeof(kElements[0]) &&
           skin.Save((skins + name + L".skn").c_str());
}

bool WriteScene(const std::wstring& program)
{
    const std::wstring folder = program + L"\\Data";
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    TK::CLevelKX scene;
    return scene.Save((folder + L"\\0110.wrd").c_str()) != 0;
}

bool WriteLesson(const std::wstring& program, const char* keyCodes)
{
    const std::wstring folder = program + L"\\Lessons\\MultiLanguage\\Standart\\Letter";
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return WriteFileBytes(folder + L"\\01 Test.txt", keyCodes);
}

bool CopyProgramFolder(const std::wstring& to)
{
    SHCreateDirectoryExW(nullptr, to.c_str(), nullptr);
    // The shell reads pFrom and pTo as lists of paths closed by an empty one, so each needs two
    // nulls at its end: the one added here and the one from c_str(). The wildcard copies the
    // folder's contents, not the folder itself.
    const std::wstring from = GetProgramFolder() + L"*" + L'\0';
    const std::wstring into = to + L'\0';
    SHFILEOPSTRUCTW copy = {};
    copy.wFunc = FO_COPY;
    copy.pFrom = from.c_str();
    copy.pTo = into.c_str();
    copy.fFlags = FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI | FOF_SILENT;
    // The shell can return 0 although part of the copy was aborted, so both are checked.
    return SHFileOperationW(&copy) == 0 && !copy.fAnyOperationsAborted;
}

} // namespace TKTest
