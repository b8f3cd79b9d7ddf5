/*
 * Turns the message bodies a client sends into answers and notices, and keeps the open documents
 * and the game text they are checked against. A body is parsed by handle() and sorted into
 * request() or notify(); handleToText() does the same but writes the long symbol answer straight
 * as text. Notifications change the documents and put their URIs into due_, and
 * publishDiagnostics() later sends the findings for those URIs and empties the set. Requests work
 * on a document that current() has brought up to date. Initialize has to come first, as it fixes
 * the position encoding and the client's abilities that later answers depend on.
 */
#include "lsp/LanguageServer.h"

#include "check/TextReferenceWarnings.h"
#include "document/FileBytes.h"
#include "fxt/ByteStream.h"
#include "fxt/DefaultCommandWords.h"
#include "fxt/FXTConv.h"
#include "lsp/ServerDocument.h"
#include "platform/Paths.h"
#include "text/ByteText.h"

#include <cstdio>
#include <filesystem>

using namespace protocol;

namespace {
// Utf16 leaves the switch for the return below, so every path gives a name, and without a default
// label a compiler can still warn of an encoding added later.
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
} // namespace

namespace {
// The game text file (*.fxt, any case) in the folder or in a folder in it: the only one, or of
// several (a game has one for each language) the one of the language ("english.fxt"); none
// otherwise.
std::optional<std::string> FindGameText(const std::string& folder, const std::string& language) {
    std::vector<std::string> found;
    std::error_code error;
    // Errors go into `error` instead of being thrown. A folder that cannot be walked further ends
    // the loop, and the files found up to then still count.
    for (auto it = std::filesystem::recursive_directory_iterator(
             NativePath(folder), std::filesystem::directory_options::skip_permission_denied, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Depth 0 is an entry of the folder itself and depth 1 an entry of a folder in it. For
        // a/b/english.fxt the file has depth 2 and is passed over; stopping the recursion there
        // keeps a large tree from being walked.
        if (it.depth() > 1) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = UpperAscii(PathText(it->path().extension()));
        // The type is asked for only once the extension fits, and it keeps out a folder that
        // happens to be named like a game text.
        if (extension == ".FXT" && it->is_regular_file(error))
            found.push_back(PathText(it->path()));
    }
    // A single file is taken whatever its name: the language only decides between several.
    if (found.size() == 1)
        return found.front();
    std::optional<std::string> chosen;
    for (const std::string& path : found) {
        // Both sides are upper-cased, so "English.FXT" answers to the language "english".
        if (UpperAscii(PathText(NativePath(path).stem())) != UpperAscii(language))
            continue;
        if (chosen)
            return std::nullopt; // one in each of two folders: no telling which
        chosen = path;
    }
    return chosen;
}

// The path of a file: URI; nothing for another scheme or an escape that is not %XX.
std::optional<std::string> PathOfUri(const std::string& uri) {
    constexpr std::string_view kFile = "file://";
    if (!std::string_view(uri).starts_with(kFile))
        return std::nullopt;
    std::string path;
    for (std::size_t at = kFile.size(); at < uri.size(); ++at) {
        if (uri[at] != '%') {
            path.push_back(uri[at]);
            continue;
        }
        // Both digits must lie inside the string, and the second is looked at only when the first
        // is a hex digit, so one test of `low` covers a cut-off escape and a wrong digit alike.
        // "%20" gives 2 and 0, so 2 * 16 + 0 = 32, a space.
        const int high = at + 2 < uri.size() ? HexDigit(uri[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(uri[at + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        path.push_back(static_cast<char>(high * 16 + low));
        // Steps over the two digits; the loop's own increment steps over the '%'.
        at += 2;
    }
    return PathOfUriPath(path);
}

// A notification, so it has no id and the client sends no answer to it.
Json ShowMessage(int type, const std::string& message) {
    return {{"jsonrpc", "2.0"},
            {"method", "window/showMessage"},
            {"params", {{"type", type}, {"message", "tessary-cli lsp: " + message}}}};
}

// The protocol's message type for a warning; 1 would be an error and 3 plain information.
constexpr int kWarningMessage = 2;
} // namespace

LanguageServer::LanguageServer(Log log) : log_(std::move(log)) {}

// Defined here and not in the header, which only declares Document and GameText: the unique_ptrs
// to them need the whole types to delete them.
LanguageServer::~LanguageServer() = default;

// The id goes back unchanged, as the client matches answers to requests by it. A null result is
// still written as a "result" member, which tells an empty answer from a failure.
Json LanguageServer::respond(const Json& id, Json result) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

// Carries "error" in place of "result". The id is null when the message was too broken for its own
// id to be read.
Json LanguageServer::fail(const Json& id, int code, const std::string& message) const {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

// Counts open brackets in one pass without recursion, so the check itself needs no stack however
// deep the text goes. With `deepest` 2, "[[1]]" passes and "[[[" fails at its third bracket. The
// kinds of brackets are not matched up, which is left to the parser.
bool JsonNestingWithin(std::string_view text, std::size_t deepest) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string and
            // brackets after it are not counted.
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for depth above 0 keeps a stray closing bracket from wrapping the unsigned
            // count round to a huge one.
            --depth;
        }
    }
    return true;
}

// A short cut for the one answer that gets long, the document's symbols: it is written as text
// without a JSON tree between. Whatever the short cut does not answer goes through handle() below,
// so errors are worded in one place.
std::vector<std::string> LanguageServer::handleToText(const std::string& body) {
    std::vector<std::string> texts;
    // A cheap search of the raw text, so that other messages are not parsed twice. It may hit text
    // that merely mentions the method, which the parsed check below sorts out, and may miss one
    // spelled with an escaped slash, which handle() then answers with the same content.
    if (JsonNestingWithin(body, kDeepestJson) &&
        body.find("textDocument/documentSymbol") != std::string::npos) {
        const Json message = Json::parse(body, nullptr, false);
        // Repeats the conditions under which request() would go on to answer. A cancelled id is
        // only looked up and not erased here, since request() has to find it still, to answer it
        // as cancelled and forget it.
        if (message.is_object() && message.value("method", "") == "textDocument/documentSymbol" &&
            message.contains("id") &&
            (message["id"].is_number_integer() || message["id"].is_string()) && initialized_ &&
            !shutdown_ && !cancelled_.contains(message["id"].dump())) {
            try {
                const Json params = message.value("params", Json::object());
                if (Document* document = current(params)) {
                    // Built apart and added to `texts` only when whole: if reading the parameters
                    // throws, the half-written answer is dropped and handle() starts afresh. The
                    // result is appended by writeSymbols() right behind "result":, so nothing may
                    // be added between.
                    std::string answer =
                        "{\"jsonrpc\":\"2.0\",\"id\":" + message["id"].dump() + ",\"result\":";
                    writeSymbols(*document, params.at("textDocument").at("uri"), answer);
                    answer.push_back('}');
                    texts.push_back(std::move(answer));
                    return texts;
                }
            } catch (const Json::exception&) {
                // answered below, as handle() answers what is not as the protocol has it
            }
        }
    }
    // Without indentation the text has no line breaks. The replace handler puts a replacement
    // character for bytes that are no UTF-8, where dump() would otherwise throw and the client
    // would get no answer.
    for (const Json& answer : handle(body))
        texts.push_back(answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    return texts;
}

std::vector<Json> LanguageServer::handle(const std::string& body) {
    // Tested on the text before parsing, so that no tree too deep to walk is built. The answer has
    // a null id because the message's own has not been read.
    if (!JsonNestingWithin(body, kDeepestJson)) {
        log_("a message nests deeper than " + std::to_string(kDeepestJson) +
             " levels: answered with a parse error");
        return {fail(nullptr, kParseError,
                     "the message nests deeper than " + std::to_string(kDeepestJson) + " levels")};
    }
    // With exceptions turned off, a failed parse gives a discarded value, which is tested next.
    Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        log_("a message is no JSON: answered with a parse error");
        return {fail(nullptr, kParseError, "the message is no JSON")};
    }
    return handle(message);
}

// A client may cancel what it never sent, or what was answered already: only the newest ids are
// kept, so that cancellations cannot fill the memory.
void LanguageServer::cancel(const Json& id) {
    constexpr std::size_t kMostKept = 512;
    // Ids are kept as JSON text, so the number 1 and the string "1" stay apart. An id already in
    // the set is not queued a second time.
    if (!cancelled_.insert(id.dump()).second)
        return;
    cancelledInOrder_.push_back(id.dump());
    // The 513th id pushes out the oldest. request() takes ids out of the set but not out of the
    // queue, so the one at the front may be gone from the set already; erasing it then does
    // nothing.
    if (cancelledInOrder_.size() > kMostKept) {
        cancelled_.erase(cancelledInOrder_.front());
        cancelledInOrder_.pop_front();
    }
}

std::vector<Json> LanguageServer::handle(const Json& message) {
    // Only whole numbers and strings count as ids. A message with a method and an id of null or
    // 1.5 is therefore handled as a notification and gets no answer.
    const bool hasId = message.is_object() && message.contains("id") &&
                       (message["id"].is_number_integer() || message["id"].is_string());
    const Json id = hasId ? message["id"] : Json(nullptr);
    if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
        // A message with no method but a result or an error gets no reply, as an error sent back
        // for an answer would match no request of the client's.
        if (message.is_object() && (message.contains("result") || message.contains("error")))
            return {}; // an answer to a request of ours
        return {fail(id, kInvalidRequest, "the message is no request or notification")};
    }
    const std::string method = message["method"];
    // Missing parameters become an empty object, so that a handler's at() throws a
    // Json::exception, caught below, and the client hears that its parameters are invalid.
    const Json params = message.value("params", Json::object());
    // The handlers read their parameters with at() and plain conversions and leave the checking to
    // this catch. It takes only Json::exception; anything else that is thrown leaves handle().
    try {
        if (hasId)
            return request(method, id, params);
        std::vector<Json> out;
        notify(method, params, out);
        return out;
    } catch (const Json::exception& error) {
        log_(method + ": its parameters are not as the protocol has them: " + error.what());
        // A notification has no id to answer to, so for it the log line is all.
        if (hasId)
            return {fail(id, kInvalidParams, std::string("invalid parameters: ") + error.what())};
        return {};
    }
}

std::vector<Json> LanguageServer::request(const std::string& method, const Json& id,
                                          const Json& params) {
    // Comes before every other check, so a cancelled request does no work at all. Erasing the id
    // frees it for a later request that uses it again.
    if (cancelled_.erase(id.dump()) > 0)
        return {fail(id, kRequestCancelled, "cancelled")};
    if (method == "initialize") {
        if (initialized_)
            return {fail(id, kInvalidRequest, "the server is initialized already")};
        initialized_ = true;
        // Warnings about the game text are gathered apart and put behind the answer, so the client
        // gets the answer to initialize first.
        std::vector<Json> notices;
        std::vector<Json> out = {respond(id, initialize(params, notices))};
        out.insert(out.end(), notices.begin(), notices.end());
        return out;
    }
    if (!initialized_)
        return {fail(id, kServerNotInitialized, "the server is not initialized yet")};
    if (shutdown_)
        return {fail(id, kInvalidRequest, "the server is shutting down")};
    if (method == "shutdown") {
        // Only marks the state: later requests are refused and notifications other than exit
        // ignored. exitStatus() turns from 1 to 0 with it.
        shutdown_ = true;
        return {respond(id, nullptr)};
    }
    using Handler = Json (LanguageServer::*)(Document&, const Json&);
    // Holds the methods whose handlers share one shape and give a plain result. Symbols need the
    // URI, and the two rename handlers need the id because they build their own error answers, so
    // these are called by name below.
    static const std::map<std::string, Handler> handlers = {
        {"textDocument/definition", &LanguageServer::definition},
        {"textDocument/references", &LanguageServer::references},
        {"textDocument/documentHighlight", &LanguageServer::highlights},
        {"textDocument/hover", &LanguageServer::hover},
        {"textDocument/completion", &LanguageServer::completion},
        {"textDocument/signatureHelp", &LanguageServer::signatureHelp},
        {"textDocument/codeAction", &LanguageServer::codeActions},
    };
    // Asked before the document is looked up: an unknown method whose parameters name no document
    // is then answered as unknown and not as having invalid parameters.
    const bool known = handlers.contains(method) || method == "textDocument/documentSymbol" ||
                       method == "textDocument/prepareRename" || method == "textDocument/rename";
    if (!known)
        return {fail(id, kMethodNotFound, "no method " + method)};
    // The handlers below rely on this call, which refreshes the document's model after changes.
    Document* document = current(params);
    if (!document)
        return {fail(id, kInvalidParams, "the document is not open")};
    if (method == "textDocument/documentSymbol")
        return {respond(id, symbols(*document, params.at("textDocument").at("uri")))};
    if (method == "textDocument/prepareRename")
        return {prepareRename(id, *document, params)};
    if (method == "textDocument/rename")
        return {rename(id, *document, params)};
    // A known method without a branch above must be in the table: at() would otherwise throw
    // std::out_of_range, which the catch in handle() does not take. A method added to `known`
    // needs one or the other.
    return {respond(id, (this->*handlers.at(method))(*document, params))};
}

void LanguageServer::notify(const std::string& method, const Json& params, std::vector<Json>& out) {
    // Handled before the state is looked at, as a client may tell the server to exit at any time,
    // even without initialize or shutdown.
    if (method == "exit") {
        exitRequested_ = true;
        return;
    }
    if (!initialized_ || shutdown_) {
        if (method != "initialized")
            log_(method + " before initialize or after shutdown: ignored");
        return;
    }
    // Opening and changing only mark the document as due; its findings go out with
    // publishDiagnostics(). `out` takes what must be sent at once, such as the empty list after a
    // close or a warning. The settings are read from their "tessary" member, while initialize
    // passes its options on directly.
    if (method == "textDocument/didOpen")
        open(params);
    else if (method == "textDocument/didChange")
        change(params, out);
    else if (method == "textDocument/didClose")
        close(params, out);
    else if (method == "$/cancelRequest")
        cancel(params.at("id"));
    else if (method == "workspace/didChangeConfiguration")
        useGameText(params.value("settings", Json::object()).value("tessary", Json::object()), out);
    // Every other notification is one the server has no use for.
}

Json LanguageServer::initialize(const Json& params, std::vector<Json>& notices) {
    const Json offered =
        params.value("/capabilities/general/positionEncodings"_json_pointer, Json::array());
    // The client lists encodings by preference, and the first known one wins: of "utf-32",
    // "utf-16" it is Utf32. Without a list the protocol's default, UTF-16, stays.
    for (const Json& name : offered) {
        if (name == "utf-16" || name == "utf-8" || name == "utf-32") {
            encoding_ = name == "utf-8"    ? PositionEncoding::Utf8
                        : name == "utf-32" ? PositionEncoding::Utf32
                                           : PositionEncoding::Utf16;
            break;
        }
    }
    // Reads the value as JSON first and then tests its type, so a capability given as "yes" counts
    // as not offered instead of throwing and failing the whole initialize.
    const auto can = [&params](const char* pointer) {
        const Json said = params.value(Json::json_pointer(pointer), Json(false));
        return said.is_boolean() && said.get<bool>();
    };
    client_.snippets = can("/capabilities/textDocument/completion/completionItem/snippetSupport");
    client_.symbolTrees =
        can("/capabilities/textDocument/documentSymbol/hierarchicalDocumentSymbolSupport");
    client_.prepareRename = can("/capabilities/textDocument/rename/prepareSupport");
    const Json formats =
        params.value("/capabilities/textDocument/hover/contentFormat"_json_pointer, Json::array());
    client_.markdown = formats.is_array() &&
                       std::find(formats.begin(), formats.end(), Json("markdown")) != formats.end();
    // The protocol allows a null rootUri when no folder is open, hence the test for a string.
    if (params.contains("rootUri") && params["rootUri"].is_string()) {
        const std::optional<std::string> folder = PathOfUri(params["rootUri"]);
        if (folder)
            workspaceFolder_ = *folder;
        else
            log_("the rootUri " + params["rootUri"].get<std::string>() +
                 " names no folder: there is no workspace folder");
    }
    // Has to follow the reading of rootUri: "auto" searches workspaceFolder_, and would find it
    // empty before.
    if (params.contains("initializationOptions"))
        useGameText(params["initializationOptions"], notices);
    // Tells the client the encoding chosen above, in which both sides count characters from now
    // on. Incremental sync is what lets change() get ranges. The rename entry is an object only
    // for a client that said it can prepare renames; others are given plain true.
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
        {"renameProvider", client_.prepareRename ? Json{{"prepareProvider", true}} : Json(true)},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
    };
    return {{"capabilities", capabilities},
            {"serverInfo", {{"name", "tessary-cli lsp"}, {"version", TESSARY_VERSION}}}};
}

void LanguageServer::open(const Json& params) {
    const Json& item = params.at("textDocument");
    const std::string uri = item.at("uri");
    // Opening a URI that is open already replaces its document. The encoding is settled by then,
    // as notify() lets nothing through before initialize.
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
    // The changes are made in order, each range counted in the text the one before it left.
    for (const Json& change : params.at("contentChanges")) {
        const std::string text = change.at("text");
        // Taken before the text is replaced, as the count of lines added or lost is worked out
        // from it.
        const std::size_t linesBefore = document.text.lineCount();
        if (!change.contains("range")) {
            document.text.replaceAll(text);
            // Without a range there is no span of lines to report as touched, so the whole text is
            // marked to be read anew.
            document.readWhole = true;
        } else if (const LspRange range{PositionFrom(change["range"].at("start")),
                                        PositionFrom(change["range"].at("end"))};
                   document.text.replace(range, text)) {
            // A range past the text's end stands for its last line.
            const std::size_t first = std::min(range.start.line, linesBefore - 1);
            const std::size_t removed = std::min(range.end.line, linesBefore - 1) - first + 1;
            document.touched({first, removed, removed + document.text.lineCount() - linesBefore});
        } else {
            // A range that ends before it starts: the change cannot be made, and the client is
            // told; the document stays open with the text it has.
            log_("a change to " + uri + " ends before it starts: ignored");
            out.push_back(ShowMessage(kWarningMessage, "a change to " + uri +
                                                           " ended before it started and was "
                                                           "ignored; close and open it again"));
        }
    }
    // Sent along with the findings, so the client can tell which text they belong to. Without a
    // new version the old one stays.
    document.version = params.at("textDocument").value("version", document.version);
    due_.insert(uri);
}

void LanguageServer::close(const Json& params, std::vector<Json>& out) {
    const std::string uri = params.at("textDocument").at("uri");
    documents_.erase(uri);
    // Must go together with the document, since publishDiagnostics() looks up every due URI and
    // at() would throw for one that is closed. The empty list sent next clears the findings the
    // client still shows.
    due_.erase(uri);
    out.push_back({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", Json::array()}}}});
}

// The pointer belongs to documents_ and holds until the document is closed or opened anew.
// Parameters without a textDocument or uri throw, which handle() answers.
LanguageServer::Document* LanguageServer::current(const Json& params) {
    const auto found = documents_.find(params.at("textDocument").at("uri").get<std::string>());
    if (found == documents_.end())
        return nullptr;
    found->second->refresh();
    return found->second.get();
}

std::vector<Json> LanguageServer::publishDiagnostics() {
    std::vector<Json> out;
    // A document changed many times since the last call is in the set once, so one list goes out
    // for it. Clearing waits until the loop over the set is done.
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
    // Characters that no Latin-1 byte stands for are reported from the text itself, after the
    // findings of the checker. Each takes one column in the text held, hence the range of a single
    // column.
    for (const WideCharacter& wide : document.text.wideCharacters()) {
        const auto [line, column] = document.text.lineAndColumn(wide.offset);
        // Room enough: "U+", at most 8 hex digits of a 32-bit number and the ending zero make 11.
        // The digits are padded to four, so the euro sign gives U+20AC and a longer code such as
        // U+1F600 keeps its five.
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

namespace {
// The text file read for its numbers, shown first, and the other languages' files beside it.
GameTextSet GameTextsBeside(const std::string& path) {
    GameTextSet set;
    // Added first, before the folder is listed. The loop then skips this file by asking whether it
    // is the same file, as comparing the paths as text would miss another spelling of it.
    set.add({LanguageOfGameTextFile(path), path, GameTextFile::Read(ReadFileBytes(path))});
    for (const FoundGameText& found : GameTextFilesIn(FolderPart(path))) {
        if (!IsSameFile(found.path, path))
            set.add({found.language, found.path, GameTextFile::Read(ReadFileBytes(found.path))});
    }
    return set;
}
} // namespace

// The game text the settings name, read; what goes wrong is told to the author as well as
// logged, since an editor shows few servers' logs.
void LanguageServer::useGameText(const Json& settings, std::vector<Json>& notices) {
    // Settings that do not mention gameText leave the one in use alone; naming it, even as an
    // empty string, drops the old one.
    if (!settings.is_object() || !settings.contains("gameText"))
        return;
    // Dropped before the new one is tried, so a failure below leaves no game text instead of an
    // outdated one. All open documents become due in either case, as warnings drawn from the old
    // text have to be taken back.
    gameText_.reset();
    for (const auto& [uri, document] : documents_)
        due_.insert(uri);
    const Json& wanted = settings["gameText"];
    if (!wanted.is_string() || wanted == "")
        return;
    const auto notChecked = [this, &notices](const std::string& why) {
        log_(why + ": text numbers are not checked");
        notices.push_back(ShowMessage(kWarningMessage, why + ": text numbers are not checked"));
    };
    std::string path = wanted;
    if (path == "auto") {
        // A language that is no string makes the search fail with a warning, where
        // get<std::string>() would throw. Left out, it is English.
        const Json language = settings.value("gameTextLanguage", Json("english"));
        const auto found = workspaceFolder_.empty() || !language.is_string()
                               ? std::nullopt
                               : FindGameText(workspaceFolder_, language.get<std::string>());
        if (!found) {
            notChecked("no one game text file (or one named " +
                       (language.is_string() ? language.get<std::string>() : std::string("?")) +
                       ".fxt) in " +
                       (workspaceFolder_.empty() ? "no workspace" : workspaceFolder_));
            return;
        }
        path = *found;
    }
    try {
        FileReadStream file(path);
        // Filled apart and moved into gameText_ only when every part is there. Other methods rely
        // on this: once gameText_ is set they use its names and languages without a further test.
        auto read = std::make_unique<GameText>();
        read->path = path;
        read->text = DecodeFXTStream(file);
        // A file may decode and still be unfit; the names are built only after this check.
        if (const auto fault = GameTextFault(read->text)) {
            notChecked(path + ": " + *fault);
            return;
        }
        read->names = std::make_unique<GameTextNames>(read->text);
        read->languages = GameTextsBeside(path);
        gameText_ = std::move(read);
        log_("text numbers are checked against " + path);
    } catch (const std::exception& error) {
        notChecked(error.what());
    }
}

// The checker's findings, with the lines whose text number the game text lacks when one is read.
std::vector<Diagnostic> LanguageServer::findingsOf(Document& document) {
    // These come from the script's own model and need no game text, so without one they are the
    // whole answer.
    std::vector<Diagnostic> findings = IndexFindings(document.index);
    if (!gameText_)
        return findings;
    // Goes through every line of the document each time and collects the text numbers missing from
    // the names. The lines are given in order and counted from 0, as the merge with the checker's
    // findings goes by line.
    TextNumberReferences references(DefaultCommandWordText(), *gameText_->names);
    for (std::size_t line = 0; line < document.text.lineCount(); ++line)
        references.addLine(line, document.line(line));
    return MergedInLineOrder(std::move(findings), references.warnings());
}
