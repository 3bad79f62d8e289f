#include "tests/support/UnixCommand.h"

#include "tkbase/Platform.h"

namespace TKTest {

namespace {

// Wine's ntdll export that starts a host program (used by winebrowser).
typedef LONG(CDECL* UnixSpawn)(char* const argv[], int wait);

HMODULE Ntdll() { return GetModuleHandleW(L"ntdll.dll"); }

} // namespace

bool IsRunningUnderWine()
{
    return GetProcAddress(Ntdll(), "wine_get_version") != nullptr;
}

int RunUnixCommand(const std::vector<std::string>& argv)
{
    UnixSpawn spawn = reinterpret_cast<UnixSpawn>(
        reinterpret_cast<void*>(GetProcAddress(Ntdll(), "__wine_unix_spawnvp")));
    if (!spawn || argv.empty())
        return -1;
    std::vector<std::string> copies(argv);
    std::vector<char*> pointers;
    for (std::string& arg : copies)
        pointers.push_back(&arg[0]);
    pointers.push_back(nullptr);
    return static_cast<int>(spawn(pointers.data(), 1));
}

// Wine's kernel32 export: the host path of a Windows path, from the process
// heap.
typedef char*(CDECL* UnixFileName)(const wchar_t* path);

std::string HostPath(const std::wstring& path)
{
    UnixFileName convert = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert)
        return std::string();
    char* host = convert(path.c_str());
    if (!host)
        return std::string();
    std::string result(host);
    HeapFree(GetProcessHeap(), 0, host);
    return result;
}

} // namespace TKTest
