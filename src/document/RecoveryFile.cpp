/*
 * Turns a recovery record into bytes and back. The head is a run of LF-ended fields that decoding
 * takes off the front of one shrinking view, so both directions must keep the same field order.
 * The text comes last and needs no length, as it is whatever remains.
 */
#include "document/RecoveryFile.h"

#include "text/ByteText.h"

#include <charconv>

namespace {
constexpr std::string_view kFirstFormatLine = "Tessary recovery 1\n";
constexpr std::string_view kFormatLine = "Tessary recovery 2\n";
constexpr std::string_view kNoFile = "-";
constexpr std::string_view kNoDiskState = "none";

// The text up to the next LF, which is taken off the bytes; nothing when there is no LF.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = bytes.substr(0, lf);
    bytes.remove_prefix(lf + 1);
    return line;
}

// The text up to the next space (or the end), which is taken off the text with the space.
std::string_view TakeWord(std::string_view& text) {
    // Without a space, find gives npos, which min turns into the text's end; the second min keeps
    // the removal inside the text, so "12" yields "12" and leaves nothing.
    const std::size_t space = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(std::min(space + 1, text.size()));
    return word;
}

// The whole word must be a number that fits the type: "12x", an empty word from a doubled space
// and an overflowing value all fail.
template <typename Number> bool TakeNumber(std::string_view& text, Number& number) {
    const std::string_view word = TakeWord(text);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

std::string EncodeStamp(const std::optional<FileStamp>& stamp) {
    if (!stamp)
        return std::string(kNoFile);
    return std::to_string(stamp->device) + ' ' + std::to_string(stamp->inode) + ' ' +
           std::to_string(stamp->size) + ' ' + std::to_string(stamp->modifiedSeconds) + ' ' +
           std::to_string(stamp->modifiedNanoseconds);
}

// A file's stamp, or none for "-"; false when the words are neither.
bool TakeStamp(std::string_view& text, std::optional<FileStamp>& stamp) {
    // The dash counts only as a word of its own, so "-5" goes on to be read as a number.
    if (text.starts_with(kNoFile) && (text.size() == 1 || text[1] == ' ')) {
        TakeWord(text);
        stamp.reset();
        return true;
    }
    // Read into a local, so the caller's stamp stays as it was when a later number fails; the
    // words already taken off the text are not put back.
    FileStamp read;
    if (!TakeNumber(text, read.device) || !TakeNumber(text, read.inode) ||
        !TakeNumber(text, read.size) || !TakeNumber(text, read.modifiedSeconds) ||
        !TakeNumber(text, read.modifiedNanoseconds))
        return false;
    stamp = read;
    return true;
}

std::string EncodeDiskState(const std::optional<DiskState>& state) {
    if (!state)
        return std::string(kNoDiskState);
    // Two missing files give "- -", which differs from "none", where no state is known at all.
    return EncodeStamp(state->mission) + ' ' + EncodeStamp(state->comments);
}

// The line of the files' state on disk: "none", or the mission's stamp and the comments'.
bool DecodeDiskState(std::string_view line, std::optional<DiskState>& state) {
    if (line == kNoDiskState) {
        state.reset();
        return true;
    }
    DiskState read;
    // The line must be used up, so extra words after the second stamp refuse it.
    if (!TakeStamp(line, read.mission) || !TakeStamp(line, read.comments) || !line.empty())
        return false;
    state = read;
    return true;
}
} // namespace

std::string EncodeRecoveryHead(std::string_view fileName, std::string_view savedAt,
                               const std::optional<DiskState>& diskState) {
    std::string head(kFormatLine);
    // The length lets a file name hold line feeds itself; the saved time has none, so it must not
    // contain one.
    head.append(std::to_string(fileName.size())).append("\n");
    head.append(fileName).append("\n");
    head.append(savedAt).append("\n");
    head.append(EncodeDiskState(diskState)).append("\n");
    return head;
}

// RecoveryStore writes head and text separately instead, which spares joining a long text to its
// head.
std::string EncodeRecovery(const RecoveryRecord& record) {
    return EncodeRecoveryHead(record.fileName, record.savedAt, record.diskState) + record.text;
}

std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes) {
    const bool firstFormat = bytes.starts_with(kFirstFormatLine);
    if (!firstFormat && !bytes.starts_with(kFormatLine))
        return std::nullopt;
    // Both format lines are equally long, so one size serves for either.
    bytes.remove_prefix(kFormatLine.size());
    const auto length = TakeLine(bytes);
    const auto nameLength = length ? ToInteger(*length) : std::nullopt;
    // The length must leave room for the LF behind the name: for "5" and then "a.txt", byte 5 has
    // to exist and be that LF. This also keeps the substr and remove_prefix below in range.
    if (!nameLength || *nameLength < 0 || static_cast<std::size_t>(*nameLength) >= bytes.size() ||
        bytes[static_cast<std::size_t>(*nameLength)] != '\n')
        return std::nullopt;
    RecoveryRecord record;
    record.fileName = bytes.substr(0, static_cast<std::size_t>(*nameLength));
    bytes.remove_prefix(static_cast<std::size_t>(*nameLength) + 1);
    const auto savedAt = TakeLine(bytes);
    if (!savedAt)
        return std::nullopt;
    record.savedAt = *savedAt;
    // The first format has no such line; its diskState stays empty, as for a text with no known
    // files.
    if (!firstFormat) {
        const auto diskLine = TakeLine(bytes);
        if (!diskLine || !DecodeDiskState(*diskLine, record.diskState))
            return std::nullopt;
    }
    record.text = bytes;
    return record;
}
