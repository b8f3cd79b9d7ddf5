/*
 * Shifts the text line numbers that a finding's message mentions. WithTextLinesMoved scans the
 * message for a marker phrase, then walks the list of numbers behind it, with NumberAt giving each
 * value and where its digits end. All other text is copied unchanged, so a message without a
 * marker comes back as it was.
 */
#include "script/Diagnostic.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at `at`, as a number, and where they end; nothing when there are none.
std::optional<std::pair<std::int64_t, std::size_t>> NumberAt(std::string_view text,
                                                             std::size_t at) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A number too large for 64 bits fails here too, and the caller then leaves it as written.
    if (error != std::errc() || end == text.data() + at)
        return std::nullopt;
    return std::pair{value, static_cast<std::size_t>(end - text.data())};
}
} // namespace

std::string WithTextLinesMoved(std::string_view message, std::ptrdiff_t by) {
    static constexpr std::array<std::string_view, 3> kMarkers = {"on line ", "on lines ", "(line "};
    std::string moved;
    // The message before this offset is already in `moved`, with its numbers rewritten.
    std::size_t copied = 0;
    for (std::size_t at = 0; at < message.size(); ++at) {
        std::size_t listAt = std::string_view::npos;
        const bool wordStarts = at == 0 || message[at - 1] == ' ' || message[at - 1] == '(';
        for (const std::string_view marker : kMarkers) {
            // "(line 12)", "on line 12", but never "action line 12", a line's own number
            if (message.substr(at).starts_with(marker) && (marker.front() == '(' || wordStarts))
                listAt = at + marker.size();
        }
        if (listAt == std::string_view::npos || listAt >= message.size() ||
            !IsDigit(message[listAt]))
            continue;
        // The list: numbers apart by ", " and " and ", up to a count of more lines.
        for (std::size_t next = listAt;;) {
            const auto number = NumberAt(message, next);
            if (!number || message.substr(number->second).starts_with(" more"))
                break;
            moved.append(message.substr(copied, next - copied));
            moved.append(std::to_string(number->first + by));
            copied = number->second;
            const std::string_view rest = message.substr(copied);
            if (rest.starts_with(", ") && rest.size() > 2 && IsDigit(rest[2]))
                next = copied + 2;
            else if (rest.starts_with(" and ") && rest.size() > 5 && IsDigit(rest[5]))
                next = copied + 5;
            else
                break;
        }
        // The loop's ++at then lands just past the last number rewritten.
        at = copied > at ? copied - 1 : at;
    }
    moved.append(message.substr(copied));
    return moved;
}
