#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a recovery file keeps of a modified document: the current file name (a path, or
// "unsaved text"), when it was written, and the editor's text as bytes.
struct RecoveryRecord {
    std::string fileName;
    std::string savedAt; // ISO 8601, UTC
    std::string text;
    bool operator==(const RecoveryRecord&) const = default;
};

// The file's head: a first line naming the format, the file name's length and the file name,
// the time; the text follows as it stands. EncodeRecoveryHead gives everything before the text.
std::string EncodeRecoveryHead(std::string_view fileName, std::string_view savedAt);
std::string EncodeRecovery(const RecoveryRecord& record);

// Nothing for bytes that are not a whole recovery file.
std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes);
