// Samples another process's GDI and USER objects and memory, for the soak
// run: the process owning the first top-level window of a class.
//
//   bench_guiobjects CLASS                  one sample line
//   bench_guiobjects CLASS --command ID     posts WM_COMMAND ID to the window
//   bench_guiobjects CLASS --close-dialogs  closes the process's open dialogs
//
// The sample line: "gdi N user N windows N dialogs N visible N
// working-set-kb N private-kb N xwindow N" (visible: 1 while the window is
// shown; xwindow: its X window under Wine, 0 elsewhere); on failure a
// reason and exit code 1. GetGuiResources gives the counts on Windows;
// Wine answers it with 0 and ERROR_CALL_NOT_IMPLEMENTED, so there the GDI
// count is read from the process's GDI handle table (its PEB's
// GdiSharedHandleTable, entries in use) and the USER count stands at -1
// (the windows of the process are still counted).
#include <windows.h>
#define PSAPI_VERSION 2
#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

// An entry of the GDI handle table as both systems lay it out on x64.
struct GdiHandleEntry {
    unsigned long long object;
    unsigned long owner; // process ID in the low 16 bits on Windows
    unsigned short unique;
    unsigned char type; // 0: free
    unsigned char flags;
    unsigned long long user;
};
static_assert(sizeof(GdiHandleEntry) == 24, "GDI handle entry layout");

const size_t GDI_TABLE_ENTRIES = 0x10000;
const size_t PEB_GDI_TABLE_OFFSET = 0xF8; // x64

typedef LONG(NTAPI* QueryProcess)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);

// Entries in use of the process's GDI handle table; -1 when it cannot be
// read.
long CountGdiTable(HANDLE process)
{
    QueryProcess query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0)
        return -1;
    unsigned long long table = 0;
    SIZE_T read = 0;
    const char* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
    if (!ReadProcessMemory(process, peb + PEB_GDI_TABLE_OFFSET, &table, sizeof(table), &read) ||
        !table)
        return -1;
    std::vector<GdiHandleEntry> entries(GDI_TABLE_ENTRIES);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                           entries.size() * sizeof(GdiHandleEntry), &read))
        return -1;
    long used = 0;
    for (size_t i = 0; i < read / sizeof(GdiHandleEntry); ++i)
        if (entries[i].type && entries[i].object)
            ++used;
    return used;
}

struct WindowCount {
    DWORD pid;
    bool close; // close the dialogs found
    long count;
    long dialogs; // visible top-level dialogs
};

BOOL CALLBACK CountChild(HWND hwnd, LPARAM data)
{
    WindowCount* windows = reinterpret_cast<WindowCount*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == windows->pid)
        ++windows->count;
    return TRUE;
}

BOOL CALLBACK CountTop(HWND hwnd, LPARAM data)
{
    WindowCount* windows = reinterpret_cast<WindowCount*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[16] = {};
    if (pid == windows->pid && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) &&
        !wcscmp(name, L"#32770")) {
        ++windows->dialogs;
        if (windows->close)
            PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }
    CountChild(hwnd, data);
    EnumChildWindows(hwnd, CountChild, data);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::printf("usage: bench_guiobjects CLASS [--command ID | --close-dialogs]\n");
        return 1;
    }
    HWND window = FindWindowW(argv[1], nullptr);
    DWORD pid = 0;
    if (!window || !GetWindowThreadProcessId(window, &pid)) {
        std::printf("no window of class %ls\n", argv[1]);
        return 1;
    }
    if (argc > 3 && !wcscmp(argv[2], L"--command"))
        return PostMessageW(window, WM_COMMAND, wcstoul(argv[3], nullptr, 10), 0) ? 0 : 1;
    WindowCount windows = {pid, argc > 2 && !wcscmp(argv[2], L"--close-dialogs"), 0, 0};
    EnumWindows(CountTop, reinterpret_cast<LPARAM>(&windows));
    if (windows.close) {
        std::printf("closed %ld dialogs\n", windows.dialogs);
        return 0;
    }
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) {
        std::printf("cannot open process %lu\n", pid);
        return 1;
    }
    long gdi = static_cast<long>(GetGuiResources(process, GR_GDIOBJECTS));
    long user = static_cast<long>(GetGuiResources(process, GR_USEROBJECTS));
    if (!gdi && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        gdi = CountGdiTable(process);
        user = -1;
    }
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                         sizeof(memory));
    CloseHandle(process);
    // Wine leaves PrivateUsage at 0 for other processes; its commit charge
    // is the same figure.
    const SIZE_T privateBytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
    const unsigned long long xwindow =
        reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    std::printf("gdi %ld user %ld windows %ld dialogs %ld visible %d working-set-kb %lu "
                "private-kb %lu xwindow %llu\n",
                gdi, user, windows.count, windows.dialogs, IsWindowVisible(window) ? 1 : 0,
                static_cast<unsigned long>(memory.WorkingSetSize / 1024),
                static_cast<unsigned long>(privateBytes / 1024), xwindow);
    return 0;
}
