/*
 * Turns a recovery record into bytes and back. The head is made of lines, with the name's length
 * in front of the name; the text is whatever remains, so it needs no escaping.
 */
#include "document/RecoveryFile.h"

#include "text/ByteText.h"

namespace {
constexpr std::string_view kFormatLine = "Tessary recovery 1\n";

// The text up to the next LF, which is taken off the bytes; nothing when there is no LF.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = bytes.substr(0, lf);
    bytes.remove_prefix(lf + 1);
    return line;
}
} // namespace

std::string EncodeRecoveryHead(std::string_view fileName, std::string_view savedAt) {
    std::string head(kFormatLine);
    // The length in bytes lets the name hold a line break itself: "a.ini" is written as 5, then
    // the name. The time has no length and must not contain LF.
    head.append(std::to_string(fileName.size())).append("\n");
    head.append(fileName).append("\n");
    head.append(savedAt).append("\n");
    return head;
}

std::string EncodeRecovery(const RecoveryRecord& record) {
    return EncodeRecoveryHead(record.fileName, record.savedAt) + record.text;
}

std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes) {
    if (!bytes.starts_with(kFormatLine))
        return std::nullopt;
    bytes.remove_prefix(kFormatLine.size());
    const auto length = TakeLine(bytes);
    const auto nameLength = length ? ToInteger(*length) : std::nullopt;
    // The sign is tested before the cast, which would turn a negative number into a huge one. The
    // length must be below the remaining size, because the byte just after the name is read and
    // has to be LF.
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
    // The rest is taken unchanged, and it may be empty.
    record.text = bytes;
    return record;
}
