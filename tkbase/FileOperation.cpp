#include "tkbase/FileOperation.h"

#include "tkbase/HandleOwners.h"

#include <cwchar>

namespace TK {

namespace {

// The first place of `ext` in `name`, compared without regard to case as
// the file system matches names; null when it is not there.
const wchar_t* FindExtension(const wchar_t* name, const wchar_t* ext)
{
    const int nameLength = static_cast<int>(std::wcslen(name));
    const int extLength = static_cast<int>(std::wcslen(ext));
    for (int i = 0; i + extLength <= nameLength; ++i)
        if (CompareStringOrdinal(name + i, extLength, ext, extLength, TRUE) == CSTR_EQUAL)
            return name + i;
    return nullptr;
}

} // namespace

CFileOperation::CFileOperation() : m_nCount(0) {}

CFileOperation::~CFileOperation() = default;

void CFileOperation::Clear()
{
    m_nCount = 0;
}

void CFileOperation::Load(const wchar_t* folder, const wchar_t* ext)
{
    if (!folder || !ext || m_nCount < 0 || m_nCount >= MAX_FILES)
        return;
    const std::wstring base(folder);
    WIN32_FIND_DATAW data;
    CFindHandle find(FindFirstFileW((base + L"\\*" + ext).c_str(), &data));
    if (!find.IsValid())
        return;
    do {
        const wchar_t* name = data.cFileName;
        if (std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0)
            continue;
        const std::wstring path = base + L"\\" + name;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            Load(path.c_str(), ext);
            continue;
        }
        // The pattern also matches through short 8.3 names; only names that
        // hold the extension (in any case) are listed.
        const wchar_t* found = FindExtension(name, ext);
        if (!found)
            continue;
        m_Path[m_nCount] = path;
        m_Name[m_nCount].assign(name, found);
        ++m_nCount;
    } while (m_nCount < MAX_FILES && FindNextFileW(find.Get(), &data));
}

} // namespace TK
