// Single owners of kernel handles for tkbase's implementations: each closes
// its handle when it goes and cannot be copied.
#pragma once

#include "tkbase/Platform.h"

namespace TK {

// Owner of a handle whose invalid value is INVALID_HANDLE_VALUE, closed with
// `Closer::Close` (CloseHandle for files, FindClose for searches).
template <typename Closer>
class CInvalidHandleOwner {
public:
    explicit CInvalidHandleOwner(HANDLE handle = INVALID_HANDLE_VALUE) : m_hHandle(handle) {}
    ~CInvalidHandleOwner() { Reset(); }
    CInvalidHandleOwner(const CInvalidHandleOwner&) = delete;
    CInvalidHandleOwner& operator=(const CInvalidHandleOwner&) = delete;

    bool IsValid() const { return m_hHandle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_hHandle; }

    // Closes the handle now; true when that succeeded (or there was none).
    bool Reset()
    {
        BOOL ok = TRUE;
        if (IsValid())
            ok = Closer::Close(m_hHandle);
        m_hHandle = INVALID_HANDLE_VALUE;
        return ok != FALSE;
    }

private:
    HANDLE m_hHandle;
};

// Imported functions are no constants, so they are reached through these.
struct CCloseFile {
    static BOOL Close(HANDLE handle) { return CloseHandle(handle); }
};
struct CCloseFind {
    static BOOL Close(HANDLE handle) { return FindClose(handle); }
};

typedef CInvalidHandleOwner<CCloseFile> CFileHandle;
typedef CInvalidHandleOwner<CCloseFind> CFindHandle;

// Owner of an open registry key.
class CRegKey {
public:
    CRegKey() : m_hKey(nullptr) {}
    ~CRegKey()
    {
        if (m_hKey)
            RegCloseKey(m_hKey);
    }
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    // Where RegOpenKeyExW puts the key; only for an empty owner.
    HKEY* Receive() { return &m_hKey; }
    HKEY Get() const { return m_hKey; }

private:
    HKEY m_hKey;
};

} // namespace TK
