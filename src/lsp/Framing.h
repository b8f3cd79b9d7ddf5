#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The framing of the Language Server Protocol: each message is a header of "Name: value" lines,
// each ended by CR LF, then an empty line, then a body of as many bytes as Content-Length says.

// Gives up to `size` more bytes of the input into `buffer`; 0 at its end.
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

// Reads messages one at a time. A header without a readable Content-Length, or a body over the
// limit (which is read past and dropped), is a fault the reader reports and reads on after. The
// reader finds the next message after any fault: bytes that are no header line are skipped up to
// the next "Content-Length:", a header line is bounded, and a body whose length was given wrong
// (no JSON, with the next message's header inside it) ends where that header starts.
class MessageReader {
public:
    MessageReader(ByteSource source, std::size_t maxBody);

    enum class Status { Message, Fault, End };
    struct Read {
        Status status = Status::End;
        std::string body;  // Message: the body
        std::string fault; // Fault, and End in the middle of a message: what was wrong
    };

    Read next();
    // Whether a message may be read without waiting for more input.
    bool hasBuffered() const { return start_ < buffer_.size(); }
    // Whether the input read so far holds a whole message, its header and its body.
    bool hasWholeMessage() const;
    // Reads what the source gives at once into the buffer; false at the end of the input.
    bool readMore() { return fill(buffer_.size() - start_ + 1); }

private:
    // The next header line without its line break; false at the end of the input.
    bool headerLine(std::string& line);
    // Reads on until `count` bytes are buffered after the start; false at the end of the input.
    bool fill(std::size_t count);
    void drop(std::size_t count);

    ByteSource source_;
    std::size_t maxBody_;
    std::string buffer_;
    std::size_t start_ = 0; // where the unread bytes of buffer_ begin
};

// The body framed: its Content-Length header and the body.
std::string Framed(std::string_view body);
// The header alone, for a body written after it.
std::string FrameHeader(std::size_t bodySize);
