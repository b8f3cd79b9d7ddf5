#include "platform/Memory.h"

// Windows gives large pages only to a program whose user holds the privilege to lock pages in
// memory, and only when the memory is taken for them from the start: ordinary pages it is.
void AdviseLargePages(void*, std::size_t) {}

// The system's heap gives the pages of a large block back when it is freed.
void ReturnLargeBlocksWhenFreed() {}
