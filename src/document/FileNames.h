#pragma once

#include <string>
#include <string_view>

// The path with the extension of its file name replaced by ext (which starts with "."), or
// with ext appended when the file name has none. A "." in a folder name is not an extension.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

// The comments file that belongs to a mission file: named from the name the system gives the
// mission ("dot.ini." is "dot.ini" on Windows).
std::string CommentsFileName(std::string_view missionPath);

// The mission file that Save As writes for a name chosen in the save dialog: the name as typed
// when its extension is already ".ini" in any letter case (the game's own files are upper
// case), otherwise the name with its extension replaced by, or with, ".ini".
std::string MissionFileName(std::string_view chosenPath);
