/*
 * Hands out cities of the current folder while another thread may change it: the lock covers only
 * taking the shared pointer, not reading files, and replaced folders are retired so their maps
 * stay valid.
 */
#include "city/CityCache.h"

#include "adapters/CoreText.h"

const CityMap* CityCache::cityFor(std::string_view titleLine) {
    std::shared_ptr<CityFiles> files;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        files = files_;
    }
    // A damaged file checks nothing; the DE-bug page says why.
    return files ? files->cityFor(titleLine) : nullptr;
}

void CityCache::setFolder(const QString& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (files_)
        retired_.push_back(std::move(files_));
    if (!folder.isEmpty())
        files_ = std::make_shared<CityFiles>(CityFolder{CorePath(folder)});
}
