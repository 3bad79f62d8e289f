// Memory for the many small records that a statistics file holds: taken in
// large blocks and given back all at once, with the store. A file of 65535
// attempts per layout would otherwise make two heap blocks per attempt, and
// making those costs more than reading the attempts.
#pragma once

#include "tktutor/Export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace TK {

class TKTUTOR_API CRecordStore {
public:
    CRecordStore();
    ~CRecordStore();
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;

    // `bytes` bytes aligned to `align` (a power of two up to that of any
    // object); they stay until Clear or the store's end, whatever is made
    // and destroyed in them.
    void* Take(size_t bytes, size_t align)
    {
        const size_t skip = (align - reinterpret_cast<std::uintptr_t>(m_pNext) % align) % align;
        if (bytes + skip > m_nLeft)
            return TakeBlock(bytes);
        void* at = m_pNext + skip;
        m_pNext += bytes + skip;
        m_nLeft -= bytes + skip;
        return at;
    }
    // Frees every block; nothing made in them may be used any more.
    void Clear();

private:
    enum : size_t { BLOCK_BYTES = 256 * 1024 };
    // A new block, aligned for any object.
    void* TakeBlock(size_t bytes);

    std::vector<std::unique_ptr<char[]>> m_Blocks;
    char* m_pNext; // free bytes of the newest block
    size_t m_nLeft;
};

// A standard allocator that takes from a store (not owned), or from the heap
// without one. What a store gave goes back only with the store, so a
// container in a store must not outlive it; a copy of such a container
// goes to the heap.
template <typename T>
class CStoreAllocator {
public:
    typedef T value_type;
    typedef std::true_type propagate_on_container_move_assignment;

    CStoreAllocator() noexcept : m_pStore(nullptr) {}
    explicit CStoreAllocator(CRecordStore* store) noexcept : m_pStore(store) {}
    template <typename U>
    CStoreAllocator(const CStoreAllocator<U>& other) noexcept : m_pStore(other.GetStore())
    {
    }

    T* allocate(size_t count)
    {
        return m_pStore ? static_cast<T*>(m_pStore->Take(count * sizeof(T), alignof(T)))
                        : std::allocator<T>().allocate(count);
    }
    void deallocate(T* at, size_t count) noexcept
    {
        if (!m_pStore)
            std::allocator<T>().deallocate(at, count);
    }
    CStoreAllocator select_on_container_copy_construction() const { return CStoreAllocator(); }

    CRecordStore* GetStore() const { return m_pStore; }
    template <typename U>
    bool operator==(const CStoreAllocator<U>& other) const
    {
        return m_pStore == other.GetStore();
    }
    template <typename U>
    bool operator!=(const CStoreAllocator<U>& other) const
    {
        return m_pStore != other.GetStore();
    }

private:
    CRecordStore* m_pStore;
};

} // namespace TK
