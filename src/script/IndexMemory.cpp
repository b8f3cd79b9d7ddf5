#include "script/IndexMemory.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Blocks of whole large pages, aligned to them (the index's memory asks for 2 MiB at least).
class LargePageMemory : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t) override {
        const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        void* block = std::aligned_alloc(kLargePage, size);
        if (!block)
            throw std::bad_alloc();
#ifdef __linux__
        madvise(block, size, MADV_HUGEPAGE); // a hint: without huge pages it is memory as any
#endif
        return block;
    }

    void do_deallocate(void* block, std::size_t, std::size_t) override {
        std::free(block);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};

std::pmr::memory_resource* LargePages() {
    static LargePageMemory pages; // holds nothing: one serves every thread
    return &pages;
}
} // namespace

std::unique_ptr<std::pmr::memory_resource> NewIndexMemory() {
    return std::make_unique<std::pmr::monotonic_buffer_resource>(kLargePage, LargePages());
}
