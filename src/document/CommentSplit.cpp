/*
 * Cuts a line in two at one shared position, so both parts joined give the line back unchanged.
 */
#include "document/CommentSplit.h"

namespace {
std::size_t CommentStart(std::string_view line) {
    const std::size_t start = line.find("//");
    return start == std::string_view::npos ? line.size() : start;
}
} // namespace

std::string_view CommentFreeText(std::string_view line) {
    return line.substr(0, CommentStart(line));
}

std::string_view CommentPart(std::string_view line) {
    return line.substr(CommentStart(line));
}
