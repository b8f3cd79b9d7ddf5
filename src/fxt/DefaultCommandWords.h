#pragma once

#include <array>
#include <string>
#include <string_view>

// The commands whose last parameter is a text number, as the command word list starts. The
// last word repeats the sixth, as it always has.
inline constexpr std::array<std::string_view, 10> kDefaultFxtCommandWords = {
    "BRIEF",        "KF_BRIEF_GENERAL", "KF_BRIEF_TIMED", "P_BRIEF",      "P_BRIEF_TIMED",
    "SPEECH_BRIEF", "FRENZY_BRIEF",     "MESSAGE_BRIEF",  "MOBILE_BRIEF", "SPEECH_BRIEF"};

// The command word list's text as it starts: the default words, one a line.
inline std::string DefaultCommandWordText() {
    std::string text;
    for (std::string_view word : kDefaultFxtCommandWords)
        text.append(word).append("\n");
    text.pop_back();
    return text;
}
