#include "lsp/LanguageServer.h"

#include "script/CommandWords.h"
#include "script/LineFields.h"
#include "script/LineNumbering.h"
#include "script/LineParts.h"
#include "script/LineSymbols.h"

#include "check/QuickFixes.h"
#include "check/ScriptChecker.h"
#include "check/TextReferenceWarnings.h"
#include "document/LineFile.h"
#include "fxt/ByteStream.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "reference/ReferenceText.h"
#include "text/ByteText.h"

#include <cstdio>
#include <filesystem>

namespace {
using Json = nlohmann::json;

// The protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestCancelled = -32800;
constexpr int kRequestFailed = -32803;

// Its numbers for severities, symbol kinds and highlight kinds.
constexpr int kSeverityError = 1, kSeverityWarning = 2, kSeverityInformation = 3;
constexpr int kSymbolNamespace = 3, kSymbolFunction = 12, kSymbolObject = 19;
constexpr int kHighlightRead = 2, kHighlightWrite = 3;
constexpr int kCompletionKeyword = 14;
constexpr int kSyncIncremental = 2;

std::string_view EncodingName(PositionEncoding encoding) {
    switch (encoding) {
    case PositionEncoding::Utf8:
        return "utf-8";
    case PositionEncoding::Utf32:
        return "utf-32";
    case PositionEncoding::Utf16:
        break;
    }
    return "utf-16";
}

LspPosition PositionFrom(const Json& json) {
    return {json.at("line").get<std::size_t>(), json.at("character").get<std::size_t>()};
}

Json PositionJson(const LspPosition& position) {
    return {{"line", position.line}, {"character", position.character}};
}

// Script text for a message: each byte the character of its value.
std::string Text(std::string_view bytes) {
    return Utf8OfBytes(bytes);
}

int SeverityNumber(Severity severity) {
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

// A snippet of a command entry: each placeholder a tab stop that selects it.
std::string EntrySnippet(std::string_view entry) {
    std::string snippet;
    int stop = 0;
    for (std::size_t at = 0; at < entry.size();) {
        const char open = entry[at];
        const std::size_t close = open == '['   ? entry.find(']', at)
                                  : open == '(' ? entry.find(')', at)
                                                : std::string::npos;
        if (close == std::string::npos) {
            if (entry[at] == '$' || entry[at] == '}' || entry[at] == '\\')
                snippet.push_back('\\');
            snippet.push_back(entry[at++]);
            continue;
        }
        snippet += "${" + std::to_string(++stop) + ":" +
                   std::string(entry.substr(at, close + 1 - at)) + "}";
        at = close + 1;
    }
    return snippet;
}
} // namespace

// A game text file read, and the names of its entries.
struct GameText {
    std::string path;
    std::string text;
    std::unique_ptr<GameTextNames> names;
};

namespace {
// The one game text file (*.fxt, any case) in the folder or in a folder in it; none when there
// are none or several.
std::optional<std::filesystem::path> FindGameText(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it.depth() > 1) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = UpperAscii(it->path().extension().string());
        if (extension == ".FXT" && it->is_regular_file(error))
            found.push_back(it->path());
    }
    return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

std::string PathOfUri(const std::string& uri) {
    constexpr std::string_view kFile = "file://";
    if (!std::string_view(uri).starts_with(kFile))
        return {};
    std::string path;
    for (std::size_t at = kFile.size(); at < uri.size(); ++at) {
        if (uri[at] == '%' && at + 2 < uri.size()) {
            path.push_back(static_cast<char>(std::stoi(uri.substr(at + 1, 2), nullptr, 16)));
            at += 2;
        } else {
            path.push_back(uri[at]);
        }
    }
    return path;
}
} // namespace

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

    Json range(std::size_t line, std::size_t begin, std::size_t end) const {
        return {{"start", PositionJson(text.positionOf(line, begin))},
                {"end", PositionJson(text.positionOf(line, end))}};
    }

    Json diagnostic(const Diagnostic& finding) const {
        return {{"range", range(finding.line, finding.beginColumn, finding.endColumn)},
                {"severity", SeverityNumber(finding.severity)},
                {"code", finding.rule},
                {"source", "tessary"},
                {"message", Text(finding.message)}};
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
            text.offsetOf(PositionFrom(params.at("position")));
        if (!offset)
            return std::nullopt;
        return text.lineAndColumn(*offset);
    }

    std::optional<NamedNumber> numberAt(const Json& params) const {
        const auto at = place(params);
        return at ? NumberAt(index, at->first, at->second) : std::nullopt;
    }
};

