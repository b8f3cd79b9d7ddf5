/*
 * Cuts a byte stream into messages and puts the matching header before outgoing bodies. Input is
 * appended in chunks to one buffer, and start_ marks how much of it has been consumed; next()
 * reads header lines up to the empty one, then takes the body by its announced length. Bytes
 * beyond that body stay buffered for the following call. After a fault the position is just past
 * what was read, so calling next() again carries on from there.
 */
#include "lsp/Framing.h"

#include "text/ByteText.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::string_view kLengthHeader = "content-length:";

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
        // Counted from start_ and not from the front of the buffer, because fill() may erase the
        // consumed part and move start_. The next search then covers just the new bytes.
        searched = buffer_.size() - start_;
        if (!fill(searched + 1))
            return false;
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
            // With 60000 bytes of a 100000-byte body buffered, the first step drops 60000 and the
            // second takes 40000 from the next full chunk, leaving its other 25536 bytes for the
            // next message.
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
    // A length of 0 passes without reading and gives a message with an empty body.
    if (!fill(*length))
        return {Status::End, {}, "the input ended in the middle of a message"};
    Read read{Status::Message, buffer_.substr(start_, *length), {}};
    drop(*length);
    return read;
}

std::string Framed(std::string_view body) {
    std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    framed.append(body);
    return framed;
}
