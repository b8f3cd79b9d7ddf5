/*
 * Derives the names of a script's files by cutting off a path's extension and appending another.
 */
#include "document/FileNames.h"

#include "platform/Paths.h"
#include "text/ByteText.h"

namespace {
// The file name's extension with its dot; empty when it has none.
std::string_view Extension(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    const std::size_t dot = name.rfind('.');
    // The last dot counts: "a.b.ini" gives ".ini", and "a." gives ".", so a trailing dot is
    // replaced too.
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}
} // namespace

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    std::string result(path.substr(0, path.size() - Extension(path).size()));
    result += ext;
    return result;
}

std::string CommentsFileName(std::string_view missionPath) {
    return ChangeFileExt(SystemFilePath(missionPath), ".comments");
}

std::string MissionFileName(std::string_view chosenPath) {
    const std::string_view extension = Extension(chosenPath);
    // The length check turns the prefix test into equality; without it ".initial" would pass as
    // ".ini".
    if (extension.size() == 4 && StartsWithAsciiNoCase(extension, ".ini"))
        return std::string(chosenPath);
    return ChangeFileExt(chosenPath, ".ini");
}