LanguageServer::LanguageServer(Log log) : log_(std::move(log)) {}

LanguageServer::~LanguageServer() = default;

Json LanguageServer::respond(const Json& id, Json result) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json LanguageServer::fail(const Json& id, int code, const std::string& message) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

std::vector<Json> LanguageServer::handle(const std::string& body) {
    Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        log_("a message is no JSON: answered with a parse error");
        return {fail(nullptr, kParseError, "the message is no JSON")};
    }
    return handle(message);
}

void LanguageServer::cancel(const Json& id) {
    cancelled_.insert(id.dump());
}

std::vector<Json> LanguageServer::handle(const Json& message) {
    const bool hasId = message.is_object() && message.contains("id") &&
                       (message["id"].is_number_integer() || message["id"].is_string());
    const Json id = hasId ? message["id"] : Json(nullptr);
    if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
        if (message.is_object() && (message.contains("result") || message.contains("error")))
            return {}; // an answer to a request of ours
        return {fail(id, kInvalidRequest, "the message is no request or notification")};
    }
    const std::string method = message["method"];
    const Json params = message.value("params", Json::object());
    try {
        if (hasId)
            return request(method, id, params);
        std::vector<Json> out;
        notify(method, params, out);
        return out;
    } catch (const Json::exception& error) {
        log_(method + ": its parameters are not as the protocol has them: " + error.what());
        if (hasId)
            return {fail(id, kInvalidParams, std::string("invalid parameters: ") + error.what())};
        return {};
    }
}

std::vector<Json> LanguageServer::request(const std::string& method, const Json& id,
                                          const Json& params) {
    if (cancelled_.erase(id.dump()) > 0)
        return {fail(id, kRequestCancelled, "cancelled")};
    if (method == "initialize") {
        if (initialized_)
            return {fail(id, kInvalidRequest, "the server is initialized already")};
        initialized_ = true;
        return {respond(id, initialize(params))};
    }
    if (!initialized_)
        return {fail(id, kServerNotInitialized, "the server is not initialized yet")};
    if (shutdown_)
        return {fail(id, kInvalidRequest, "the server is shutting down")};
    if (method == "shutdown") {
        shutdown_ = true;
        return {respond(id, nullptr)};
    }
    using Handler = Json (LanguageServer::*)(Document&, const Json&);
    static const std::map<std::string, Handler> handlers = {
        {"textDocument/definition", &LanguageServer::definition},
        {"textDocument/references", &LanguageServer::references},
        {"textDocument/documentHighlight", &LanguageServer::highlights},
        {"textDocument/hover", &LanguageServer::hover},
        {"textDocument/completion", &LanguageServer::completion},
        {"textDocument/signatureHelp", &LanguageServer::signatureHelp},
        {"textDocument/codeAction", &LanguageServer::codeActions},
    };
    const bool known = handlers.contains(method) || method == "textDocument/documentSymbol" ||
                       method == "textDocument/prepareRename" || method == "textDocument/rename";
    if (!known)
        return {fail(id, kMethodNotFound, "no method " + method)};
    Document* document = current(params);
    if (!document)
        return {fail(id, kInvalidParams, "the document is not open")};
    if (method == "textDocument/documentSymbol")
        return {respond(id, symbols(*document))};
    if (method == "textDocument/prepareRename")
        return {prepareRename(id, *document, params)};
    if (method == "textDocument/rename")
        return {rename(id, *document, params)};
    return {respond(id, (this->*handlers.at(method))(*document, params))};
}

