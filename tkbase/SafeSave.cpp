#include "tkbase/SafeSave.h"

#include "tkbase/HandleOwners.h"
#include "tkbase/Platform.h"

#include <cwchar>
#include <string>

namespace TK {

namespace {

// Writes every byte, in pieces a DWORD can count.
bool WriteAll(HANDLE file, const char* data, size_t size)
{
    while (size > 0) {
        DWORD piece = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, data, piece, &written, nullptr) || written == 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Creates a new temporary file beside `target`, named after it so that a
// leftover one is easy to recognise; `tempPath` receives its name.
HANDLE CreateTempBeside(const std::wstring& target, std::wstring& tempPath)
{
    static volatile LONG s_nCounter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
                   std::to_wstring(InterlockedIncrement(&s_nCounter)) + L".tmp";
        HANDLE file = CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// True when the process `pid` still runs.
bool IsRunning(DWORD pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// The process id in the suffix ".<pid>-<n>.tmp" that CreateTempBeside adds
// to a target's file name; 0 when `suffix` is not of that form.
DWORD LeftoverPid(const std::wstring& suffix)
{
    const std::wstring tail = L".tmp";
    const size_t dash = suffix.find(L'-');
    if (suffix.size() < 8 || suffix[0] != L'.' || dash == std::wstring::npos ||
        suffix.compare(suffix.size() - tail.size(), tail.size(), tail) != 0)
        return 0;
    const std::wstring pid = suffix.substr(1, dash - 1);
    const std::wstring counter = suffix.substr(dash + 1, suffix.size() - tail.size() - dash - 1);
    auto digits = [](const std::wstring& text) {
        return !text.empty() && text.size() <= 10 &&
               text.find_first_not_of(L"0123456789") == std::wstring::npos;
    };
    return digits(pid) && digits(counter) ? static_cast<DWORD>(std::wcstoul(pid.c_str(), nullptr, 10)) : 0;
}

// Removes the temporary files that saves of `target` left behind when their
// process was killed; those of processes still running are theirs to finish.
void RemoveLeftovers(const std::wstring& target)
{
    const size_t nameStart = target.find_last_of(L"\\/") + 1; // 0 when there is no folder
    const std::wstring folder = target.substr(0, nameStart);
    const size_t nameLength = target.size() - nameStart;
    WIN32_FIND_DATAW entry;
    CFindHandle find(FindFirstFileW((target + L".*-*.tmp").c_str(), &entry));
    if (!find.IsValid())
        return;
    do {
        const std::wstring name(entry.cFileName);
        if (name.size() <= nameLength)
            continue;
        const DWORD pid = LeftoverPid(name.substr(nameLength));
        if (pid && pid != GetCurrentProcessId() && !IsRunning(pid))
            DeleteFileW((folder + name).c_str());
    } while (FindNextFileW(find.Get(), &entry));
}

} // namespace

int SafeSave(const wchar_t* path, const void* data, size_t size)
{
    if (!path || !*path || (!data && size > 0))
        return 0;
    const std::wstring target(path);
    std::wstring tempPath;
    CFileHandle file(CreateTempBeside(target, tempPath));
    if (!file.IsValid())
        return 0;
    bool ok = WriteAll(file.Get(), static_cast<const char*>(data), size) &&
              FlushFileBuffers(file.Get());
    ok = file.Reset() && ok;
    // The replacement is one step: the name points at the old file or at the
    // new one, and WRITE_THROUGH returns only once that is on disk.
    ok = ok && MoveFileExW(tempPath.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileW(tempPath.c_str());
        return 0;
    }
    RemoveLeftovers(target);
    return 1;
}

} // namespace TK
