/*
 * Holds a document as one byte per character, so a byte column is also a character column, and
 * puts what a byte cannot hold in a side list sorted by offset. Text enters through BytesOfUtf8,
 * on a whole replacement or an edit, and the line starts are then rebuilt from the new bytes.
 * Position conversions read all three: the line starts find the line, and the bytes and side list
 * tell how many client units each character takes. Every change must therefore leave the three in
 * step before a position is converted.
 */
#include "lsp/LspDocument.h"

#include "text/ByteText.h"

#include <algorithm>
#include <cstring>

namespace {
std::size_t Utf8Length(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// One character of well-formed UTF-8 at `at`, and its length; U+FFFD and 1 for a byte that
// starts none.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char first = byte(at);
    if (first < 0x80)
        return {first, 1};
    // Zero marks a byte that cannot lead a sequence: a continuation byte, or 0xC0 and 0xC1, which
    // could only begin overlong forms.
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > text.size())
        return {0xFFFD, 1};
    // The shift leaves the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t c = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // A value that needs fewer bytes than it took is overlong: E0 80 80 decodes to 0, whose length
    // is 1, not 3.
    if (Utf8Length(c) != length || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return {0xFFFD, 1};
    return {c, length};
}
} // namespace

std::string BytesOfUtf8(std::string_view utf8, std::size_t firstOffset,
                        std::vector<WideCharacter>& wide) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        if (static_cast<unsigned char>(utf8[at]) < 0x80) {
            // Runs of ASCII, most of a script, copied whole.
            std::size_t end = at;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
                ++end;
            bytes.append(utf8, at, end - at);
            at = end;
            continue;
        }
        const auto [c, length] = DecodeUtf8(utf8, at);
        // C3 A9 decodes to U+00E9 and becomes the single byte E9.
        if (c <= 0xFF) {
            bytes.push_back(static_cast<char>(c));
        } else {
            // Recorded before the '?' is appended, so bytes.size() is that byte's index;
            // firstOffset turns it into an offset in the whole document.
            wide.push_back({firstOffset + bytes.size(), c});
            bytes.push_back('?');
        }
        at += length;
    }
    return bytes;
}

std::string Utf8OfBytes(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. A '?' that
    // replaced a wide character comes out as a plain '?'.
    for (const char b : bytes)
        AppendUtf8(utf8, static_cast<unsigned char>(b));
    return utf8;
}

LspDocument::LspDocument(std::string_view utf8Text, PositionEncoding encoding)
    : encoding_(encoding) {
    replaceAll(utf8Text);
}

void LspDocument::replaceAll(std::string_view utf8Text) {
    // BytesOfUtf8 only appends to the list, so old entries must go first.
    wide_.clear();
    bytes_ = BytesOfUtf8(utf8Text, 0, wide_);
    indexLines();
}

bool LspDocument::replace(const LspRange& range, std::string_view utf8Text) {
    const auto before = [](const LspPosition& a, const LspPosition& b) {
        return a.line != b.line ? a.line < b.line : a.character < b.character;
    };
    if (before(range.end, range.start))
        return false;
    // Both ends are resolved before bytes_ changes, since the line starts and wide_ still describe
    // the old text.
    const std::size_t start = clampedOffsetOf(range.start);
    const std::size_t end = clampedOffsetOf(range.end);
    std::vector<WideCharacter> added;
    const std::string inserted = BytesOfUtf8(utf8Text, start, added);
    bytes_.replace(start, end - start, inserted);
    // Signed, because an edit may shrink the text: 5 bytes replaced by 2 give -3, and a wide
    // character at offset 10 moves to 7.
    const auto shift =
        static_cast<std::ptrdiff_t>(inserted.size()) - static_cast<std::ptrdiff_t>(end - start);
    std::vector<WideCharacter> kept;
    kept.reserve(wide_.size() + added.size());
    // Entries before the edit, then the inserted ones, then the shifted later ones: this keeps
    // wide_ sorted, as the binary search in unitsAt needs. Those inside the replaced span are
    // dropped.
    for (const WideCharacter& w : wide_) {
        if (w.offset < start)
            kept.push_back(w);
    }
    kept.insert(kept.end(), added.begin(), added.end());
    for (const WideCharacter& w : wide_) {
        if (w.offset >= end)
            kept.push_back({static_cast<std::size_t>(static_cast<std::ptrdiff_t>(w.offset) + shift),
                            w.codePoint});
    }
    wide_ = std::move(kept);
    indexLines();
    return true;
}

