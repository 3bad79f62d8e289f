#include "tktutor/model/RecordStore.h"

namespace TK {

CRecordStore::CRecordStore() : m_pNext(nullptr), m_nLeft(0) {}

CRecordStore::~CRecordStore() = default;

void CRecordStore::Clear()
{
    m_Blocks.clear();
    m_pNext = nullptr;
    m_nLeft = 0;
}

void* CRecordStore::TakeBlock(size_t bytes)
{
    // A large request gets a block of its own, so the newest block's free
    // bytes stay for the small ones after it.
    if (bytes > BLOCK_BYTES / 4) {
        m_Blocks.emplace_back(new char[bytes]);
        return m_Blocks.back().get();
    }
    m_Blocks.emplace_back(new char[BLOCK_BYTES]);
    m_pNext = m_Blocks.back().get() + bytes;
    m_nLeft = BLOCK_BYTES - bytes;
    return m_Blocks.back().get();
}

} // namespace TK
