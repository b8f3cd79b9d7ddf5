/*
 * Passes memory hints to the kernel and to glibc, and does nothing where they are not offered.
 */
#include "platform/Memory.h"

#include <sys/mman.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void AdviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);
#endif
}

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20; // a fixed size turns the raising off
    // Blocks from 1 MiB up that need new memory get their own mapping, which free() unmaps.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}
