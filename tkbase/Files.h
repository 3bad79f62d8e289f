// Files, folders and the program's own location. Paths are wide Win32
// paths; path buffers hold MAX_PATH (260) characters.
#pragma once

#include "tkbase/Export.h"

namespace TK {

// Opens an existing file for reading (others may read too); returns the
// handle or INVALID_HANDLE_VALUE.
TKBASE_API void* OpenFileRead(const wchar_t* path);

// Deletes the file, then creates it anew for writing (no sharing); returns
// the handle or INVALID_HANDLE_VALUE.
TKBASE_API void* OpenFileWrite(const wchar_t* path);

// Writes a line break (CR LF).
TKBASE_API void WriteDiv(void* handle);

// 1 when something of that name exists already, else the result of
// CreateDirectoryW (nonzero on success).
TKBASE_API int CreateDir(const wchar_t* path);

// 1 when the path exists or was created with all its missing parent
// folders; 0 when it could not be created.
TKBASE_API int ReviseFolder(const wchar_t* path);

// Moves the files `from`\*`ext` into the folder `to`, replacing files of the
// same name. 0 when nothing matches, or at the first copy that fails (after
// a message box with `caption`; the files moved so far stay moved); else 1.
TKBASE_API int MoveFiles(const wchar_t* from, const wchar_t* to, const wchar_t* ext,
                         const wchar_t* caption);

// dest = dir joined with the decimal `number`, then `ext` added. `dest`
// holds MAX_PATH characters; returns dest.
TKBASE_API wchar_t* GetFullPath(wchar_t* dest, const wchar_t* dir, unsigned long number,
                                const wchar_t* ext);

// dest = dir joined with `name`; `ext` is added only when that has no
// extension yet. `dest` holds MAX_PATH characters; returns dest.
TKBASE_API wchar_t* GetFullPath(wchar_t* dest, const wchar_t* dir, const wchar_t* name,
                                const wchar_t* ext);

// The folder of the running program with a trailing backslash, into a
// buffer of MAX_PATH characters; 0 when the module name cannot be had.
TKBASE_API int GetPathToExeW(wchar_t* buf);
TKBASE_API int GetPathToExeA(char* buf);

} // namespace TK
