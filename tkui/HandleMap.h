// The handle map shared by the window and dialog families (inside tkui
// only): handle to object in constant time, plus the object whose window is
// being created.
#pragma once

#include "tkbase/Platform.h"

#include <unordered_map>

namespace TK {

template <typename T>
class CHandleMap {
public:
    // The one map of the family of T.
    static CHandleMap& Instance()
    {
        static CHandleMap s_Map;
        return s_Map;
    }

    // The object of a handle. An unknown handle is bound to the pending
    // object (`handle` names its handle member): with `once` whatever
    // handle that had, and the pending slot is emptied; without, only while
    // it has no handle yet, and the slot stays for the creator to clear.
    T* Bind(HWND hwnd, HWND T::*handle, bool once)
    {
        if (!hwnd)
            return nullptr;
        if (T* found = Lookup(hwnd))
            return found;
        T* pending = m_pPending;
        if (!pending || (!once && pending->*handle))
            return nullptr;
        if (once)
            m_pPending = nullptr;
        pending->*handle = hwnd;
        Add(pending, hwnd);
        return pending;
    }

    T* Lookup(HWND hwnd) const
    {
        auto found = m_Map.find(hwnd);
        return found == m_Map.end() ? nullptr : found->second;
    }
    void Add(T* object, HWND hwnd)
    {
        if (hwnd)
            m_Map[hwnd] = object;
    }
    void Remove(HWND hwnd) { m_Map.erase(hwnd); }
    // Every entry of the object, and the pending slot when it holds it.
    void RemoveObject(const T* object)
    {
        for (auto it = m_Map.begin(); it != m_Map.end();)
            it = it->second == object ? m_Map.erase(it) : ++it;
        if (m_pPending == object)
            m_pPending = nullptr;
    }

    T* m_pPending = nullptr; // the object whose window is being created; not owned

private:
    std::unordered_map<HWND, T*> m_Map; // objects not owned
};

} // namespace TK
