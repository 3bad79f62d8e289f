// The whole program's figures, the program running in this process from its
// first start on a fresh account with the staged program folder: start to
// the first finished typing frame, resident memory with a lesson on screen,
// CPU seconds over 20 s paused, over 20 s while xdotool types 5 keys a
// second with the animation off and again with the scene on, and the time
// from WM_KEYDOWN to the finished frame (the key's dispatch, in which the
// typing view is drawn). program-figures.sh runs it beside the floor.
//
//   bench_program [program folder]    (default: ..\Tastiro\ beside bin\)
#include "bench/BenchTimer.h"

#include "app/core/AppPaths.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/Platform.h"
#include "tkui/Skin.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

const UINT PHASE_MS = 20000;
const UINT SETTLE_MS = 2000;
const size_t KEYS_PER_PHASE = 95; // at 5 a second, within a phase

enum { PHASE_START, PHASE_PAUSED, PHASE_TYPING, PHASE_SCENE, PHASE_END };

CTastiroApp* g_pApp;
CMainWnd* g_pMain;
WNDPROC g_OldProc;
HHOOK g_hHook;
int g_nPhase = PHASE_START;
double g_fFirstFrame = -1;
double g_fCpuStart;
std::vector<double> g_Latency[PHASE_END]; // ms per key-down, by phase
// Paints taken from the queue in the phase, by window: the typing view, the
// keyboard, the bars, the main window, the rest.
enum { PAINT_VIEW, PAINT_KEYBOARD, PAINT_BARS, PAINT_MAIN, PAINT_OTHER, PAINT_KINDS };
int g_Paints[PAINT_KINDS];
int g_nTicks; // the main window's timer messages in the phase
const char* const kPaintNames[PAINT_KINDS] = {"typing view", "keyboard", "bars", "main window",
                                              "other windows"};

int PaintKind(HWND hwnd)
{
    if (!g_pMain)
        return PAINT_OTHER;
    if (hwnd == g_pMain->GetHandle())
        return PAINT_MAIN;
    const struct {
        int id;
        int kind;
    } kinds[] = {{303, PAINT_VIEW}, {304, PAINT_KEYBOARD}, {550, PAINT_BARS}, {551, PAINT_BARS},
                 {553, PAINT_BARS}};
    for (const auto& kind : kinds) {
        TK::CSkin* skin = g_pMain->GetSkinByID(kind.id);
        if (skin && skin->GetHandle() == hwnd)
            return kind.kind;
    }
    return PAINT_OTHER;
}

void ReportPaints(const char* phase)
{
    TKBench::Report(std::string(phase) + " timer ticks of the main window per second",
                    g_nTicks * 1000.0 / PHASE_MS, "");
    g_nTicks = 0;
    for (int i = 0; i < PAINT_KINDS; ++i) {
        TKBench::Report(std::string(phase) + " paints of the " + kPaintNames[i] + " per second",
                        g_Paints[i] * 1000.0 / PHASE_MS, "");
        g_Paints[i] = 0;
    }
}

LRESULT CALLBACK TimedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_KEYDOWN)
        return CallWindowProcW(g_OldProc, hwnd, msg, wParam, lParam);
    const double start = TKBench::Now();
    const LRESULT result = CallWindowProcW(g_OldProc, hwnd, msg, wParam, lParam);
    g_Latency[g_nPhase].push_back((TKBench::Now() - start) * 1000.0);
    return result;
}

typedef int (*UnixSpawn)(char* const* argv, int wait);

// xdotool types `text` into the main window, 5 keys a second, while this
// program goes on.
void TypeWithXdotool(const std::string& text)
{
    UnixSpawn spawn = reinterpret_cast<UnixSpawn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "__wine_unix_spawnvp")));
    const unsigned long xwindow = static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(
        GetPropW(g_pMain->GetHandle(), L"__wine_x11_whole_window")));
    if (!spawn || !xwindow) {
        std::printf("cannot run xdotool (not under Wine?)\n");
        return;
    }
    std::vector<std::string> args = {"xdotool", "windowfocus", "--sync",
                                     std::to_string(xwindow), "type", "--delay", "200", text};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    spawn(argv.data(), 0);
}

// The next characters of the lesson, after a key that ends the pause.
std::string NextText()
{
    CTastiroDoc* doc = g_pMain->GetpDoc();
    const wchar_t* text = doc->GetCurrentLetter();
    std::string keys = "x";
    for (size_t i = 0; text && text[i] && keys.size() < KEYS_PER_PHASE; ++i)
        keys += static_cast<char>(text[i]);
    return keys;
}

void SetAnimation(int on)
{
    g_pMain->GetpDoc()->GetOptions()->m_nAnimation = on;
    g_pMain->ApplyOptions();
}

