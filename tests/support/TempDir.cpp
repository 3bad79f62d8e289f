/*
 * Gives tests a folder of their own that is deleted with its contents when the CTempDir goes,
 * along with helpers to write, read and list files. Failures come back as false or as empty
 * results, not as exceptions or test failures. The listings are sorted, so tests can compare them
 * with fixed lists.
 */
#include "tests/support/TempDir.h"

#include "tkbase/Platform.h"

#include <algorithm>

namespace TKTest {

CTempDir::CTempDir()
{
    // Shared by all instances, so folders of one process differ by number, while the process id
    // keeps parallel test processes apart.
    static unsigned s_nCounter = 0;
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    for (;;) {
        m_Path = std::wstring(base) + L"tastiro-test-" + std::to_wstring(GetCurrentProcessId()) +
                 L"-" + std::to_wstring(++s_nCounter);
        if (CreateDirectoryW(m_Path.c_str(), nullptr))
            break;
        // A name left over from an earlier run just moves on to the next number. Other errors
        // would repeat endlessly, so they end the loop with an empty path, which the destructor
        // skips.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            m_Path.clear();
            break;
        }
    }
}

CTempDir::~CTempDir()
{
    if (!m_Path.empty())
        RemoveTree(m_Path);
}

void RemoveTree(const std::wstring& path)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = data.cFileName;
            // Following "." or ".." would recurse without end or climb out of the tree.
            if (name == L"." || name == L"..")
                continue;
            std::wstring full = path + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                // DeleteFileW refuses read-only files, so the attribute is cleared first.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(full.c_str());
            }
        } while (FindNextFileW(find, &data));
        // An open search handle can keep the folder in use, so it is closed before the folder is
        // removed.
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // Nothing needs writing for empty content; CREATE_ALWAYS has already emptied the file, and
    // written stays 0 to match the size.
    BOOL ok = bytes.empty() ||
              WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

// A file that cannot be opened gives the same empty string as an empty file; FileExists tells a
// missing one apart.
std::string ReadFileBytes(const std::wstring& path)
{
    std::string bytes;
    // Sharing for writing lets a file be read while another handle still has it open for writing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

bool FileExists(const std::wstring& path)
{
    // Folders have attributes too, so they also count as existing.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> ListFolder(const std::wstring& path)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::wstring name = data.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Walks depth first. The prefix is either empty or ends with a backslash, so names can be appended
// directly to form paths relative to the root.
void AddTree(const std::wstring& root, const std::wstring& prefix,
             std::vector<std::wstring>& entries)
{
    for (const std::wstring& name : ListFolder(root + L"\\" + prefix)) {
        const std::wstring relative = prefix + name;
        const DWORD attributes = GetFileAttributesW((root + L"\\" + relative).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            entries.push_back(relative + L"\\");
            AddTree(root, relative + L"\\", entries);
        } else {
            entries.push_back(relative);
        }
    }
}

} // namespace

std::vector<std::wstring> ListTree(const std::wstring& path)
{
    std::vector<std::wstring> entries;
    AddTree(path, L"", entries);
    // Sorted again as whole paths, because the walk sorts each folder by itself: it yields "a\",
    // "a\b", "a.txt", but "." sorts before "\", so "a.txt" ends up first.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace TKTest
