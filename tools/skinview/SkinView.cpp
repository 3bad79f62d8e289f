// The skin viewer: opens a skin in a skinned window, for authoring and
// checking skins.
//
//   skinview <file.skn> [/preview] [/size WxH] [/pos X,Y]
//   skinview /sample <folder>     writes Sample.skn and Sample\*.bmp there
//
// The pictures come from the folder named after the skin (the name stored
// in the file) beside the file. Esc closes, F2 shows outlines and element
// numbers, F5 reads the skin again; the background drags the window.
#include "tools/skinview/SampleSkin.h"
#include "tools/skinview/SkinViewWnd.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

struct SOptions {
    std::wstring file;
    std::wstring sampleFolder;
    int preview = 0;
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
    int width = 640, height = 480;
};

bool ParseOptions(SOptions& options)
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args)
        return false;
    std::vector<std::wstring> words(args + 1, args + count);
    LocalFree(args);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::wstring& word = words[i];
        const bool hasValue = i + 1 < words.size();
        if (word == L"/sample" && hasValue)
            options.sampleFolder = words[++i];
        else if (word == L"/preview")
            options.preview = 1;
        else if (word == L"/size" && hasValue)
            swscanf(words[++i].c_str(), L"%dx%d", &options.width, &options.height);
        else if (word == L"/pos" && hasValue)
            swscanf(words[++i].c_str(), L"%d,%d", &options.x, &options.y);
        else if (word[0] != L'/')
            options.file = word;
        else
            return false;
    }
    return !options.file.empty() || !options.sampleFolder.empty();
}

// "C:\Skins\Blue.skn" gives the folder "C:\Skins\" and the name "Blue".
void SplitSkinPath(const std::wstring& file, std::wstring& folder, std::wstring& name)
{
    const size_t slash = file.find_last_of(L"\\/");
    folder = slash == std::wstring::npos ? L".\\" : file.substr(0, slash + 1);
    name = slash == std::wstring::npos ? file : file.substr(slash + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
}

int Run(const SOptions& options)
{
    CSkinViewWnd wnd;
    std::wstring folder, name;
    SplitSkinPath(options.file, folder, name);
    wnd.SetPath(folder.c_str());
    wnd.SetName(name.c_str());
    if (!wnd.Load(options.file.c_str(), options.preview)) {
        TK::MsgBox(nullptr, (L"Can't open file: " + options.file).c_str(), L"Skin viewer",
                   MB_OK | MB_ICONERROR);
        return 1;
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    TK::CWnd::RegisterClassW(instance, CSkinViewWnd::ClassName());
    const std::wstring title = std::wstring(L"Skin viewer - ") + wnd.GetName();
    if (!wnd.Create(0, CSkinViewWnd::ClassName(), title.c_str(), WS_POPUP | WS_VISIBLE,
                    options.x, options.y, options.width, options.height, nullptr, nullptr,
                    instance, nullptr))
        return 1; // the toolkit has reported the missing picture
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    SOptions options;
    if (!ParseOptions(options)) {
        TK::MsgBox(nullptr,
                   L"skinview <file.skn> [/preview] [/size WxH] [/pos X,Y]\n"
                   L"skinview /sample <folder>",
                   L"Skin viewer", MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    if (!options.sampleFolder.empty())
        return WriteSampleSkin(options.sampleFolder.c_str()) ? 0 : 1;
    return Run(options);
}
