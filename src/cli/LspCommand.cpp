#include "cli/LspCommand.h"

#include "lsp/Framing.h"
#include "lsp/LanguageServer.h"
#include "platform/Memory.h"
#include "platform/StandardStreams.h"

#include <deque>
#include <iostream>

namespace {
// The most a message may hold; a larger one is read past and dropped.
constexpr std::size_t kMaxBody = 64 * 1024 * 1024;
// How long the client's changes pause before the findings are sent.
constexpr int kPauseMilliseconds = 25;

// Each message after its header, written as it is: a long script's symbols are tens of MB.
bool SendTexts(std::ostream& out, const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        const std::string header = FrameHeader(message.size());
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(message.data(), static_cast<std::streamsize>(message.size()));
    }
    return static_cast<bool>(out.flush());
}

bool Send(std::ostream& out, const std::vector<nlohmann::json>& messages) {
    std::vector<std::string> texts;
    for (const nlohmann::json& message : messages)
        texts.push_back(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return SendTexts(out, texts);
}

// The whole messages that have come in already are read on before the first of them is
// handled, so that a cancellation is seen before the request it cancels; a message still coming
// in is not waited for.
void ReadOn(MessageReader& reader, std::deque<MessageReader::Read>& queue, LanguageServer& server) {
    while (StandardInputWithin(0) && reader.readMore()) {
    }
    while (queue.back().status != MessageReader::Status::End && reader.hasWholeMessage())
        queue.push_back(reader.next());
    for (const MessageReader::Read& read : queue) {
        if (read.body.find("$/cancelRequest") == std::string::npos)
            continue;
        if (!JsonNestingWithin(read.body, kDeepestJson))
            continue;
        const nlohmann::json message = nlohmann::json::parse(read.body, nullptr, false);
        if (message.is_object() && message.value("method", "") == "$/cancelRequest" &&
            message.contains("params") && message["params"].contains("id"))
            server.cancel(message["params"]["id"]);
    }
}

int Serve(const CliArgs&, std::ostream& out) {
    ReturnLargeBlocksWhenFreed(); // each change makes a copy of the document's text
    LanguageServer server(
        [](const std::string& line) { std::cerr << "tessary-cli lsp: " << line << '\n'; });
    MessageReader reader(ReadStandardInput, kMaxBody);
    std::deque<MessageReader::Read> queue;
    for (;;) {
        if (queue.empty()) {
            if (server.diagnosticsDue() && !reader.hasBuffered() &&
                !StandardInputWithin(kPauseMilliseconds) && !Send(out, server.publishDiagnostics()))
                return 1;
            queue.push_back(reader.next());
            ReadOn(reader, queue, server);
        }
        const MessageReader::Read read = std::move(queue.front());
        queue.pop_front();
        if (!read.fault.empty())
            std::cerr << "tessary-cli lsp: " << read.fault << '\n';
        if (read.status == MessageReader::Status::End) {
            std::cerr << "tessary-cli lsp: the input ended without an exit\n";
            return 1;
        }
        if (read.status == MessageReader::Status::Fault)
            continue;
        if (!SendTexts(out, server.handleToText(read.body))) {
            std::cerr << "tessary-cli lsp: cannot write to standard output\n";
            return 1;
        }
        if (server.exitRequested())
            return server.exitStatus();
    }
}
} // namespace

CliCommand LspCommand() {
    return {"lsp",
            {},
            {},
            "serve the Language Server Protocol over standard input and output: the checker's "
            "findings, go to definition, references, hover, symbols, completion and rename of "
            "line numbers for any editor that speaks it; the files' text taken as Latin-1",
            {{0, "the client asked for a shutdown, then an exit"},
             {1, "the input ended, or an exit came without a shutdown"}},
            Serve};
}
