/*
 * Sorts the words of a command line into positional words and options, told by the caller which
 * options take a value; an option that fits neither set raises UsageError.
 */
#include "cli/CliArgs.h"

std::optional<std::string> CliArgs::option(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

CliArgs ParseCliArgs(const std::vector<std::string>& words,
                     const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags) {
    CliArgs args;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A single dash opens no option, so "-" and "-1" are positional.
        if (optionsEnded || !word.starts_with("--")) {
            args.positional.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            // Only the first "=" splits: "--a=b=c" has the value "b=c", and "--a=" an empty one.
            const std::string name = word.substr(0, equals);
            if (flags.contains(name))
                throw UsageError(name + " takes no value");
            if (!valueOptions.contains(name))
                throw UsageError("unknown option " + name);
            args.options[name] = word.substr(equals + 1);
        } else if (flags.contains(word)) {
            args.options[word] = "";
        } else if (valueOptions.contains(word)) {
            if (i + 1 >= words.size())
                throw UsageError(word + " needs a value");
            // The next word is taken whatever it starts with, even "--". A repeated option keeps
            // its last value.
            args.options[word] = words[++i];
        } else {
            throw UsageError("unknown option " + word);
        }
    }
    return args;
}
