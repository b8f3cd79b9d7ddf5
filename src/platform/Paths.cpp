/*
 * Splits, joins and converts paths held as text. kWindowsPaths picks the rules at compile time, so
 * elsewhere a backslash or a drive letter is an ordinary part of a name. FileNameStart decides
 * where the name begins for the functions that cut or replace it, while FolderPart and IsSameFile
 * go through NativePath to the standard library.
 */
#include "platform/Paths.h"

#ifdef _WIN32
#include "platform/WindowsText.h"
#endif

#include <algorithm>

namespace {
#ifdef _WIN32
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif
} // namespace

bool IsFolderSeparator(char c) {
    return c == '/' || (kWindowsPaths && c == '\\');
}

std::size_t FileNameStart(std::string_view path) {
    for (std::size_t at = path.size(); at > 0; --at)
        if (IsFolderSeparator(path[at - 1]))
            return at;
    // Reached only without a separator: "C:mission.ini" gives 2 on Windows, "mission.ini" gives 0.
    const bool driveLetter = kWindowsPaths && path.size() >= 2 && path[1] == ':';
    return driveLetter ? 2 : 0;
}

std::string SystemFilePath(std::string_view path) {
    if (!kWindowsPaths || path.starts_with(R"(\\?\)"))
        return std::string(path);
    const std::size_t nameStart = FileNameStart(path);
    std::size_t end = path.size();
    while (end > nameStart && (path[end - 1] == '.' || path[end - 1] == ' '))
        --end;
    // A name of nothing but dots and spaces, such as "..", would vanish, so the path then stays
    // whole.
    return std::string(path.substr(0, end > nameStart ? end : path.size()));
}

// On Windows through the system's own conversion, which takes bytes that are no UTF-8 (and
// UTF-16 that is none) as U+FFFD where the standard library's would throw.
std::filesystem::path NativePath(std::string_view path) {
#ifdef _WIN32
    return std::filesystem::path(WideOf(path));
#else
    return std::filesystem::path(path);
#endif
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    return Utf8Of(path.native());
#else
    return path.string();
#endif
}

std::string UriPathOf(std::string_view path) {
    std::string uriPath(path);
    if constexpr (kWindowsPaths) {
        // "\\?\C:\x" and "\\.\C:\x" are "C:\x"; "\\?\UNC\server\x" is "\\server\x".
        for (const std::string_view prefix : {R"(\\?\UNC\)", R"(\\?\)", R"(\\.\)"}) {
            // The UNC prefix has to be tried first: the shorter "\\?\" matches the same paths and
            // would leave "UNC\server\x".
            if (uriPath.starts_with(prefix)) {
                uriPath.replace(0, prefix.size(), prefix.ends_with("UNC\\") ? R"(\\)" : "");
                break;
            }
        }
        std::replace(uriPath.begin(), uriPath.end(), '\\', '/');
        // Tested after the separators are turned, so "C:\games" matches as "C:/games"; the
        // drive-relative "C:x" gets no slash.
        if (uriPath.size() >= 3 && uriPath[1] == ':' && uriPath[2] == '/')
            uriPath.insert(0, "/");
    }
    return uriPath;
}

std::string PathOfUriPath(std::string_view uriPath) {
    // The slash before a drive letter belongs to the URI, not to the path.
    const bool driveLetter = uriPath.size() >= 3 && uriPath[0] == '/' && uriPath[2] == ':';
    if (kWindowsPaths && driveLetter)
        uriPath.remove_prefix(1);
    return std::string(uriPath);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // Equal text is enough for a file that does not exist yet; equivalent() would fail on it, and
    // with the error argument gives false instead of throwing.
    return !a.empty() &&
           (a == b || std::filesystem::equivalent(NativePath(a), NativePath(b), error));
}

std::string_view FileNamePart(std::string_view path) {
    return path.substr(FileNameStart(path));
}

std::string FolderPart(std::string_view path) {
    const std::string folder = PathText(NativePath(path).parent_path());
    return folder.empty() ? std::string(".") : folder;
}

std::string PathBeside(std::string_view path, std::string_view name) {
    // The separator or drive letter stays in the part kept: "C:a.ini" with "b.txt" gives "C:b.txt"
    // on Windows.
    return std::string(path.substr(0, FileNameStart(path))).append(name);
}
