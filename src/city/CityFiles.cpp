/*
 * Finds the map file each title line names and keeps what it read, by name in capitals, so that
 * "nyc.cmp" and "NYC.CMP" share one map. Failures are kept as well, with their reasons, for a
 * later report.
 */
#include "city/CityFiles.h"

#include "document/FileBytes.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "text/ByteText.h"

#include <filesystem>

namespace {
// The file of that name in the folder, in any letter case; empty when there is none.
std::string FileInFolder(const std::string& folder, const std::string& upperName) {
    // With an error code the iterator does not throw: a folder that is not there ends the loop at
    // once and gives an empty path.
    std::error_code error;
    for (std::filesystem::directory_iterator it(NativePath(folder), error), end;
         !error && it != end; it.increment(error)) {
        if (UpperAscii(PathText(it->path().filename())) == upperName)
            return PathText(it->path());
    }
    return {};
}
} // namespace

CityMap ReadCityMap(const std::string& path) {
    return CityMap::Read(ReadFileBytes(path), std::string(FileNamePart(path)));
}

CityFiles::CityFiles(CityFolder folder) : folder_(std::move(folder.path)) {}

CityFiles::CityFiles(const std::string& path) {
    // Whatever is not a folder, a path without a status included, is read as a map file, and so
    // throws when it cannot be read.
    const std::optional<FileStatus> status = StatusOf(path);
    if (status && status->kind == FileStatus::Kind::Folder) {
        folder_ = path;
        return;
    }
    given_ = std::make_shared<const CityMap>(ReadCityMap(path));
    givenName_ = UpperAscii(FileNamePart(path));
    folder_ = FolderPart(path);
    // Entered under its own name, the given map also answers titles that name it, without a second
    // read.
    maps_.emplace(givenName_, given_);
}

const CityMap* CityFiles::cityFor(std::string_view titleLine) {
    const std::string named = CityFileOfTitle(titleLine);
    // No lock is needed here, because given_ is set only during construction; for a folder it is
    // null.
    if (named.empty())
        return given_.get();
    const std::string name = UpperAscii(named);
    // Held while the file is read too, so two threads asking for the same name cause one read; the
    // second waits and finds the entry.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto known = maps_.find(name); known != maps_.end())
        return known->second.get();
    std::shared_ptr<const CityMap> map;
    const std::string file = FileInFolder(folder_, name);
    if (file.empty()) {
        missing_.emplace(named, "no such file in " + folder_);
    } else {
        try {
            map = std::make_shared<const CityMap>(ReadCityMap(file));
        } catch (const ETessaryError& error) {
            missing_.emplace(named, error.what());
        }
    }
    // A null map is stored too, so a missing or damaged file is not tried again. Entries are never
    // removed, which keeps the returned pointer valid.
    maps_.emplace(name, map);
    return map.get();
}

std::map<std::string, std::string> CityFiles::missing() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return missing_;
}