void CALLBACK NextPhase(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    const double cpu = TKBench::CpuSeconds() - g_fCpuStart;
    switch (g_nPhase) {
    case PHASE_START:
        TKBench::Report("program resident memory, lesson on screen", TKBench::ResidentMB(), "MB");
        break;
    case PHASE_PAUSED:
        TKBench::Report("program CPU over 20 s paused", cpu, "s");
        ReportPaints("paused:");
        SetAnimation(0);
        TypeWithXdotool(NextText());
        break;
    case PHASE_TYPING:
        TKBench::Report("program CPU over 20 s typing, animation off", cpu, "s");
        ReportPaints("typing, animation off:");
        SetAnimation(1);
        TypeWithXdotool(NextText());
        break;
    case PHASE_SCENE:
        TKBench::Report("program CPU over 20 s typing, scene on", cpu, "s");
        ReportPaints("typing, scene on:");
        PostMessageW(g_pMain->GetHandle(), WM_CLOSE, 0, 0);
        g_nPhase = PHASE_END - 1;
        return;
    }
    ++g_nPhase;
    for (int& paints : g_Paints)
        paints = 0;
    g_nTicks = 0;
    g_fCpuStart = TKBench::CpuSeconds();
    SetTimer(nullptr, 0, PHASE_MS, NextPhase);
}

// Every message of the thread: counts paints, finds the main window, then
// waits for the typing view's first finished frame (shown, nothing left to
// paint).
LRESULT CALLBACK WatchMessages(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_PAINT)
        ++g_Paints[PaintKind(msg->hwnd)];
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_TIMER && g_pMain &&
        msg->hwnd == g_pMain->GetHandle())
        ++g_nTicks;
    if (code == HC_ACTION && g_fFirstFrame < 0) {
        if (!g_pMain) {
            HWND main = FindWindowW(L"TASTIRO", nullptr);
            g_pMain = dynamic_cast<CMainWnd*>(TK::CWnd::GetpWnd(main));
            if (g_pMain)
                g_OldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
                    main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TimedProc)));
        }
        TK::CSkin* view = g_pMain ? g_pMain->GetSkinByID(303) : nullptr;
        HWND hwnd = view ? view->GetHandle() : nullptr;
        if (hwnd && IsWindowVisible(hwnd) && !GetUpdateRect(hwnd, nullptr, FALSE)) {
            g_fFirstFrame = TKBench::MsSinceProcessStart();
            TKBench::Report("program start to first typing frame", g_fFirstFrame, "ms");
            SetTimer(nullptr, 0, SETTLE_MS, NextPhase);
        }
    }
    return CallNextHookEx(g_hHook, code, wParam, lParam);
}

void ReportLatency(const char* name, std::vector<double> times)
{
    if (times.empty()) {
        std::printf("%s: no keys\n", name);
        return;
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
    };
    TKBench::Report(std::string(name) + " key-down to frame p50", at(0.5), "ms");
    TKBench::Report(std::string(name) + " key-down to frame p99", at(0.99), "ms");
    TKBench::Report(std::string(name) + " keys", static_cast<double>(times.size()), "");
}

// Every folder below `folder`, so that those the program makes beside
// itself (the own-lesson folders) can be taken away after the run and the
// staged program folder stays as it was built.
void ListFolders(const std::wstring& folder, std::set<std::wstring>& folders)
{
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..") {
            folders.insert(folder + L"\\" + name);
            ListFolders(folder + L"\\" + name, folders);
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

// Removes the empty folders below `folder` that `before` does not hold,
// deepest first.
void RemoveNewFolders(const std::wstring& folder, const std::set<std::wstring>& before)
{
    std::set<std::wstring> after;
    ListFolders(folder, after);
    for (auto it = after.rbegin(); it != after.rend(); ++it)
        if (!before.count(*it))
            RemoveDirectoryW(it->c_str());
}

} // namespace

int main(int argc, char** argv)
{
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring program(exe);
    program = program.substr(0, program.find_last_of(L'\\'));
    program = program.substr(0, program.find_last_of(L'\\')) + L"\\Tastiro";
    if (argc > 1) {
        const std::string given(argv[1]);
        program.assign(given.begin(), given.end());
    }
    // A fresh account.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring base = std::wstring(temp) + L"tastiro-bench-" +
                              std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(base.c_str(), nullptr);
    SetAppFolders(base.c_str(), program.c_str());

    std::set<std::wstring> folders;
    ListFolders(program, folders);

    CTastiroApp app;
    g_pApp = &app;
    g_hHook = SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
    const int code = app.InitInstance(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW);
    UnhookWindowsHookEx(g_hHook);
    ReportLatency("typing, animation off,", g_Latency[PHASE_TYPING]);
    ReportLatency("typing, scene on,", g_Latency[PHASE_SCENE]);
    if (g_fFirstFrame < 0)
        std::printf("no typing frame was seen (exit code %d)\n", code);

    RemoveNewFolders(program, folders);
    SHFILEOPSTRUCTW remove = {};
    std::wstring from = base + L'\0';
    remove.wFunc = FO_DELETE;
    remove.pFrom = from.c_str();
    remove.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&remove);
    return code;
}
