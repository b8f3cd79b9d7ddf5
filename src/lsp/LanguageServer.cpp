/*
 * Answers an editor's requests about open script documents and keeps their diagnostics current.
 * handle() parses a message, passes it to request() or notify() depending on whether it has a
 * usable id, and returns the messages to send back. Notifications change documents_ and mark the
 * affected URIs in due_; publishDiagnostics() later refreshes those documents and empties the set,
 * while requests refresh theirs through current(). The position encoding and the workspace folder
 * are settled by initialize(), so document messages are turned away until it has run.
 */
#include "lsp/LanguageServer.h"

#include "lsp/ServerDocument.h"

#include "check/TextReferenceWarnings.h"
#include "fxt/ByteStream.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "platform/Paths.h"
#include "text/ByteText.h"

#include <cstdio>
#include <filesystem>

using namespace protocol;

namespace {
std::string_view EncodingName(PositionEncoding encoding) {
    switch (encoding) {
    case PositionEncoding::Utf8:
        return "utf-8";
    case PositionEncoding::Utf32:
        return "utf-32";
    // UTF-16 leaves the switch for the shared return below, so a value outside the enumerators
    // gets the protocol's default name too.
    case PositionEncoding::Utf16:
        break;
    }
    return "utf-16";
}
} // namespace

// A game text file read, and the names of its entries.
struct GameText {
    std::string path;
    std::string text;
    // Built from text once that has been decoded and checked, so it is null until the load
    // succeeds.
    std::unique_ptr<GameTextNames> names;
};

namespace {
// The one game text file (*.fxt, any case) in the folder or in a folder in it; none when there
// are none or several.
std::optional<std::string> FindGameText(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(
             NativePath(folder), std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Entries directly in the folder have depth 0 and those in its subfolders depth 1. So
        // data/game.fxt is considered, while data/more/game.fxt, at depth 2, is skipped and
        // nothing below that level is entered.
        if (it.depth() > 1) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = UpperAscii(PathText(it->path().extension()));
        if (extension == ".FXT" && it->is_regular_file(error))
            found.push_back(PathText(it->path()));
    }
    // With two matches there is no telling which one is meant, so the result is the same as for no
    // match.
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
            // Skips the two hex digits; the loop's own step passes the percent sign.
            at += 2;
        } else {
            path.push_back(uri[at]);
        }
    }
    return PathOfUriPath(path);
}
} // namespace

LanguageServer::LanguageServer(Log log) : log_(std::move(log)) {}

// Defaulted here because destroying a std::unique_ptr needs a complete type, and GameText is
// defined just above.
LanguageServer::~LanguageServer() = default;

Json LanguageServer::respond(const Json& id, Json result) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json LanguageServer::fail(const Json& id, int code, const std::string& message) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

std::vector<Json> LanguageServer::handle(const std::string& body) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which is tested
    // next.
    Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        log_("a message is no JSON: answered with a parse error");
        return {fail(nullptr, kParseError, "the message is no JSON")};
    }
    return handle(message);
}

void LanguageServer::cancel(const Json& id) {
    // The dumped form keeps the number 1 and the string "1" apart, since the string retains its
    // quotes. request() looks ids up in the same form.
    cancelled_.insert(id.dump());
}

std::vector<Json> LanguageServer::handle(const Json& message) {
    // Just integers and strings count as ids. A message with a method and a null or fractional id
    // is therefore handled as a notification and gets no answer.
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
    // The handlers read parameters with at() and typed conversions and leave missing or mistyped
    // ones to this one catch. A request is then answered with an error, while a notification is
    // merely logged, as the protocol allows no answer to it.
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
    // Looked up before anything else, so a cancelled request does no work. Erasing the entry on a
    // match lets a later request with the same id run normally.
    if (cancelled_.erase(id.dump()) > 0)
        return {fail(id, kRequestCancelled, "cancelled")};
    if (method == "initialize") {
        if (initialized_)
            return {fail(id, kInvalidRequest, "the server is initialized already")};
        initialized_ = true;
        return {respond(id, initialize(params))};
    }
    // The order of these checks matters: initialize has to get through while the server is
    // uninitialized, and shutdown is accepted just once, because a second one already meets the
    // shutdown_ test.
    if (!initialized_)
        return {fail(id, kServerNotInitialized, "the server is not initialized yet")};
    if (shutdown_)
        return {fail(id, kInvalidRequest, "the server is shutting down")};
    if (method == "shutdown") {
        shutdown_ = true;
        return {respond(id, nullptr)};
    }
    using Handler = Json (LanguageServer::*)(Document&, const Json&);
    // Methods whose result can simply be wrapped by respond(). The three others are dispatched by
    // hand: symbols() takes no parameters, and prepareRename() and rename() build the whole answer
    // themselves from the id. A method added here also needs its capability announced in
    // initialize().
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
    // Tested before the document is looked up, so an unknown method is reported as such even when
    // its parameters name no document.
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
    // Comes before the state check below, so exit is honoured before initialize and after shutdown
    // as well.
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
    // The pointer lookup gives the empty array when a level of the path is absent. The loop then
    // does nothing and encoding_ keeps its value.
    const Json offered =
        params.value("/capabilities/general/positionEncodings"_json_pointer, Json::array());
    for (const Json& name : offered) {
        // The client lists encodings by preference, so the first known name wins: "utf-8" followed
        // by "utf-16" selects UTF-8.
        if (name == "utf-16" || name == "utf-8" || name == "utf-32") {
            encoding_ = name == "utf-8"    ? PositionEncoding::Utf8
                        : name == "utf-32" ? PositionEncoding::Utf32
                                           : PositionEncoding::Utf16;
            break;
        }
    }
    // Has to precede useGameText(), which searches this folder when the setting is "auto".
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
    // Opening a URI that is open already replaces its document. The encoding is handed over here,
    // which is why it must be settled by now.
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
    // The changes apply in order, and each range refers to the text as the changes before it left
    // it.
    for (const Json& change : params.at("contentChanges")) {
        const std::string text = change.at("text");
        // Taken before the edit, because the line counts on both sides of it give the number of
        // lines put in.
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
            // This ends the life of the document behind the reference above, so the method must
            // return at once. The URI leaves due_ as well, since publishDiagnostics() expects each
            // URI there to be open.
            documents_.erase(found);
            due_.erase(uri);
            return;
        }
    }
    // Without a version in the message the document keeps its last one.
    document.version = params.at("textDocument").value("version", document.version);
    due_.insert(uri);
}

