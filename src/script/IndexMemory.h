#pragma once

#include <memory>
#include <memory_resource>

// Memory for the entries of an index built from a whole text. The index of a long script is tens
// of MiB written once; touched page by page, the kernel's work for each new 4 KiB page costs more
// than reading the lines does. This memory is taken from the system in blocks of at least 2 MiB,
// which the kernel may back with huge pages, and handed out in order; nothing is given back
// before the whole memory goes. Sections that an update brings keep their entries elsewhere, so
// what the index holds here is at most what it was built with.
std::unique_ptr<std::pmr::memory_resource> NewIndexMemory();
