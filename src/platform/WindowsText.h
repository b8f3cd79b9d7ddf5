#pragma once

#include <string>
#include <string_view>

// Windows only: the program's UTF-8 text as the UTF-16 of the system's calls, and back, and the
// system's error codes as the errno values the program's messages are worded by.

std::wstring WideOf(std::string_view utf8);
std::string Utf8Of(std::wstring_view wide);

// The errno value closest to a Windows error code (GetLastError).
int ErrnoOfWindowsError(unsigned long error);
