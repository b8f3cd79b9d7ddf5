#pragma once

#include <cstddef>

// Asks the system to back the block with large pages where it can: a hint, which changes
// nothing the program sees when the system does not take it.
void AdviseLargePages(void* block, std::size_t size);
