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
