#pragma once

#include <cstddef>

// Asks the system to back the block with large pages where it can: a hint, which changes
// nothing the program sees when the system does not take it.
void AdviseLargePages(void* block, std::size_t size);

// Hands the pages of a large block back to the system when it is freed. The C library otherwise
// raises the size from which it gives a block pages of its own to that of the largest block
// freed, so that a program which makes and drops copies of a long text (one for each edit) keeps
// their pages in its heaps, one heap for each thread that made them. For programs that run long.
void ReturnLargeBlocksWhenFreed();
