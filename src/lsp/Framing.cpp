#include "lsp/Framing.h"

#include "text/ByteText.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLongestHeaderLine = 64 * 1024;
constexpr std::string_view kLengthHeader = "content-length:";

// Where "Content-Length:" stands in the text, in any letter case; npos when it does not.
std::size_t LengthHeaderIn(std::string_view text) {
    for (std::size_t at = text.find_first_of("Cc"); at != std::string_view::npos;
         at = text.find_first_of("Cc", at + 1)) {
        if (StartsWithAsciiNoCase(text.substr(at), kLengthHeader))
            return at;
    }
    return std::string_view::npos;
}

// A header line is "Name: value", its name of letters, digits and dashes.
bool IsHeaderLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon != std::string_view::npos && colon > 0 &&
           std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-';
           });
}

// The value of a Content-Length header line; nothing for another line or a value that is no
// whole number of bytes.
std::optional<std::size_t> ContentLength(std::string_view line) {
    if (line.size() < kLengthHeader.size() || !StartsWithAsciiNoCase(line, kLengthHeader))
        return std::nullopt;
    std::string_view value = line.substr(kLengthHeader.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    std::size_t length = 0;
    // For an unsigned type from_chars takes no sign and reports a number too large for size_t, so
    // "-5" fails here. The comparison with the end rejects "42 bytes", where parsing stops after
    // 42.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return std::nullopt;
    return length;
}
} // namespace

MessageReader::MessageReader(ByteSource source, std::size_t maxBody)
    : source_(std::move(source)), maxBody_(maxBody) {}

bool MessageReader::fill(std::size_t count) {
    while (buffer_.size() - start_ < count) {
        // Consumed bytes are cut away once they fill about half the buffer, which keeps it from
        // growing without moving a long unread rest for each small message.
        if (start_ > 0 && start_ >= buffer_.size() / 2) {
            buffer_.erase(0, start_);
            start_ = 0;
        }
        const std::size_t old = buffer_.size();
        buffer_.resize(old + kChunk);
        const std::size_t got = source_(buffer_.data() + old, kChunk);
        buffer_.resize(old + got);
        if (got == 0)
            return false;
    }
    return true;
}

void MessageReader::drop(std::size_t count) {
    start_ += count;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
}

// A line longer than the bound is cut: its bytes are dropped as they come, but for a tail that
// may hold the start of the next header.
bool MessageReader::headerLine(std::string& line) {
    for (std::size_t searched = 0;;) {
        const std::size_t end = buffer_.find('\n', start_ + searched);
        if (end != std::string::npos) {
            line.assign(buffer_, start_, end - start_);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            drop(end + 1 - start_);
            return true;
        }
        searched = buffer_.size() - start_;
        if (searched > kLongestHeaderLine) {
            drop(searched - kLengthHeader.size());
            searched = kLengthHeader.size();
        }
        if (!fill(searched + 1))
            return false;
    }
}

bool MessageReader::hasWholeMessage() const {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    std::size_t at = 0;
    std::optional<std::size_t> length;
    for (;;) {
        const std::size_t end = unread.find('\n', at);
        if (end == std::string_view::npos)
            return false;
        std::string_view line = unread.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        at = end + 1;
        if (line.empty() && length)
            return unread.size() - at >= std::min(*length, maxBody_ + 1);
        if (line.empty())
            continue;
        if (const std::size_t header = LengthHeaderIn(line); header != std::string_view::npos)
            length = ContentLength(line.substr(header)).value_or(0);
    }
}

MessageReader::Read MessageReader::next() {
    std::optional<std::size_t> length;
    bool lengthUnreadable = false;
    std::string line;
    bool anyHeader = false;
    for (;;) {
        if (!headerLine(line)) {
            if (anyHeader || hasBuffered())
                return {Status::End, {}, "the input ended in the middle of a message's header"};
            return {Status::End, {}, {}};
        }
        if (line.empty()) {
            if (!anyHeader)
                continue; // blank lines between messages
            break;
        }
        // Bytes that are no header (the rest of a body whose length was given wrong): on at the
        // next Content-Length, if the line holds one.
        const std::size_t header = LengthHeaderIn(line);
        if (header != std::string::npos)
            line.erase(0, header);
        else if (!IsHeaderLine(line))
            continue;
        anyHeader = true;
        if (StartsWithAsciiNoCase(line, kLengthHeader)) {
            length = ContentLength(line);
            lengthUnreadable = !length;
        }
    }
    if (!length)
        return {Status::Fault,
                {},
                lengthUnreadable ? "a message's Content-Length is no number of bytes"
                                 : "a message has no Content-Length header"};
    if (*length > maxBody_) {
        // Read past, a piece at a time, so that the next message is found again.
        for (std::size_t left = *length; left > 0;) {
            if (!fill(1))
                return {Status::End, {}, "the input ended in the middle of a message"};
            const std::size_t step = std::min(left, buffer_.size() - start_);
            drop(step);
            left -= step;
        }
        return {Status::Fault,
                {},
                "a message of " + std::to_string(*length) + " bytes is over the limit of " +
                    std::to_string(maxBody_) + " bytes; it was read past"};
    }
    if (!fill(*length))
        return {Status::End, {}, "the input ended in the middle of a message"};
    std::string_view body = std::string_view(buffer_).substr(start_, *length);
    // A length given too long took in the next message's header: the body ends before it.
    if (const std::size_t next = LengthHeaderIn(body);
        next != std::string_view::npos && !nlohmann::json::accept(body))
        body = body.substr(0, next);
    Read read{Status::Message, std::string(body), {}};
    drop(body.size());
    return read;
}

std::string FrameHeader(std::size_t bodySize) {
    return "Content-Length: " + std::to_string(bodySize) + "\r\n\r\n";
}

std::string Framed(std::string_view body) {
    return FrameHeader(body.size()).append(body);
}
