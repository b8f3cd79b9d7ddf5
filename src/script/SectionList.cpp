/*
 * Names a script's sections for display and finds a listed one again after the text has changed.
 * ListSections takes each section with a header number from the index and has SectionName join the
 * header's own columns with the trimmed title. The entries point into the index, so a list is good
 * only as long as that index stays unchanged.
 */
#include "script/SectionList.h"

#include "script/LineFields.h"

#include <algorithm>

namespace {
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of blanks alone ends here, so the search for the last character below always finds
    // one.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
} // namespace

std::vector<ListedSection> ListSections(const ScriptIndex& index,
                                        const std::vector<std::string_view>& lines) {
    std::vector<ListedSection> listed;
    for (const ScriptSection& section : index.sections()) {
        // The lines before the first header and damaged headers have no number. The second test is
        // needed because SectionName reads the header line unchecked.
        if (section.number.given() && section.begin < lines.size())
            listed.push_back({&section, SectionName(section, lines)});
    }
    return listed;
}

std::string SectionName(const ScriptSection& section, std::string_view headerLine,
                        std::string_view titleLine) {
    const SectionNumber& header = section.number;
    std::string name(headerLine.substr(header.begin, header.end - header.begin));
    if (const std::string_view title = TitleText(titleLine); !title.empty())
        name.append(" ").append(title);
    return name;
}

std::string SectionName(const ScriptSection& section, const std::vector<std::string_view>& lines) {
    const std::size_t title = section.layout.title;
    // A missing title is kNoLine, the highest value there is, so the same comparison covers it.
    return SectionName(section, lines[section.begin],
                       title < lines.size() ? lines[title] : std::string_view());
}

const ListedSection* FindListedSection(const std::vector<ListedSection>& listed, std::size_t place,
                                       std::string_view name) {
    // The place is tried first because names can repeat: of two sections with the same name, the
    // one that was picked is kept.
    if (place < listed.size() && listed[place].name == name)
        return &listed[place];
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [name](const ListedSection& l) { return l.name == name; });
    return found == listed.end() ? nullptr : &*found;
}

std::size_t TitleOrHeaderLine(const ScriptSection& section) {
    return section.layout.title != SectionLayout::kNoLine ? section.layout.title : section.begin;
}

std::string_view TitleText(std::string_view line) {
    // The width ends the text before the comment; trimming then removes the blanks left in front
    // of it.
    return Trimmed(line.substr(0, SplitLineFields(line).width));
}
