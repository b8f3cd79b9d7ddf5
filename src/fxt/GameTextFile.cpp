/*
 * Turns a stored game text into plain entries plus the variant that describes its encoding, and
 * back again. Read takes off the header addends, then the offset, then resolves escapes; write
 * does the same steps in reverse order. FromText builds entries from decoded text instead, using
 * an earlier file to tell line breaks inside an entry from those between entries.
 */
#include "fxt/GameTextFile.h"

#include "fxt/FXTConv.h"

#include <algorithm>

namespace {
using namespace fxt;
constexpr std::uint8_t kFirstHighByte = 0xC0;

// The offset and header base as the decoder detects them, from the first block.
FxtVariant DetectedVariant(std::string_view stored) {
    FxtConversion detector;
    const std::size_t window = std::min(stored.size(), kFxtBlockSize);
    detector.DetectOffset(reinterpret_cast<const std::uint8_t*>(stored.data()),
                          static_cast<int>(window));
    FxtVariant variant = kGameFxt;
    variant.offset = detector.FOffset;
    // The base is what remains of the first stored byte once the offset and the opening bracket
    // are taken off, wrapped to 0 to 255. This rests on the file starting with a bracket.
    variant.headerBase = stored.empty()
                             ? 0
                             : static_cast<std::uint8_t>(static_cast<std::uint8_t>(stored[0]) -
                                                         (detector.FOffset + kOpenBracket));
    return variant;
}

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}
} // namespace

std::optional<EntryParts> EntryPartsOf(std::string_view entry) {
    const std::size_t close = entry.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // Searching back from the closing bracket skips earlier opening ones. An entry "[]" does
    // split, into an empty name, so callers that want named entries test for that themselves.
    const std::size_t open = entry.rfind('[', close);
    if (open == std::string_view::npos)
        return std::nullopt;
    return EntryParts{entry.substr(0, open), entry.substr(open + 1, close - open - 1),
                      entry.substr(close + 1)};
}

GameTextFile GameTextFile::Read(std::string_view stored) {
    GameTextFile file;
    file.variant = DetectedVariant(stored);
    const std::uint8_t offset = file.variant.offset;
    std::string bytes(stored);
    // The addends lie on top of the offset and cover stored bytes, so they come off before any
    // byte is decoded. Shorter files carry none.
    if (bytes.size() >= kHeaderSize) {
        for (std::size_t j = 0; j < kHeaderSize; ++j)
            bytes[j] = static_cast<char>(bytes[j] - HeaderAddend(file.variant.headerBase, j));
    }
    bool escapesAllHighBytes = false; // as the codec does; the game's files from 0xC3 up only
    // The list starts with one empty entry, so back() is valid and each zero byte opens the next.
    // "A", zero gives two entries, "A" and an empty one, and the empty one makes write put the
    // final zero back.
    file.entries.emplace_back();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast wraps modulo 256: with offset 0xE4 a stored 0x3F becomes 0x5B.
        auto plain = static_cast<std::uint8_t>(bytes[i] - offset);
        if (plain == kEscapeDecoded && i + 1 == bytes.size())
            break; // an escape with nothing after it, which the decoder leaves out too
        if (plain == kEscapeDecoded) {
            plain = static_cast<std::uint8_t>(bytes[++i] + kEscapeShift - offset);
            // One escaped byte from 0xC0 to just below kEscapeDecoded is enough to choose the
            // codec's threshold; a file without any gets the game's.
            escapesAllHighBytes |= plain >= kFirstHighByte && plain < kEscapeDecoded;
            file.entries.back().push_back(static_cast<char>(plain));
        } else if (plain == 0) {
            file.entries.emplace_back();
        } else {
            file.entries.back().push_back(static_cast<char>(plain));
        }
    }
    file.variant.escapedFrom = escapesAllHighBytes ? kCodecFxt.escapedFrom : kGameFxt.escapedFrom;
    return file;
}

GameTextFile GameTextFile::FromText(std::string_view text, FxtVariant variant,
                                    const GameTextFile* like) {
    std::vector<std::string_view> keptWhole;
    if (like) {
        for (const std::string& entry : like->entries) {
            if (std::any_of(entry.begin(), entry.end(), IsLineBreak))
                keptWhole.push_back(entry);
        }
    }
    // The entry must be followed by a line break or the text's end; otherwise a kept "A", break,
    // "B" would also match the start of "A", break, "BC" and cut that line in two.
    const auto wholeEntryAt = [&](std::size_t at) -> std::optional<std::string_view> {
        for (std::string_view entry : keptWhole) {
            const std::string_view rest = text.substr(at);
            if (rest.starts_with(entry) &&
                (rest.size() == entry.size() || IsLineBreak(rest[entry.size()])))
                return entry;
        }
        return std::nullopt;
    };
    GameTextFile file;
    file.variant = variant;
    std::size_t at = 0;
    for (;;) {
        std::size_t end = at;
        // Trying whole entries first matters, since the plain search would stop at the first break
        // inside one.
        if (const auto whole = wholeEntryAt(at))
            end += whole->size();
        else
            end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                               IsLineBreak) -
                  text.begin();
        file.entries.emplace_back(text.substr(at, end - at));
        // A text that ends in a line break comes round once more with nothing left and adds an
        // empty last entry; an empty text gives one empty entry.
        if (end == text.size())
            return file;
        at = std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(),
                              IsLineBreak) -
             text.begin();
    }
}

std::string GameTextFile::write() const {
    std::string stored;
    const auto put = [&stored, this](std::uint8_t plain) {
        stored.push_back(static_cast<char>(plain + variant.offset));
    };
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Zeros stand between entries only, so n entries give n - 1 of them.
        if (k > 0)
            put(0);
        for (const char c : entries[k]) {
            const auto plain = static_cast<std::uint8_t>(c);
            // The same byte can take one or two stored bytes: 0xC1 is a pair in the codec's
            // variant and a single byte in the game's.
            if (plain >= variant.escapedFrom) {
                put(kEscapeDecoded);
                put(static_cast<std::uint8_t>(plain - kEscapeShift));
            } else {
                put(plain);
            }
        }
    }
    // The reader takes the header off a file of eight bytes or more only.
    if (stored.size() >= kHeaderSize) {
        // Added last, because the positions count stored bytes, separators and escape pairs
        // included.
        for (std::size_t j = 0; j < kHeaderSize; ++j)
            stored[j] = static_cast<char>(stored[j] + HeaderAddend(variant.headerBase, j));
    }
    return stored;
}
