#include "document/FileNames.h"

std::string_view FileNamePart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const std::size_t nameStart = path.size() - FileNamePart(path).size();
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
    std::string result(hasExtension ? path.substr(0, dot) : path);
    result += ext;
    return result;
}

std::string CommentsFileName(std::string_view missionPath) {
    return ChangeFileExt(missionPath, ".comments");
}

std::string MissionFileName(std::string_view chosenPath) {
    return ChangeFileExt(chosenPath, ".ini");
}
