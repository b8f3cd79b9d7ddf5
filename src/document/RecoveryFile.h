#pragma once

#include "document/DiskState.h"

#include <optional>
#include <string>
#include <string_view>

// What a recovery file keeps of a modified document: the current file name (a path, or
// "unsaved text"), when it was written, the document's files on disk as the text last knew them
// (none for a text that was never read from or saved to its file) and the editor's text as bytes.
struct RecoveryRecord {
    std::string fileName;
    std::string savedAt; // ISO 8601, UTC
    std::string text;
    std::optional<DiskState> diskState;
    bool operator==(const RecoveryRecord&) const = default;
};

// The file's head: a first line naming the format, the file name's length and the file name,
// the time, the files' state on disk; the text follows as it stands. EncodeRecoveryHead gives
// everything before the text.
std::string EncodeRecoveryHead(std::string_view fileName, std::string_view savedAt,
                               const std::optional<DiskState>& diskState);
std::string EncodeRecovery(const RecoveryRecord& record);

// Nothing for bytes that are not a whole recovery file. Files of the first format, which kept
// no state on disk, are read too.
std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes);