void LanguageServer::notify(const std::string& method, const Json& params, std::vector<Json>& out) {
    if (method == "exit") {
        exitRequested_ = true;
        return;
    }
    if (!initialized_ || shutdown_) {
        if (method != "initialized")
            log_(method + " before initialize or after shutdown: ignored");
        return;
    }
    if (method == "textDocument/didOpen")
        open(params);
    else if (method == "textDocument/didChange")
        change(params, out);
    else if (method == "textDocument/didClose")
        close(params, out);
    else if (method == "$/cancelRequest")
        cancel(params.at("id"));
    else if (method == "workspace/didChangeConfiguration")
        useGameText(params.value("settings", Json::object()).value("tessary", Json::object()));
    // Every other notification is one the server has no use for.
}

Json LanguageServer::initialize(const Json& params) {
    const Json offered =
        params.value("/capabilities/general/positionEncodings"_json_pointer, Json::array());
    for (const Json& name : offered) {
        if (name == "utf-16" || name == "utf-8" || name == "utf-32") {
            encoding_ = name == "utf-8"    ? PositionEncoding::Utf8
                        : name == "utf-32" ? PositionEncoding::Utf32
                                           : PositionEncoding::Utf16;
            break;
        }
    }
    if (params.contains("rootUri") && params["rootUri"].is_string())
        workspaceFolder_ = PathOfUri(params["rootUri"]);
    if (params.contains("initializationOptions"))
        useGameText(params["initializationOptions"]);
    const Json capabilities = {
        {"positionEncoding", EncodingName(encoding_)},
        {"textDocumentSync", {{"openClose", true}, {"change", kSyncIncremental}}},
        {"definitionProvider", true},
        {"referencesProvider", true},
        {"documentHighlightProvider", true},
        {"hoverProvider", true},
        {"documentSymbolProvider", true},
        {"completionProvider", {{"triggerCharacters", Json::array()}}},
        {"signatureHelpProvider", {{"triggerCharacters", {" "}}}},
        {"renameProvider", {{"prepareProvider", true}}},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
    };
    return {{"capabilities", capabilities},
            {"serverInfo", {{"name", "tessary-cli lsp"}, {"version", TESSARY_VERSION}}}};
}

void LanguageServer::open(const Json& params) {
    const Json& item = params.at("textDocument");
    const std::string uri = item.at("uri");
    documents_[uri] = std::make_unique<Document>(item.at("text").get<std::string>(), encoding_,
                                                 item.value("version", 0));
    due_.insert(uri);
}

void LanguageServer::change(const Json& params, std::vector<Json>& out) {
    const std::string uri = params.at("textDocument").at("uri");
    const auto found = documents_.find(uri);
    if (found == documents_.end()) {
        log_("a change to " + uri + ", which is not open: ignored");
        return;
    }
    Document& document = *found->second;
    for (const Json& change : params.at("contentChanges")) {
        const std::string text = change.at("text");
        const std::size_t linesBefore = document.text.lineCount();
        if (!change.contains("range")) {
            document.text.replaceAll(text);
            document.readWhole = true;
        } else if (const LspRange range{PositionFrom(change["range"].at("start")),
                                        PositionFrom(change["range"].at("end"))};
                   document.text.replace(range, text)) {
            const std::size_t removed = range.end.line - range.start.line + 1;
            document.touched(
                {range.start.line, removed, removed + document.text.lineCount() - linesBefore});
        } else {
            // The client's text and this one differ from here on: the document is closed here, and
            // the client is told to open it again.
            log_("a change to " + uri + " lies outside its text: the document is closed here");
            out.push_back({{"jsonrpc", "2.0"},
                           {"method", "window/showMessage"},
                           {"params",
                            {{"type", 1},
                             {"message", "tessary-cli lsp: a change to " + uri +
                                             " lay outside its text; close and open it again"}}}});
            documents_.erase(found);
            due_.erase(uri);
            return;
        }
    }
    document.version = params.at("textDocument").value("version", document.version);
    due_.insert(uri);
}

