#include "tkbase/SafeSave.h"

#include "tkbase/HandleOwners.h"
#include "tkbase/Platform.h"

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
    return 1;
}

} // namespace TK
