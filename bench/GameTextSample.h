#pragma once

#include <string>
#include <string_view>

// A decoded game text of `entries` numbered entries from 1000 in a language, as the benchmarks of
// the game text beside the script read it: "[1000]English: get to the phone at the docks, ...".
inline std::string SampleLanguageText(std::string_view language, int entries) {
    std::string text;
    for (int entry = 0; entry < entries; ++entry)
        text.append("[")
            .append(std::to_string(1000 + entry))
            .append("]")
            .append(language)
            .append(": get to the phone at the docks, entry ")
            .append(std::to_string(entry))
            .append("\n");
    return text;
}