void LanguageServer::close(const Json& params, std::vector<Json>& out) {
    const std::string uri = params.at("textDocument").at("uri");
    documents_.erase(uri);
    due_.erase(uri);
    out.push_back({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
}

LanguageServer::Document* LanguageServer::current(const Json& params) {
    const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
    if (found == documents_.end())
        return nullptr;
    found->second->refresh();
    return found->second.get();
}

std::vector<Json> LanguageServer::publishDiagnostics() {
    std::vector<Json> out;
    for (const std::string& uri : due_) {
        Document& document = *documents_.at(uri);
        document.refresh();
        out.push_back({{"jsonrpc", "2.0"},
                       {"method", "textDocument/publishDiagnostics"},
                       {"params",
                        {{"uri", uri},
                         {"version", document.version},
                         {"diagnostics", diagnosticsOf(uri, document)}}}});
    }
    due_.clear();
    return out;
}

Json LanguageServer::diagnosticsOf(const std::string&, Document& document) {
    Json diagnostics = Json::array();
    for (const Diagnostic& finding : findingsOf(document))
        diagnostics.push_back(document.diagnostic(finding));
    for (const WideCharacter& wide : document.text.wideCharacters()) {
        const auto [line, column] = document.text.lineAndColumn(wide.offset);
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(wide.codePoint));
        diagnostics.push_back(
            {{"range", document.range(line, column, column + 1)},
             {"severity", kSeverityError},
             {"code", "not-latin1"},
             {"source", "tessary"},
             {"message", std::string("the character ") + code +
                             " stands for no byte of a script: the game reads its text as "
                             "Latin-1, one byte a character"}});
    }
    return diagnostics;
}

Json LanguageServer::definition(Document& document, const Json& params) {
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number || !number->declaration)
        return nullptr;
    const DeclaredLine& declared = *number->declaration;
    return {{"uri", params.at("textDocument").at("uri")},
            {"range", document.range(declared.line, declared.begin, declared.end)}};
}

Json LanguageServer::references(Document& document, const Json& params) {
    Json locations = Json::array();
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number)
        return locations;
    const Json uri = params.at("textDocument").at("uri");
    const bool withDeclaration = params.value("/context/includeDeclaration"_json_pointer, true);
    if (withDeclaration && number->declaration)
        locations.push_back(
            {{"uri", uri},
             {"range", document.range(number->declaration->line, number->declaration->begin,
                                      number->declaration->end)}});
    for (const NamingField* field : FieldsNaming(*number->section, number->kind, number->number))
        locations.push_back(
            {{"uri", uri}, {"range", document.range(field->line, field->begin, field->end)}});
    return locations;
}

Json LanguageServer::highlights(Document& document, const Json& params) {
    Json marks = Json::array();
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number)
        return marks;
    if (number->declaration)
        marks.push_back(
            {{"range", document.range(number->declaration->line, number->declaration->begin,
                                      number->declaration->end)},
             {"kind", kHighlightWrite}});
    for (const NamingField* field : FieldsNaming(*number->section, number->kind, number->number))
        marks.push_back({{"range", document.range(field->line, field->begin, field->end)},
                         {"kind", kHighlightRead}});
    return marks;
}

Json LanguageServer::hover(Document& document, const Json& params) {
    const auto at = document.place(params);
    if (!at)
        return nullptr;
    const std::optional<PartAt> part = LinePartAt(document.line(at->first), at->second);
    if (!part)
        return nullptr;
    std::string text;
    const std::optional<NamedNumber> number = NumberAt(document.index, at->first, at->second);
    const auto named = [&document, &number]() -> std::string {
        if (!number)
            return {};
        const std::string name = LineName(number->kind, number->number);
        if (!number->declaration)
            return "no " + name + " in this section";
        if (number->field)
            return "names " + name + ":\n\n```\n" + Text(document.line(number->declaration->line)) +
                   "\n```";
        const std::size_t count =
            FieldsNaming(*number->section, number->kind, number->number).size();
        return name + ", named by " + std::to_string(count) + (count == 1 ? " field" : " fields");
    };
    switch (part->part) {
    case LinePart::Word:
        if (part->command) {
            text = "```\n" + std::string(EntryOf(*part->command)) + "\n```";
            const std::string description = EntryDescription(part->command->word, part->objectLine);
            if (!description.empty())
                text += "\n\n" + description;
        }
        break;
    case LinePart::Field:
        text = "`" + std::string(FieldName(*part)) + "`";
        if (number)
            text += ": " + named();
        break;
    case LinePart::Number:
        text = named();
        break;
    case LinePart::Position:
        text = "the position (x,y,z)";
        break;
    case LinePart::Flag:
        text = "1: the object stays through a RESET";
        break;
    }
    if (text.empty())
        return nullptr;
    return {{"contents", {{"kind", "markdown"}, {"value", text}}},
            {"range", document.range(at->first, part->begin, part->end)}};
}

