/*
 * Checks a store that hands out raw memory, and vectors whose allocator draws from that store. The
 * first test fills each piece it takes with a pattern and reads them all back only after the last
 * request, so a later piece lying over an earlier one shows up as a foreign byte. The second
 * follows which vectors stay tied to the store when they are copied or assigned.
 */
#include "tktutor/model/RecordStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Taken {
    unsigned char* at;
    size_t bytes;
};

} // namespace

TEST(RecordStore, TakesAlignedBytesThatNeverOverlap)
{
    TK::CRecordStore store;
    // Small and odd sizes, and requests larger than a block or a quarter of
    // one, between them.
    const struct {
        size_t bytes;
        size_t align;
    } requests[] = {{1, 1}, {80, 8}, {180, 2}, {3, 1}, {16, 16}, {70000, 8},
                    {6, 2}, {300000, 16}, {1, 1}, {24, 8}, {65000, 4}, {2, 2}};
    std::vector<Taken> taken;
    for (int round = 0; round < 40; ++round)
        for (const auto& r : requests) {
            unsigned char* at = static_cast<unsigned char*>(store.Take(r.bytes, r.align));
            ASSERT_NE(nullptr, at);
            EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(at) % r.align) << r.bytes;
            // The pattern is the low byte of the request's number: request 5 is filled with 5,
            // request 300 with 44.
            std::memset(at, static_cast<int>(taken.size() & 0xFF), r.bytes);
            taken.push_back({at, r.bytes});
        }
    // Every request still holds its own pattern.
    for (size_t i = 0; i < taken.size(); ++i)
        for (size_t b = 0; b < taken[i].bytes; ++b)
            ASSERT_EQ(i & 0xFF, taken[i].at[b]) << "request " << i << " byte " << b;
    store.Clear();
    EXPECT_NE(nullptr, store.Take(8, 8));
}

TEST(RecordStore, ContainersInAStoreCopyToTheHeap)
{
    typedef std::vector<int, TK::CStoreAllocator<int>> Stored;
    // Declared before the vectors, so it is destroyed after them and their allocators can still
    // reach it.
    TK::CRecordStore store;
    Stored inStore{TK::CStoreAllocator<int>(&store)};
    for (int i = 0; i < 1000; ++i)
        inStore.push_back(i); // grows in the store
    EXPECT_EQ(&store, inStore.get_allocator().GetStore());

    const Stored copy(inStore);
    EXPECT_EQ(nullptr, copy.get_allocator().GetStore());
    // An assigned container keeps where its elements live.
    Stored target{TK::CStoreAllocator<int>(&store)};
    target = copy;
    EXPECT_EQ(&store, target.get_allocator().GetStore());
    Stored onHeap;
    onHeap = inStore;
    EXPECT_EQ(nullptr, onHeap.get_allocator().GetStore());
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(i, copy[i]);
        ASSERT_EQ(i, target[i]);
        ASSERT_EQ(i, onHeap[i]);
    }
    // From here on only the two heap vectors may be read; the elements of inStore and target lived
    // in the store.
    store.Clear();
    EXPECT_EQ(999, copy.back());
    EXPECT_EQ(999, onHeap.back());
}
