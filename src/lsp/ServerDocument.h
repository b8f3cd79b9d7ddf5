#pragma once

// What the language server's two halves share: the protocol's numbers, its positions, and an
// open document with the model of its text. Private to lsp/.
#include "script/LineSymbols.h"

#include "check/ScriptChecker.h"
#include "fxt/GameTextNames.h"
#include "fxt/GameTextSet.h"
#include "lsp/LanguageServer.h"
#include "text/LineFile.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace protocol {
using Json = nlohmann::json;

// The protocol's error codes.
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestCancelled = -32800;
inline constexpr int kRequestFailed = -32803;

// Its numbers for severities, symbol kinds and highlight kinds.
inline constexpr int kSeverityError = 1, kSeverityWarning = 2, kSeverityInformation = 3;
inline constexpr int kSymbolNamespace = 3, kSymbolFunction = 12, kSymbolObject = 19;
inline constexpr int kHighlightRead = 2, kHighlightWrite = 3;
inline constexpr int kCompletionKeyword = 14, kCompletionValue = 12;
inline constexpr int kSyncIncremental = 2;

inline LspPosition PositionFrom(const Json& json) {
    return {json.at("line").get<std::size_t>(), json.at("character").get<std::size_t>()};
}

inline Json PositionJson(const LspPosition& position) {
    return {{"line", position.line}, {"character", position.character}};
}

// Script text for a message: each byte the character of its value.
inline std::string Text(std::string_view bytes) {
    return Utf8OfBytes(bytes);
}

inline int SeverityNumber(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return kSeverityError;
    case Severity::Warning:
        return kSeverityWarning;
    case Severity::Note:
        break;
    }
    return kSeverityInformation;
}
} // namespace protocol

// An open document, and the model of the text as the checker last read it. The model is brought
// up to date from the lines the changes since touched, so no copy of the text is kept.
struct LanguageServer::Document {
    LspDocument text;
    std::int64_t version = 0;
    ScriptIndex index;
    bool readWhole = true; // the next reading reads the whole text
    bool stale = true;     // changes wait to be read
    LineEdit pending;      // the lines they touched, one edit for all of them

    Document(std::string_view utf8, PositionEncoding encoding, std::int64_t v)
        : text(utf8, encoding), version(v) {}

    // Lines [first, first + removed) replaced by `added` lines, after the pending edit.
    void touched(const LineEdit& edit) {
        if (!stale) {
            pending = edit;
            stale = true;
            return;
        }
        // The two edits as one over the lines between the first they touch and the last.
        const std::size_t first = std::min(pending.first, edit.first);
        const std::size_t end = std::max(pending.first + pending.added, edit.first + edit.removed);
        pending = {first, end - first - pending.added + pending.removed,
                   end - first - edit.removed + edit.added};
    }

    // Reads again what changed since the last reading.
    void refresh() {
        if (!stale && !readWhole)
            return;
        const std::vector<std::string_view> now = lines();
        if (readWhole || now.empty() || index.lineCount() == 0)
            index = IndexScript(now);
        else
            UpdateIndex(index, now, pending);
        readWhole = false;
        stale = false;
    }

    // The text's lines, as the checker counts them.
    std::vector<std::string_view> lines() const { return EditorLineViews(text.bytes()); }
    std::string_view line(std::size_t at) const { return text.lineText(at); }

    protocol::Json range(std::size_t line, std::size_t begin, std::size_t end) const {
        return {{"start", protocol::PositionJson(text.positionOf(line, begin))},
                {"end", protocol::PositionJson(text.positionOf(line, end))}};
    }

    protocol::Json diagnostic(const Diagnostic& finding) const {
        return {{"range", range(finding.line, finding.beginColumn, finding.endColumn)},
                {"severity", protocol::SeverityNumber(finding.severity)},
                {"code", finding.rule},
                {"source", "tessary"},
                {"message", protocol::Text(finding.message)}};
    }

    // The line break the text's lines end with: the first one's.
    std::string_view lineBreak() const {
        const std::size_t at = text.bytes().find_first_of("\r\n");
        if (at == std::string::npos)
            return "\n";
        if (text.bytes().compare(at, 2, "\r\n") == 0)
            return "\r\n";
        return text.bytes()[at] == '\r' ? "\r" : "\n";
    }

    // The line and byte column of a position of the client's; nothing outside the text.
    std::optional<std::pair<std::size_t, std::size_t>> place(const Json& params) const {
        const std::optional<std::size_t> offset =
            text.offsetOf(protocol::PositionFrom(params.at("position")));
        if (!offset)
            return std::nullopt;
        return text.lineAndColumn(*offset);
    }

    std::optional<NamedNumber> numberAt(const Json& params) const {
        const auto at = place(params);
        return at ? NumberAt(index, at->first, at->second) : std::nullopt;
    }
};

// The game text file the settings name: its decoded text and entry names, which the findings
// check the text numbers against, and the files of every language beside it for what a number
// says.
struct GameText {
    std::string path;
    std::string text;
    std::unique_ptr<GameTextNames> names;
    GameTextSet languages; // the file named first
};