Json LanguageServer::symbols(Document& document) {
    Json sections = Json::array();
    for (const ScriptSection& section : document.index.sections()) {
        if (!section.number.given() || section.begin >= document.text.lineCount())
            continue;
        Json children = Json::array();
        for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
            for (const DeclaredLine& declared : section.declaredLines(kind)) {
                const std::string_view line = document.line(declared.line);
                std::string name = std::to_string(declared.number);
                const LineFields fields = SplitLineFields(line);
                const std::size_t wordAt =
                    kind == LineKind::Object ? TriplePlace(fields).value_or(0) + 1 : 1;
                if (wordAt < fields.count && wordAt < LineFields::kKept)
                    name += " " + Text(fields[wordAt].text);
                children.push_back(
                    {{"name", name},
                     {"detail", kind == LineKind::Object ? "object line" : "action line"},
                     {"kind", kind == LineKind::Object ? kSymbolObject : kSymbolFunction},
                     {"range", document.range(declared.line, 0, line.size())},
                     {"selectionRange",
                      document.range(declared.line, declared.begin, declared.end)}});
            }
        }
        const std::size_t last = std::min(section.end, document.text.lineCount()) - 1;
        std::string name = Text(document.line(section.begin));
        if (section.begin + 1 < section.end && section.begin + 1 < document.text.lineCount())
            name += " " + Text(document.line(section.begin + 1));
        const Json range = {
            {"start", PositionJson({section.begin, 0})},
            {"end", PositionJson(document.text.positionOf(last, document.line(last).size()))}};
        sections.push_back({{"name", name},
                            {"kind", kSymbolNamespace},
                            {"range", range},
                            {"selectionRange", document.range(section.begin, section.number.begin,
                                                              section.number.end)},
                            {"children", children}});
    }
    return sections;
}

Json LanguageServer::completion(Document& document, const Json& params) {
    Json items = Json::array();
    const auto at = document.place(params);
    if (!at)
        return items;
    const std::string_view line = document.line(at->first);
    const std::string_view before = line.substr(0, std::min(at->second, line.size()));
    // An object line whose position is written already takes the entry from its word on.
    const LineFields fields = SplitLineFields(before);
    const bool positioned = TriplePlace(fields).has_value();
    for (const std::string_view entry : CommandEntries()) {
        std::string_view inserted = entry;
        if (positioned && inserted.starts_with(kPositionedPrefix))
            inserted.remove_prefix(kPositionedPrefix.size());
        items.push_back({{"label", std::string(CommandWordOf(entry))},
                         {"kind", kCompletionKeyword},
                         {"detail", std::string(entry)},
                         {"insertTextFormat", 2},
                         {"insertText", EntrySnippet(inserted)}});
    }
    return items;
}

Json LanguageServer::signatureHelp(Document& document, const Json& params) {
    const auto at = document.place(params);
    if (!at)
        return nullptr;
    const std::string_view line = document.line(at->first);
    const std::optional<PartAt> field =
        FieldBeingTyped(line.substr(0, std::min(at->second, line.size())), at->second);
    if (!field)
        return nullptr;
    const std::string_view entry = EntryOf(*field->command);
    Json parameters = Json::array();
    for (std::size_t i = 0;; ++i) {
        const auto span = EntryFieldSpan(entry, i);
        if (!span)
            break;
        parameters.push_back({{"label", {span->first, span->second}}});
    }
    return {{"signatures", {{{"label", std::string(entry)}, {"parameters", parameters}}}},
            {"activeSignature", 0},
            {"activeParameter", field->field}};
}

