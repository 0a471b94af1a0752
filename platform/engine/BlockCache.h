#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace tessera {

// Small blocks of memory kept for reuse by the thread that released them. Every game builds
// and tears down a world of a few thousand objects and components; malloc and free of each
// cost far more than taking a block of the same size back from a list. Blocks are ordinary
// malloc memory, so a block may be released on another thread than the one that took it;
// a thread's kept blocks go back to malloc when it ends. Sizes above kLargest go straight
// to malloc.
class BlockCache {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;

    static void* Take(std::size_t size) {
        if (size - 1 < kLargest) {
            Free*& head = heads_[(size - 1) / kGranule];
            if (Free* block = head) {
                head = block->next;
                return block;
            }
        }
        return TakeNew(size);
    }

    static void Give(void* block, std::size_t size) noexcept {
        if (!block) return;
        if (size - 1 < kLargest && !threadEnded_) {
            Free*& head = heads_[(size - 1) / kGranule];
            Free* freed = static_cast<Free*>(block);
            freed->next = head;
            head = freed;
            return;
        }
        GiveBack(block);
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t kClasses = kLargest / kGranule;

    static void* TakeNew(std::size_t size);
    static void GiveBack(void* block) noexcept;
    friend struct BlockCacheCleaner;

    // Plain thread-locals (no guard on each use); a cleaner made on the first malloc
    // returns the kept blocks when the thread ends.
    static inline thread_local Free* heads_[kClasses] = {};
    static inline thread_local bool threadEnded_ = false;
};

// The allocator of the engine's own small containers (children, components), drawing on
// the block cache.
template <class T>
struct CachedAllocator {
    using value_type = T;
    CachedAllocator() = default;
    template <class U>
    CachedAllocator(const CachedAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
    T* allocate(std::size_t n) { return static_cast<T*>(BlockCache::Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { BlockCache::Give(block, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const CachedAllocator&, const CachedAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace tessera
