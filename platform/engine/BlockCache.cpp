/*
 * Fetches blocks from malloc when a thread's lists have none, and frees those lists when the
 * thread ends.
 */
#include "platform/engine/BlockCache.h"

#include <cstdlib>

namespace tessera {

struct BlockCacheCleaner {
    bool armed = false;
    ~BlockCacheCleaner() {
        // Set before the lists are emptied, so a block given back later goes to free and not onto
        // a finished list.
        BlockCache::threadEnded_ = true;
        for (BlockCache::Free*& head : BlockCache::heads_) {
            while (BlockCache::Free* block = head) {
                head = block->next;
                std::free(block);
            }
        }
    }
};

void* BlockCache::TakeNew(std::size_t size) {
    if (!threadEnded_) {
        thread_local BlockCacheCleaner cleaner;
        cleaner.armed = true;
    }
    // Blocks of one class are interchangeable: each is made as large as its class.
    const std::size_t rounded = size - 1 < kLargest ? ((size - 1) / kGranule + 1) * kGranule : size;
    // 40 bytes become 48; 0 wraps in size - 1, escapes rounding and asks for 1.
    void* block = std::malloc(rounded == 0 ? 1 : rounded);
    if (!block) throw std::bad_alloc();
    return block;
}

void BlockCache::GiveBack(void* block) noexcept { std::free(block); }

}  // namespace tessera
