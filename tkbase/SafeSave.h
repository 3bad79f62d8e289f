// Crash-safe saving: the new contents go to a temporary file in the target's
// folder, reach the disk, and then replace the target in one step. A crash
// or power loss leaves the old file or the new one, never a cut or missing
// one; on failure the target stays as it was and no temporary file is left.
#pragma once

#include "tkbase/Export.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace TK {

// Saves `size` bytes as the file `path`; 1 on success, 0 on failure.
TKBASE_API int SafeSave(const wchar_t* path, const void* data, size_t size);

inline int SafeSave(const wchar_t* path, const std::string& bytes)
{
    return SafeSave(path, bytes.data(), bytes.size());
}

// Saves what `write` puts into the stream (a binary record, say); nothing is
// saved when `write` returns false or the stream fails. The stream lives in
// the caller's module (this is inline), so that stream and locale objects
// never cross the library boundary.
inline int SafeSave(const wchar_t* path, const std::function<bool(std::ostream&)>& write)
{
    std::ostringstream out(std::ios::out | std::ios::binary);
    if (!write || !write(out) || !out)
        return 0;
    return SafeSave(path, out.str());
}

} // namespace TK
