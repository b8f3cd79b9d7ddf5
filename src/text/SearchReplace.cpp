/*
 * Finds a text in a list of lines, forwards or backwards from the caret, and builds the text that
 * replaces a run of matches. Both find functions drive WalkMatches, which limits each line to its
 * searchable part and asks LineMatcher about places in it; the callback's answer decides whether
 * the walk goes on. Matches lie within one line, do not overlap, and the search does not wrap
 * round at the ends.
 */
#include "text/SearchReplace.h"

#include "text/ByteText.h"

#include <algorithm>
#include <cstring>

namespace {
// Latin-1 letters: the three single codes lie outside the accented block, and the multiplication
// and division signs, 0xD7 and 0xF7, are left out of it. An underscore is not counted, so a
// whole-word search for "CAR" matches in "CAR_1".
bool IsLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Tests one search text against places in a line. It holds a view of that text, which must outlive
// it and must not be empty, because the constructor reads the first character.
class LineMatcher {
public:
    LineMatcher(std::string_view text, const SearchOptions& options)
        : text_(text), options_(options), first_(Key(static_cast<unsigned char>(text[0]))) {}

    bool matchesAt(std::string_view line, std::size_t at) const {
        // Most places fail at their first character: that test comes first and cheaply.
        if (at + text_.size() > line.size() || Key(static_cast<unsigned char>(line[at])) != first_)
            return false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            auto a = static_cast<unsigned char>(line[at + i]);
            auto b = static_cast<unsigned char>(text_[i]);
            // Equal bytes pass without a table lookup; when case matters, any difference already
            // decides.
            if (a != b && (options_.matchCase || FoldLatin1Case(a) != FoldLatin1Case(b)))
                return false;
        }
        return !options_.wholeWord || isWholeWord(line, at);
    }

    std::size_t size() const { return text_.size(); }

    // The first place from `at` on, up to `last`, whose character could start a match.
    std::size_t nextStart(std::string_view line, std::size_t at, std::size_t last) const {
        // Nothing is left to search. Returning a place past last ends the caller's loop, and the
        // count given to memchr below stays positive.
        if (at > last)
            return at;
        // With exact case a single byte value can start a match, so memchr can look for it.
        // Without it, two values may fold to first_, and each byte has to be folded.
        if (options_.matchCase) {
            const auto* hit =
                static_cast<const char*>(std::memchr(line.data() + at, first_, last + 1 - at));
            return hit ? static_cast<std::size_t>(hit - line.data()) : last + 1;
        }
        while (at <= last && FoldLatin1Case(static_cast<unsigned char>(line[at])) != first_)
            ++at;
        return at;
    }

private:
    bool isWholeWord(std::string_view line, std::size_t at) const {
        const std::size_t end = at + text_.size();
        // The start and the end of the line count as word boundaries.
        const bool before = at > 0 && IsLetterOrDigit(static_cast<unsigned char>(line[at - 1]));
        const bool after =
            end < line.size() && IsLetterOrDigit(static_cast<unsigned char>(line[end]));
        return !before && !after;
    }

    unsigned char Key(unsigned char c) const { return options_.matchCase ? c : FoldLatin1Case(c); }

    std::string_view text_;
    SearchOptions options_;
    // Must stay declared after options_: members are initialised in this order, and Key reads
    // options_ to work out this value.
    unsigned char first_;
};

// Calls take(match) for each match in search order until it returns false.
template <typename Take>
void WalkMatches(const std::vector<std::string_view>& lines, std::string_view text,
                 TextPosition caret, const SearchOptions& options, Take take) {
    if (text.empty() || lines.empty() || caret.line >= lines.size())
        return;
    const LineMatcher matcher(text, options);
    // Signed, so that a backward walk can step to -1 and stop.
    const auto n = static_cast<long>(lines.size());
    const long step = options.backwards ? -1 : 1;
    for (long l = static_cast<long>(caret.line); l >= 0 && l < n; l += step) {
        const std::string_view line = lines[l];
        const bool caretLine = l == static_cast<long>(caret.line);
        // The part of the line inside the range: [from, to).
        const std::size_t from = (!options.backwards && caretLine) ? caret.column : 0;
        // Backwards, a match must end at or before the caret; forwards, it may start right at it.
        // The caret's column is cut to the line's length.
        const std::size_t to =
            (options.backwards && caretLine) ? std::min(caret.column, line.size()) : line.size();
        // A forward search with the caret beyond the line's end has from > to; that is tested
        // first because the unsigned subtraction would wrap. The length test also keeps last below
        // from going under zero.
        if (from > to || to - from < text.size())
            continue;
        if (!options.backwards) {
            const std::size_t last = to - text.size();
            for (std::size_t at = matcher.nextStart(line, from, last); at <= last;
                 at = matcher.nextStart(line, at, last)) {
                if (matcher.matchesAt(line, at)) {
                    if (!take(TextMatch{static_cast<std::size_t>(l), at, text.size()}))
                        return;
                    // Continues after the match, so matches never overlap: "aa" in "aaaa" is found
                    // at 0 and 2.
                    at += text.size();
                } else {
                    ++at;
                }
            }
        } else {
            // Goes by where a match would end, so overlaps resolve from the right: "aa" in "aaa"
            // is found at 1 backwards but at 0 forwards. The condition keeps at from wrapping
            // below zero.
            for (std::size_t end = to; end >= from + text.size();) {
                const std::size_t at = end - text.size();
                if (matcher.matchesAt(line, at)) {
                    if (!take(TextMatch{static_cast<std::size_t>(l), at, text.size()}))
                        return;
                    end = at;
                } else {
                    --end;
                }
            }
        }
    }
}
} // namespace

std::optional<TextMatch> FindFromCaret(const std::vector<std::string_view>& lines,
                                       std::string_view text, TextPosition caret,
                                       const SearchOptions& options) {
    std::optional<TextMatch> found;
    WalkMatches(lines, text, caret, options, [&found](const TextMatch& match) {
        found = match;
        // False stops the walk at the first match.
        return false;
    });
    return found;
}

std::vector<TextMatch> FindAllFromCaret(const std::vector<std::string_view>& lines,
                                        std::string_view text, TextPosition caret,
                                        const SearchOptions& options) {
    std::vector<TextMatch> all;
    // Matches are kept in search order, so a backward search lists them from the caret towards the
    // start.
    WalkMatches(lines, text, caret, options, [&all](const TextMatch& match) {
        all.push_back(match);
        return true;
    });
    return all;
}

// Gives only the new text from the first match to the end of the last, not what lies outside. The
// starts are offsets into text and must ascend without overlapping. For "xaybaz" with starts 1 and
// 4, length 1 and replacement "QQ", the result is "QQybQQ".
std::string ReplacedSpan(std::string_view text, const std::vector<std::size_t>& starts,
                         std::size_t length, std::string_view replacement) {
    if (starts.empty())
        return {};
    std::string span;
    // Room for the old span plus every replacement: at least what the result needs, as the
    // replaced matches are not subtracted.
    span.reserve(starts.back() + length - starts.front() + starts.size() * replacement.size());
    std::size_t at = starts.front();
    for (const std::size_t start : starts) {
        // The unchanged text between the previous match and this one; empty for the first.
        span.append(text.substr(at, start - at));
        span.append(replacement);
        at = start + length;
    }
    return span;
}
