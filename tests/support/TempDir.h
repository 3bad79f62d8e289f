// A fresh folder under the system's temporary folder, removed with all its
// contents when the object goes.
#pragma once

#include <string>
#include <vector>

namespace TKTest {

class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    // The folder, without a trailing backslash.
    const std::wstring& Path() const { return m_Path; }
    // The folder joined with a relative name.
    std::wstring File(const std::wstring& name) const { return m_Path + L"\\" + name; }

private:
    std::wstring m_Path;
};

// Writes bytes to a file, replacing it; false on failure.
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool FileExists(const std::wstring& path);
// The names in a folder (no "." and ".."), sorted.
std::vector<std::wstring> ListFolder(const std::wstring& path);
// Everything below a folder as paths relative to it, folders with a
// trailing backslash (Data\ and Data\a.kbd), sorted.
std::vector<std::wstring> ListTree(const std::wstring& path);
// Removes a folder with everything in it.
void RemoveTree(const std::wstring& path);

} // namespace TKTest
