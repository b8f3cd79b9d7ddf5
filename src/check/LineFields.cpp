#include "check/LineFields.h"

#include <algorithm>

namespace {
// What a byte means to the splitter. The end-of-file byte some old editors leave after the last
// line reads as a space.
enum ByteClass : unsigned char { Plain, Bracket, Space, LineBreak, Slash, Brace };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (const char c : {' ', '\t', '\x1a'})
        classes[static_cast<unsigned char>(c)] = Space;
    for (const char c : {'\r', '\n'})
        classes[static_cast<unsigned char>(c)] = LineBreak;
    classes['/'] = Slash;
    classes['{'] = Brace;
    for (const char c : {'(', ')', '}'})
        classes[static_cast<unsigned char>(c)] = Bracket;
    return classes;
}();

ByteClass ClassOf(char c) {
    return kByteClasses[static_cast<unsigned char>(c)];
}

bool IsLineBreak(char c) {
    return ClassOf(c) == LineBreak;
}

bool IsCommentAt(std::string_view text, std::size_t at) {
    return text[at] == '/' && at + 1 < text.size() && text[at + 1] == '/';
}

std::size_t LineEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsLineBreak(text[at]))
        ++at;
    return at;
}

// After a line that ends at `end`: past its CR LF, LF or lone CR.
std::size_t NextLineStart(std::string_view text, std::size_t end) {
    if (end >= text.size())
        return text.size();
    return text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
}

// Where the "//" comment starts in [at, end), or end.
std::size_t CommentStart(std::string_view text, std::size_t at, std::size_t end) {
    return std::min(text.substr(at, end - at).find("//"), end - at) + at;
}

// Where a triple that starts at `at` ends: after its ")" when one comes on the line before any
// other bracket, brace or comment; nothing otherwise.
std::optional<std::size_t> TripleEnd(std::string_view text, std::size_t at) {
    for (std::size_t end = at + 1; end < text.size(); ++end) {
        const ByteClass type = ClassOf(text[end]);
        if (type == Bracket)
            return text[end] == ')' ? std::optional(end + 1) : std::nullopt;
        if (type == LineBreak || type == Brace || (type == Slash && IsCommentAt(text, end)))
            return std::nullopt;
    }
    return std::nullopt;
}

// Where a field that starts at `at` ends: a triple at its ")", every other field at a space, a
// "{", a "//" or the end of the line.
std::size_t FieldEnd(std::string_view text, std::size_t at) {
    if (text[at] == '(') {
        if (const std::optional<std::size_t> end = TripleEnd(text, at))
            return *end;
    }
    std::size_t end = at + 1;
    while (end < text.size()) {
        const ByteClass type = ClassOf(text[end]);
        if (type <= Bracket) { // Plain or Bracket: most bytes
            ++end;
            continue;
        }
        if (type != Slash || IsCommentAt(text, end))
            break;
        ++end;
    }
    return end;
}

void Keep(LineFields& split, const Field& field) {
    if (split.count < LineFields::kKept)
        split.fields[split.count] = field;
    ++split.count;
    split.last = field;
}
} // namespace

// One pass over each byte, no separate search for the line's end or its comment: this runs over
// scripts of a million lines.
std::size_t SplitNextLine(std::string_view text, std::size_t from, LineFields& split) {
    split.count = 0;
    split.unclosedBrace.reset();
    std::size_t at = from;
    while (at < text.size() && !IsLineBreak(text[at]) && !IsCommentAt(text, at)) {
        const ByteClass type = ClassOf(text[at]);
        if (type == Space) {
            ++at;
        } else if (type == Brace) {
            const std::size_t lineEnd = LineEnd(text, at);
            const std::size_t commentAt = CommentStart(text, at, lineEnd);
            const std::size_t close = text.substr(0, commentAt).find('}', at);
            if (close == std::string_view::npos) {
                split.unclosedBrace = at - from;
                split.width = commentAt - from;
                return NextLineStart(text, lineEnd);
            }
            at = close + 1;
        } else {
            const std::size_t end = FieldEnd(text, at);
            Keep(split, {text.substr(at, end - at), at - from, end - from});
            at = end;
        }
    }
    split.width = at - from;
    const bool atLineEnd = at == text.size() || IsLineBreak(text[at]);
    return NextLineStart(text, atLineEnd ? at : LineEnd(text, at));
}

LineFields SplitLineFields(std::string_view line) {
    LineFields split;
    SplitNextLine(line, 0, split);
    return split;
}

namespace {
// A whole number after optional spaces and before the separator `end`; at moves past it.
std::optional<std::int64_t> TripleNumber(std::string_view text, std::size_t& at, char end) {
    while (at < text.size() && ClassOf(text[at]) == Space)
        ++at;
    const std::size_t begin = at;
    while (at < text.size() && text[at] != end && ClassOf(text[at]) != Space)
        ++at;
    const std::optional<std::int64_t> value = ParseWholeNumber(text.substr(begin, at - begin));
    while (at < text.size() && ClassOf(text[at]) == Space)
        ++at;
    if (!value || at >= text.size() || text[at] != end)
        return std::nullopt;
    ++at;
    return value;
}
} // namespace

std::optional<Triple> ParseTriple(std::string_view text) {
    std::size_t at = 1;
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    const auto x = TripleNumber(text, at, ',');
    const auto y = x ? TripleNumber(text, at, ',') : std::nullopt;
    const auto z = y ? TripleNumber(text, at, ')') : std::nullopt;
    if (!z || at != text.size())
        return std::nullopt;
    return Triple{*x, *y, *z};
}