void LanguageServer::close(const Json& params, std::vector<Json>& out) {
    const std::string uri = params.at("textDocument").at("uri");
    documents_.erase(uri);
    due_.erase(uri);
    // The client shows the last list it was sent, so an empty one is needed to clear the closed
    // document's findings.
    out.push_back({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
}

// Finds the document a request names, or gives null when it is not open. Refreshing here lets the
// handlers work on data that matches the edited text, while change() itself stays free of that
// work. The pointer is good until the document is closed or opened anew.
LanguageServer::Document* LanguageServer::current(const Json& params) {
    const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
    if (found == documents_.end())
        return nullptr;
    found->second->refresh();
    return found->second.get();
}

// Gives one message for each URI in due_, however many changes were made to it since the last
// call. The version sent with it tells the client which state of the text the findings belong to.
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
                         {"diagnostics", diagnosticsOf(document)}}}});
    }
    due_.clear();
    return out;
}

Json LanguageServer::diagnosticsOf(Document& document) {
    Json diagnostics = Json::array();
    for (const Diagnostic& finding : findingsOf(document))
        diagnostics.push_back(document.diagnostic(finding));
    // These come from the text itself and not from the checker, so they are added after its
    // findings and not sorted in among them.
    for (const WideCharacter& wide : document.text.wideCharacters()) {
        const auto [line, column] = document.text.lineAndColumn(wide.offset);
        char code[16];
        // At least four hex digits, so the euro sign reads U+20AC. The largest Unicode code point,
        // U+10FFFF, takes 9 bytes with its terminator and fits the 16.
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

void LanguageServer::useGameText(const Json& settings) {
    // Settings that do not mention the game text leave the one in use alone.
    if (!settings.is_object() || !settings.contains("gameText"))
        return;
    // Dropped before the new setting is looked at, so each early return below leaves text numbers
    // unchecked and not checked against the previous file.
    gameText_.reset();
    // The findings of open documents depend on the game text, so they are due again even if the
    // new one fails to load: warnings from the old one have to disappear.
    for (const auto& [uri, document] : documents_)
        due_.insert(uri);
    const Json& wanted = settings["gameText"];
    if (!wanted.is_string() || wanted == "")
        return;
    std::string path = wanted;
    if (path == "auto") {
        // Without a workspace folder nothing is searched, and the outcome is the same as for a
        // search that finds no single file.
        const auto found = workspaceFolder_.empty() ? std::nullopt : FindGameText(workspaceFolder_);
        if (!found) {
            log_("no one game text file in " + workspaceFolder_ + ": text numbers are not checked");
            return;
        }
        path = *found;
    }
    try {
        FileReadStream file(path);
        // Filled in a local object and moved over last, so gameText_ is either null or has its
        // names. findingsOf() relies on that when it dereferences them.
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
    // Made anew for each call and fed the whole document, so no state carries over from an earlier
    // version of the text.
    TextNumberReferences references(DefaultCommandWordText(), *gameText_->names);
    for (std::size_t line = 0; line < document.text.lineCount(); ++line)
        references.addLine(line, document.line(line));
    // Merged and not appended, so the client gets the text number warnings among the other
    // findings by line.
    return MergedInLineOrder(std::move(findings), references.warnings());
}