// Lines end at LF, CR LF or a lone CR, as the protocol has them.
void LspDocument::indexLines() {
    // There is thus at least one line, even in an empty text. "a\r\nb" gives starts 0 and 3, and a
    // final line break opens an empty last line.
    lineStarts_.assign(1, 0);
    const char* data = bytes_.data();
    const std::size_t size = bytes_.size();
    for (std::size_t at = 0; at < size; ++at) {
        const char c = data[at];
        if (c == '\n') {
            lineStarts_.push_back(at + 1);
        } else if (c == '\r') {
            if (at + 1 < size && data[at + 1] == '\n')
                ++at;
            lineStarts_.push_back(at + 1);
        }
    }
}

std::size_t LspDocument::lineEnd(std::size_t line) const {
    std::size_t end = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : bytes_.size();
    // Stops at the line's start, so an empty line ends where it begins. The caller must pass an
    // existing line.
    while (end > lineStarts_[line] && (bytes_[end - 1] == '\n' || bytes_[end - 1] == '\r'))
        --end;
    return end;
}

std::string_view LspDocument::lineText(std::size_t line) const {
    if (line >= lineStarts_.size())
        return {};
    return std::string_view(bytes_).substr(lineStarts_[line], lineEnd(line) - lineStarts_[line]);
}

std::size_t LspDocument::unitsAt(std::size_t offset) const {
    const auto c = static_cast<unsigned char>(bytes_[offset]);
    if (c == '?' && !wide_.empty()) {
        const auto w = std::lower_bound(
            wide_.begin(), wide_.end(), offset,
            [](const WideCharacter& wc, std::size_t wanted) { return wc.offset < wanted; });
        if (w != wide_.end() && w->offset == offset) {
            switch (encoding_) {
            case PositionEncoding::Utf8:
                return Utf8Length(w->codePoint);
            case PositionEncoding::Utf16:
                return w->codePoint > 0xFFFF ? 2 : 1;
            case PositionEncoding::Utf32:
                return 1;
            }
        }
    }
    // Bytes from 0x80 up are characters U+0080 to U+00FF, two bytes each in UTF-8 but one unit in
    // the other encodings.
    return encoding_ == PositionEncoding::Utf8 && c >= 0x80 ? 2 : 1;
}

std::optional<std::size_t> LspDocument::offsetOf(const LspPosition& position) const {
    if (position.line >= lineStarts_.size())
        return std::nullopt;
    const std::size_t start = lineStarts_[position.line];
    const std::size_t end = lineEnd(position.line);
    if (oneUnitEach()) {
        if (position.character > end - start)
            return std::nullopt;
        return start + position.character;
    }
    std::size_t units = 0;
    for (std::size_t at = start; at < end; ++at) {
        const std::size_t next = units + unitsAt(at);
        // With a two-unit character at the line's start, positions 0 and 1 both give its offset,
        // and 2 gives the next.
        if (position.character < next)
            return at;
        units = next;
    }
    if (position.character == units)
        return end;
    return std::nullopt;
}

std::size_t LspDocument::clampedOffsetOf(const LspPosition& position) const {
    if (position.line >= lineStarts_.size())
        return bytes_.size();
    // The line is known to exist here, so an empty result can only mean a character past the
    // line's end.
    return offsetOf(position).value_or(lineEnd(position.line));
}

LspPosition LspDocument::positionOf(std::size_t line, std::size_t column) const {
    // A line past the text becomes the last one, with the column still applied to it.
    if (line >= lineStarts_.size())
        line = lineStarts_.size() - 1;
    const std::size_t start = lineStarts_[line];
    const std::size_t end = std::min(lineEnd(line), start + column);
    if (oneUnitEach())
        return {line, end - start};
    std::size_t units = 0;
    for (std::size_t at = start; at < end; ++at)
        units += unitsAt(at);
    return {line, units};
}

std::pair<std::size_t, std::size_t> LspDocument::lineAndColumn(std::size_t offset) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    const auto line = static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
    return {line, offset - lineStarts_[line]};
}
