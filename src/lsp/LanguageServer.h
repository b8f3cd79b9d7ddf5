#pragma once

#include "script/ScriptIndex.h"

#include "lsp/LspDocument.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct GameText;

// The deepest nesting of arrays and objects a message may have: the protocol's messages nest a
// few levels, and a deeper one would overflow the stack of whatever walks it.
inline constexpr std::size_t kDeepestJson = 256;
// Whether the JSON text nests no deeper than `deepest` (strings skipped); it need not be valid.
bool JsonNestingWithin(std::string_view text, std::size_t deepest);

// A language server for mission scripts: the messages of the Language Server Protocol in, the
// answers and notifications out, the checker and the script model between. It keeps the open
// documents; a change marks a document's findings as due, which publishDiagnostics() sends once
// the client has paused. Nothing here reads or writes a stream (LspCommand does).
class LanguageServer {
public:
    using Json = nlohmann::json;
    using Log = std::function<void(const std::string& line)>;

    explicit LanguageServer(Log log);
    ~LanguageServer();

    // What to send back for one message from the client (its body, parsed or not).
    std::vector<Json> handle(const std::string& body);
    // The same answers as JSON text: a document's symbols are written as text from the start,
    // as a tree of JSON values of a long script's would take far more memory and time.
    std::vector<std::string> handleToText(const std::string& body);
    std::vector<Json> handle(const Json& message);

    // A request the client cancelled before it was handled: it is answered so when it comes.
    void cancel(const Json& id);

    // The diagnostics of every document changed since they were last sent.
    std::vector<Json> publishDiagnostics();
    bool diagnosticsDue() const { return !due_.empty(); }

    // Whether the client asked the server to exit, and the exit status then: 0 after a shutdown.
    bool exitRequested() const { return exitRequested_; }
    int exitStatus() const { return shutdown_ ? 0 : 1; }

private:
    struct Document;

    Json respond(const Json& id, Json result) const;
    Json fail(const Json& id, int code, const std::string& message) const;

    std::vector<Json> request(const std::string& method, const Json& id, const Json& params);
    void notify(const std::string& method, const Json& params, std::vector<Json>& out);
    Json initialize(const Json& params, std::vector<Json>& notices);
    std::vector<Diagnostic> findingsOf(Document& document);

    void open(const Json& params);
    void change(const Json& params, std::vector<Json>& out);
    void close(const Json& params, std::vector<Json>& out);

    // The document a request names, its model brought up to date; nullptr when it is not open.
    Document* current(const Json& params);
    Json diagnosticsOf(Document& document);

    Json definition(Document& document, const Json& params);
    Json references(Document& document, const Json& params);
    Json highlights(Document& document, const Json& params);
    Json hover(Document& document, const Json& params);
    Json symbols(Document& document, const std::string& uri);
    void writeSymbols(Document& document, const std::string& uri, std::string& text);
    Json completion(Document& document, const Json& params);
    Json signatureHelp(Document& document, const Json& params);
    Json codeActions(Document& document, const Json& params);
    Json prepareRename(const Json& id, Document& document, const Json& params);
    Json rename(const Json& id, Document& document, const Json& params);

    // The game text file the findings take their missing text numbers from: a path, "auto" for
    // the one the workspace's folder (or a folder in it) holds, or nothing.
    void useGameText(const Json& settings, std::vector<Json>& notices);
    Json textNumberItems() const;
    std::string workspaceFolder_;

    Log log_;
    std::unique_ptr<GameText> gameText_;
    bool initialized_ = false;
    bool shutdown_ = false;
    bool exitRequested_ = false;
    PositionEncoding encoding_ = PositionEncoding::Utf16;
    // What the client said it can take: each answer is given in the richer form only then.
    struct ClientCan {
        bool snippets = false;
        bool symbolTrees = false;
        bool markdown = false;
        bool prepareRename = false;
    } client_;
    std::map<std::string, std::unique_ptr<Document>> documents_;
    std::set<std::string> due_; // documents whose diagnostics are to be sent
    // The ids of requests cancelled before they came, as JSON text: the newest few hundred.
    std::set<std::string> cancelled_;
    std::deque<std::string> cancelledInOrder_;
};