Json LanguageServer::prepareRename(const Json& id, Document& document, const Json& params) {
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number)
        return fail(id, kRequestFailed, "no line number here");
    if (!number->declaration)
        return fail(id, kRequestFailed,
                    "no " + LineName(number->kind, number->number) + " in this section");
    const auto at = document.place(params);
    const std::size_t begin = number->field ? number->field->begin : number->declaration->begin;
    const std::size_t end = number->field ? number->field->end : number->declaration->end;
    return respond(id, {{"range", document.range(at->first, begin, end)},
                        {"placeholder", std::to_string(number->number)}});
}

Json LanguageServer::rename(const Json& id, Document& document, const Json& params) {
    const std::optional<NamedNumber> number = document.numberAt(params);
    if (!number || !number->declaration)
        return fail(id, kRequestFailed, "no line number here to rename");
    const std::string wanted = params.at("newName");
    const NumberingPlan plan =
        PlanRename(document.index, document.lines(), *number->declaration, wanted);
    if (plan.refused())
        return fail(id, kRequestFailed,
                    LineName(number->kind, number->number) + " is not renamed: " + plan.refusal);
    Json edits = Json::array();
    for (const NumberEdit& edit : plan.edits)
        edits.push_back({{"range", document.range(edit.line, edit.begin, edit.end)},
                         {"newText", std::to_string(edit.number)}});
    return respond(
        id, {{"changes", {{params.at("textDocument").at("uri").get<std::string>(), edits}}}});
}

// The mends of the findings on the lines of the range, each with its finding.
Json LanguageServer::codeActions(Document& document, const Json& params) {
    Json actions = Json::array();
    const std::size_t first = params.at("range").at("start").at("line");
    const std::size_t last = params.at("range").at("end").at("line");
    const std::string uri = params.at("textDocument").at("uri");
    const std::vector<std::string_view> lines = document.lines();
    for (const Diagnostic& finding : IndexFindings(document.index)) {
        if (finding.line < first || finding.line > last)
            continue;
        const std::optional<QuickFix> fix = QuickFixFor(finding, lines, document.lineBreak());
        if (!fix)
            continue;
        const Json edit = {{"range", document.range(fix->line, fix->begin, fix->end)},
                           {"newText", Text(fix->text)}};
        actions.push_back({{"title", fix->title},
                           {"kind", "quickfix"},
                           {"isPreferred", true},
                           {"diagnostics", {document.diagnostic(finding)}},
                           {"edit", {{"changes", {{uri, {edit}}}}}}});
    }
    return actions;
}

void LanguageServer::useGameText(const Json& settings) {
    if (!settings.is_object() || !settings.contains("gameText"))
        return;
    gameText_.reset();
    for (const auto& [uri, document] : documents_)
        due_.insert(uri);
    const Json& wanted = settings["gameText"];
    if (!wanted.is_string() || wanted == "")
        return;
    std::string path = wanted;
    if (path == "auto") {
        const auto found = workspaceFolder_.empty() ? std::nullopt : FindGameText(workspaceFolder_);
        if (!found) {
            log_("no one game text file in " + workspaceFolder_ + ": text numbers are not checked");
            return;
        }
        path = found->string();
    }
    try {
        FileReadStream file(path);
        auto read = std::make_unique<GameText>();
        read->path = path;
        read->text = DecodeFXTStream(file);
        if (const auto fault = GameTextFault(read->text)) {
            log_(path + ": " + *fault + ": text numbers are not checked");
            return;
        }
        read->names = std::make_unique<GameTextNames>(read->text);
        gameText_ = std::move(read);
        log_("text numbers are checked against " + path);
    } catch (const std::exception& error) {
        log_(std::string(error.what()) + ": text numbers are not checked");
    }
}

// The checker's findings, with the lines whose text number the game text lacks when one is read.
std::vector<Diagnostic> LanguageServer::findingsOf(Document& document) {
    std::vector<Diagnostic> findings = IndexFindings(document.index);
    if (!gameText_)
        return findings;
    TextNumberReferences references(DefaultCommandWordText(), *gameText_->names);
    for (std::size_t line = 0; line < document.text.lineCount(); ++line)
        references.addLine(line, document.line(line));
    return MergedInLineOrder(std::move(findings), references.warnings());
}
