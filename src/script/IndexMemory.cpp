#include "script/IndexMemory.h"

#include "platform/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Blocks of whole large pages, aligned to them (the index's memory asks for 2 MiB at least).
class LargePageMemory : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t) override {
        const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        void* block = ::operator new (size, std::align_val_t{kLargePage});
        AdviseLargePages(block, size);
        return block;
    }

    void do_deallocate(void* block, std::size_t, std::size_t) override {
        ::operator delete (block, std::align_val_t{kLargePage});
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};

std::pmr::memory_resource* LargePages() {
    static LargePageMemory pages; // holds nothing: one serves every thread
    return &pages;
}

// Hands out memory in order from blocks of 2 MiB (or of what a larger request needs), and gives
// it all back at once when it goes. Unlike the standard monotonic resource, whose blocks double,
// it wastes less than a block at the end.
class BlockMemory : public std::pmr::memory_resource {
public:
    ~BlockMemory() override {
        for (const Block& block : blocks_)
            LargePages()->deallocate(block.start, block.size);
    }

private:
    struct Block {
        void* start;
        std::size_t size;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        void* at = next_;
        if (!std::align(alignment, bytes, at, left_)) {
            const std::size_t size = std::max(kLargePage, bytes + alignment);
            next_ = LargePages()->allocate(size);
            blocks_.push_back({next_, size});
            left_ = size;
            at = next_;
            std::align(alignment, bytes, at, left_);
        }
        next_ = static_cast<char*>(at) + bytes;
        left_ -= bytes;
        return at;
    }

    void do_deallocate(void*, std::size_t, std::size_t) override {}

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::vector<Block> blocks_;
    void* next_ = nullptr;
    std::size_t left_ = 0;
};
} // namespace

std::unique_ptr<std::pmr::memory_resource> NewIndexMemory() {
    return std::make_unique<BlockMemory>();
}
