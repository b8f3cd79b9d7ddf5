#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Paths are held as text: UTF-8 on Windows, the system's own bytes elsewhere. On Windows a "\"
// separates folders as "/" does, and a name may follow a drive letter ("C:mission.ini").

// Whether the character ends a folder's name in a path.
bool IsFolderSeparator(char c);

// Where the file name of the path starts: after its last folder separator or drive letter.
std::size_t FileNameStart(std::string_view path);

// The file-name part of a path: the text after its last folder separator.
std::string_view FileNamePart(std::string_view path);

// The folder part of a path: the text before its last folder separator, "." for a bare name.
std::string FolderPart(std::string_view path);

// The path of the file of that name in the folder of path.
std::string PathBeside(std::string_view path, std::string_view name);

// The path as the system names the file it leads to. Windows drops the dots and spaces that
// end a file name ("dot.ini." is "dot.ini"), except in a path that starts "\\?\"; elsewhere
// the path as it is.
std::string SystemFilePath(std::string_view path);

// The path as the standard library's file system functions take it, and back.
std::filesystem::path NativePath(std::string_view path);
std::string PathText(const std::filesystem::path& path);

// Whether the two paths name one file: the same path, one of a file yet to be made too, or two
// that lead to one file (links among them); false for an empty path.
bool IsSameFile(const std::string& a, const std::string& b);

// The path a file URI names, from the URI's decoded path part: on Windows, "/C:/games" is
// "C:/games" and "//server/share" stays.
std::string PathOfUriPath(std::string_view uriPath);

// The other way: the path as a URI's path part, before encoding. On Windows folders are
// separated by "/", "C:\games" is "/C:/games", and a long-path or device prefix ("\\?\",
// "\\.\") is dropped.
std::string UriPathOf(std::string_view path);
