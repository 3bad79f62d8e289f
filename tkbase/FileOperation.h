// A list of the files of one extension found in a folder tree.
#pragma once

#include "tkbase/Export.h"

#include <string>

namespace TK {

class TKBASE_API CFileOperation {
public:
    enum { MAX_FILES = 250 };

    CFileOperation();
    virtual ~CFileOperation();

    // Empties the list (the strings stay until overwritten).
    void Clear();

    // Appends every file of `folder` matching `folder`\*`ext` (`ext` with its
    // dot, such as ".sta"), in the order the file system lists them; matching
    // folders are searched the same way. Does not clear the list first. The
    // list takes at most MAX_FILES files; the others are not listed.
    void Load(const wchar_t* folder, const wchar_t* ext);

    int m_nCount;                      // number of files found
    std::wstring m_Path[MAX_FILES];    // full path of each file
    std::wstring m_Name[MAX_FILES];    // its name, cut at the first `ext`
};

} // namespace TK
