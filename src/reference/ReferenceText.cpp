/*
 * Builds a lookup from a command word and its kind of line to a plain-text description cut out of
 * the HTML reference page. The first lookup scans the page once for entry headings, pairs each
 * with the font run after it and stores the result in a map that later lookups only read. Markup
 * is stripped while the text is still one byte per character; only the description is then
 * converted to UTF-8.
 */
#include "reference/ReferenceText.h"

#include "script/CommandWords.h"

#include "text/ByteText.h"

#include <array>
#include <map>
#include <utility>

namespace {
// windows-1250 from 0x80 on; 0 where the code page has no character, which is read as the C1
// control of the byte's value, as the web's decoders read it.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// HTML as plain text: its tags left out, its few entities read, its runs of white space one space.
std::string PlainText(std::string_view html) {
    static const std::array<std::pair<std::string_view, char>, 4> kEntities = {
        {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}};
    std::string text;
    // The loop header does not advance, so each branch must move the position on itself.
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const std::size_t close = html.find('>', at);
            // A tag that never closes swallows the rest of the text.
            at = close == std::string_view::npos ? html.size() : close + 1;
            continue;
        }
        bool entity = false;
        for (const auto& [name, c] : kEntities) {
            if (html.substr(at, name.size()) == name) {
                // The decoded character goes straight to the output and is not read again:
                // "&lt;b&gt;" gives a literal "<b>", and "&amp;lt;" gives "&lt;".
                text.push_back(c);
                at += name.size();
                entity = true;
                break;
            }
        }
        if (entity)
            continue;
        const char c = html[at++];
        const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        // White space is judged against the output, not the input, so "a <i> b" still gets one
        // space, and leading space is dropped.
        if (!space)
            text.push_back(c);
        else if (!text.empty() && text.back() != ' ')
            text.push_back(' ');
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The page sets each entry as its template in bold, then its description in the next font run.
std::map<std::pair<std::string, bool>, std::string> ReadDescriptions() {
    const std::string_view page = MissionTemplatePage();
    constexpr std::string_view kEntryStart = "<b>", kEntryEnd = "</b></font><br>";
    constexpr std::string_view kFont = "<font", kFontEnd = "</font>";
    std::map<std::pair<std::string, bool>, std::string> descriptions;
    for (std::size_t at = page.find(kEntryEnd); at != std::string_view::npos;
         at = page.find(kEntryEnd, at + 1)) {
        // Searching backwards takes the nearest "<b>", so bold text earlier on the page does not
        // run into the entry.
        const std::size_t start = page.rfind(kEntryStart, at);
        const std::size_t font = page.find(kFont, at + kEntryEnd.size());
        // A failed search hands npos down to the end position, so the test below covers the whole
        // chain.
        const std::size_t text = font == std::string_view::npos ? font : page.find('>', font);
        const std::size_t end = text == std::string_view::npos ? text : page.find(kFontEnd, text);
        if (start == std::string_view::npos || end == std::string_view::npos)
            continue;
        const std::string entry =
            PlainText(page.substr(start + kEntryStart.size(), at - start - kEntryStart.size()));
        const bool object = std::string_view(entry).starts_with(kPositionedPrefix);
        // The first description of a word and line kind stays; emplace ignores later ones. The key
        // owns its word because the entry text dies with this pass.
        descriptions.emplace(std::pair{std::string(CommandWordOf(entry)), object},
                             Utf8OfWindows1250(PlainText(page.substr(text + 1, end - text - 1))));
    }
    return descriptions;
}
} // namespace

std::string Utf8OfWindows1250(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char b : text) {
        // Where char is signed, bytes from 0x80 up are negative and would give a wrong table
        // index.
        const auto c = static_cast<unsigned char>(b);
        const char32_t decoded = c < 0x80 ? c : kUpperHalf[c - 0x80];
        // Byte 0x8A reads index 10 and gives U+0160; byte 0x81 reads a 0 at index 1 and stays
        // U+0081.
        AppendUtf8(utf8, decoded == 0 ? char32_t{c} : decoded);
    }
    return utf8;
}

// The word must match in exact spelling and case. The map is built on the first call and kept, so
// the page is parsed only once.
std::string EntryDescription(std::string_view word, bool objectLine) {
    static const auto descriptions = ReadDescriptions();
    const auto found = descriptions.find({std::string(word), objectLine});
    return found == descriptions.end() ? std::string() : found->second;
}
