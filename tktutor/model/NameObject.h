// A named, ordered list of owned T objects with a versioned record: the keys
// of a keyboard, the figures of an animation scene. T has a default
// constructor, a virtual destructor and the two Serialize operations.
#pragma once

#include "tkbase/Serialize.h"
#include "tkbase/String.h"

#include <istream>
#include <ostream>
#include <utility>
#include <vector>

namespace TK {

template <typename T>
class CNameObject {
public:
    CNameObject() { m_Name = L"New"; }
    virtual ~CNameObject() { Clear(); }
    CNameObject(const CNameObject&) = delete;
    CNameObject& operator=(const CNameObject&) = delete;

    void SetName(const wchar_t* name) { m_Name = name; }
    const wchar_t* GetName() const { return m_Name.GetW(); }

    int GetCount() const { return static_cast<int>(m_Items.size()); }
    // The element at `index`, or none out of range.
    T* Get(int index) const
    {
        return index >= 0 && index < GetCount() ? m_Items[static_cast<size_t>(index)] : nullptr;
    }
    // Appends an element; the list owns it from now on.
    void Add(T* item)
    {
        if (item)
            m_Items.push_back(item);
    }
    // Removes and destroys the element at `index`.
    void Delete(int index)
    {
        if (T* item = Get(index)) {
            m_Items.erase(m_Items.begin() + index);
            delete item;
        }
    }
    // Exchanges two elements; false when either index is out of range.
    bool Swap(int a, int b)
    {
        if (!Get(a) || !Get(b))
            return false;
        std::swap(m_Items[static_cast<size_t>(a)], m_Items[static_cast<size_t>(b)]);
        return true;
    }
    void Clear()
    {
        for (T* item : m_Items)
            delete item;
        m_Items.clear();
    }

    // Record: version (1), name, count, then the elements' records.
    virtual void Serialize(std::ostream& out) const
    {
        SerializeUS(out, 1);
        m_Name.Serialize(out);
        const size_t count = m_Items.size() < 0xFFFF ? m_Items.size() : 0xFFFF;
        SerializeUS(out, static_cast<unsigned short>(count));
        for (size_t i = 0; i < count; ++i)
            m_Items[i]->Serialize(out);
    }

    // Clears first. A version other than 1 shows "Wrong version file: *.wrd"
    // (once per stream, TK::ReportOnce) and reads nothing more. Returns 1, or 0 for a damaged record, whose
    // elements read whole are kept (tkbase/Serialize.h).
    virtual int Serialize(std::istream& in)
    {
        Clear();
        const unsigned short version = SerializeUS(in);
        if (!in)
            return RecordDamaged(in);
        if (version != 1) {
            ReportOnce(in, L"Wrong version file: *.wrd");
            return 1;
        }
        m_Name.Serialize(in);
        const unsigned short count = SerializeUS(in);
        // Every element record holds at least its 16-bit version.
        if (!in || !StreamHolds(in, 2ull * count))
            return RecordDamaged(in);
        for (unsigned short i = 0; i < count; ++i) {
            T* item = new T;
            if (!item->Serialize(in)) {
                delete item;
                return 0;
            }
            m_Items.push_back(item);
        }
        return 1;
    }

private:
    CString m_Name;
    std::vector<T*> m_Items; // owned
};

} // namespace TK
