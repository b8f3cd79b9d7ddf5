// The language server as a client of our own drives it: the framing and its faults, the
// client's positions in each encoding on text full of bytes 0x80 to 0xFF, and every request.
#include "lsp/LanguageServer.h"

#include "support/PosixFixtures.h"

#include "fxt/FXTConv.h"
#include "lsp/Framing.h"
#include "lsp/LspDocument.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Json = nlohmann::json;

// A byte source over a string, a few bytes at a time, as a pipe may give them.
ByteSource SourceOf(const std::string& input, std::size_t step = 7) {
    // The position is shared, so copies of the returned source read on from the same place, and
    // the lambda can move it without being mutable.
    auto at = std::make_shared<std::size_t>(0);
    return [input, at, step](char* buffer, std::size_t size) {
        // Once the input is used up this is 0, the sign that no more bytes come. Small steps split
        // headers and bodies between reads, so the reader has to join them.
        const std::size_t n = std::min({size, step, input.size() - *at});
        input.copy(buffer, n, *at);
        *at += n;
        return n;
    };
}

// Turns what the reader reports into strings that can be compared in one go. The end status is the
// one way out of the loop.
std::vector<std::string> ReadAll(const std::string& input, std::size_t maxBody = 1000) {
    MessageReader reader(SourceOf(input), maxBody);
    std::vector<std::string> read;
    for (;;) {
        const MessageReader::Read one = reader.next();
        if (one.status == MessageReader::Status::Message)
            read.push_back("message " + one.body);
        else if (one.status == MessageReader::Status::Fault)
            read.push_back("fault " + one.fault);
        else {
            // The end carries a reason when it cuts a message short; otherwise the text is empty
            // and the entry is just "end ".
            read.push_back("end " + one.fault);
            return read;
        }
    }
}

TEST(LspFraming, messagesAreFoundAfterEachFault) {
    // Twice the limit of 1000 bytes that ReadAll sets.
    const std::string big(2000, 'x');
    // A header block without a length is taken as having no body, so reading goes on right after
    // its blank line. The lower-case header is still known as a length, since the fault is about
    // its value. The oversized body is skipped by its stated length, which is why "{}" is found
    // behind it.
    const std::vector<std::string> read =
        ReadAll(Framed("{\"a\":1}") + "Content-Type: x\r\n\r\n" + Framed("{\"b\":2}") +
                "content-length: 4x\r\n\r\n" + Framed(big) + Framed("{}") +
                "Content-Length: 50\r\n\r\nshort");
    EXPECT_EQ(read, (std::vector<std::string>{
                        "message {\"a\":1}",
                        "fault a message has no Content-Length header",
                        "message {\"b\":2}",
                        "fault a message's Content-Length is no number of bytes",
                        "fault a message of 2000 bytes is over the limit of 1000 bytes; it was "
                        "read past",
                        "message {}",
                        "end the input ended in the middle of a message",
                    }));
    EXPECT_EQ(ReadAll(""), std::vector<std::string>{"end "});
}

// Whatever a client sends wrong, the next message is found: a body with no Content-Length, a
// length too long or too short, a header line without end.
TEST(LspFraming, theNextMessageIsFoundAfterAWrongLength) {
    // This body has 30 bytes. A stated 90 therefore reaches 60 bytes into the messages after it,
    // and a stated 5 leaves 25 bytes lying in front of the next header. In both cases none of the
    // ten good messages may be lost.
    const std::string body = "{\"jsonrpc\":\"2.0\",\"method\":\"x\"}";
    const std::string noLength = "Content-Type: x\r\n\r\n" + body;
    const std::string tooLong = "Content-Length: 90\r\n\r\n" + body;
    const std::string tooShort = "Content-Length: 5\r\n\r\n" + body;
    // 200 KiB without a line break, far over the body limit of 1000, so waiting for the header
    // line to end can't be the way to the next message.
    const std::string endless(200 * 1024, 'h');
    for (const std::string& wrong : {noLength, tooLong, tooShort, endless}) {
        std::string input = wrong;
        for (int i = 0; i < 10; ++i)
            input += Framed("{\"n\":" + std::to_string(i) + "}");
        const std::vector<std::string> read = ReadAll(input);
        // Counts just the ten good messages: what the wrong one turns into, and in how many
        // entries, is left open.
        EXPECT_EQ(
            std::count_if(read.begin(), read.end(),
                          [](const std::string& one) { return one.starts_with("message {\"n\""); }),
            10)
            << wrong.substr(0, 30);
    }
}

TEST(LspFraming, aMessageIsWholeOnceItsBodyIsIn) {
    const std::string framed = Framed("{\"a\":1}");
    // The last byte is held back, so header and length are in but the body is one byte short.
    std::string given = framed.substr(0, framed.size() - 1);
    MessageReader reader(
        [&given](char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, given.size());
            given.copy(buffer, n);
            // Bytes handed over are removed, so setting the string to "}" below supplies exactly
            // the byte that was held back.
            given.erase(0, n);
            return n;
        },
        1000);
    reader.readMore();
    EXPECT_FALSE(reader.hasWholeMessage());
    given = "}";
    reader.readMore();
    EXPECT_TRUE(reader.hasWholeMessage());
    // The message put together over two reads comes out with its whole body.
    EXPECT_EQ(reader.next().body, "{\"a\":1}");
}

// JSON nested 200,000 levels deep would overflow the stack of its parser or destructor.
TEST(LanguageServerInput, deepNestingIsRefusedAsAParseError) {
    LanguageServer server([](const std::string&) {});
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::vector<Json> answer = server.handle(deep);
    ASSERT_EQ(answer.size(), 1U);
    // The JSON-RPC code for a parse error. The request's id can't be known here, yet there is
    // still one answer.
    EXPECT_EQ(answer[0]["error"]["code"], -32700);
    // Brackets inside a string don't nest: the object alone counts, which is depth 1.
    EXPECT_TRUE(JsonNestingWithin("{\"a\":\"[[[[\"}", 1));
    // Two arrays, one in the other, are depth 2 and over the limit of 1.
    EXPECT_FALSE(JsonNestingWithin("[[1]]", 1));
}

// "é" is byte 0xE9, two UTF-8 bytes; "€" stands for no byte; "😀" is two UTF-16 units.
TEST(LspDocument, positionsCountTheClientsUnitsOverEveryByte) {
    const std::string line = "10 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 CAR";
    struct Case {
        PositionEncoding encoding;
        std::size_t carCharacter; // where "CAR" starts in the client's units
    };
    // In front of "CAR" stand three characters, the three special ones and a space. That is 3 + 1
    // + 1 + 2 + 1 = 8 UTF-16 units, 3 + 2 + 3 + 4 + 1 = 13 UTF-8 bytes and 3 + 1 + 1 + 1 + 1 = 7
    // code points.
    for (const Case c : {Case{PositionEncoding::Utf16, 8}, Case{PositionEncoding::Utf8, 13},
                         Case{PositionEncoding::Utf32, 7}}) {
        const LspDocument document("x\r\n" + line, c.encoding);
        // The document keeps one byte for each character, with "?" where none fits, so "CAR" is at
        // byte 7 of its line whichever encoding the client uses. The carriage return stays in the
        // text.
        EXPECT_EQ(document.bytes(), "x\r\n10 \xE9?? CAR");
        // The first line takes 3 bytes with its line break, and 7 more lead to "CAR".
        EXPECT_EQ(document.offsetOf({1, c.carCharacter}), std::optional<std::size_t>(3 + 7));
        EXPECT_EQ(document.positionOf(1, 7).character, c.carCharacter);
        // The line ends three units after the start of "CAR", and that end is still a position;
        // the fourth unit is not.
        EXPECT_EQ(document.offsetOf({1, c.carCharacter + 4}), std::nullopt); // past the line
        EXPECT_EQ(document.offsetOf({2, 0}), std::nullopt);
    }
    std::string everyByte;
    // Builds the two-byte UTF-8 form: the top two bits go into the lead byte and the low six into
    // the second. For 0xE9 this gives 0xC3 0xA9.
    for (int b = 0x80; b <= 0xFF; ++b)
        everyByte += static_cast<char>(0xC0 | (b >> 6)),
            everyByte += static_cast<char>(0x80 | (b & 0x3F));
    const LspDocument utf8(everyByte + "X", PositionEncoding::Utf8);
    // 256 UTF-8 units are 128 characters, each held as one byte, so the "X" is at offset 128.
    EXPECT_EQ(utf8.offsetOf({0, 256}), std::optional<std::size_t>(128));
    // 0x80 to 0x9F stay the bytes they are, as in Latin-1; Windows-1252 has other characters
    // there.
    EXPECT_EQ(utf8.bytes().substr(0, 2), "\x80\x81");
    EXPECT_EQ(Utf8OfBytes(utf8.bytes()), everyByte + "X");
}

TEST(LspDocument, anEditReplacesItsRangeOrIsRefusedWhole) {
    LspDocument document("10 CAR\n\xC3\xA9 x", PositionEncoding::Utf8);
    // In UTF-8 units "é" takes 0 to 2, so the range 2 to 3 is the space behind it, which gives way
    // to two euro signs.
    EXPECT_TRUE(document.replace({{1, 2}, {1, 3}}, "\xE2\x82\xAC\xE2\x82\xAC"));
    EXPECT_EQ(document.bytes(), "10 CAR\n\xE9??x");
    // The bytes alone can't tell a typed "?" from a character that has no byte, so the document
    // keeps a list of the latter.
    EXPECT_EQ(document.wideCharacters().size(), 2U);
    EXPECT_TRUE(document.replace({{0, 0}, {1, 2}}, ""));
    EXPECT_EQ(document.bytes(), "??x");
    // The first euro sign was at offset 8. Deleting the 8 bytes before it must move its entry
    // along with the text.
    EXPECT_EQ(document.wideCharacters().front().offset, 0U);
    // A refused edit returns false and leaves the text as it was, with no part of it applied.
    EXPECT_FALSE(document.replace({{0, 2}, {0, 1}}, "y")); // ends before it starts
    EXPECT_EQ(document.bytes(), "??x");
    // Past a line's end is its end, past the text the text's end (Neovim's last change of a text
    // without a final line break).
    EXPECT_TRUE(document.replace({{0, 9}, {0, 9}}, "y"));
    EXPECT_EQ(document.bytes(), "??xy");
    EXPECT_TRUE(document.replace({{0, 8}, {1, 0}}, "\nz"));
    EXPECT_EQ(document.bytes(), "??xy\nz");
}

// The text goes to the server with didOpen under this name. Positions in the tests count lines and
// characters from 0, as the protocol does.
const std::string kUri = "file:///m/mission.ini";
// Line 6 names car 5, which is not there; "é" is in a comment.
const std::string kScript = "[1]\n"
                            "T\n"
                            "100 1 1 1 1 0\n"
                            "7 (2,2,4) TRIGGER 300 2  // d\xC3\xA9part\n"
                            "8 (3,3,4) CAR 1 0\n"
                            "-1\n"
                            "300 CHECK_CAR 5 310 0 -1 0\n"
                            "310 CHECK_CAR 8 300 0 -1 0\n"
                            "-1\n";

// A new server for each test. Most tests call start() first, which runs initialize and opens
// kScript; after that send() passes any message, and call() makes a request and returns its one
// answer.
class LanguageServerTest : public testing::Test {
protected:
    // Returns what the server sends back for one message. A notification often gives nothing, but
    // can also bring a message for the user.
    std::vector<Json> send(const Json& message) { return server.handle(message); }
    Json call(const std::string& method, const Json& params) {
        // The id is raised before use, so id holds the last one sent and id + 1 is the next
        // call's.
        const std::vector<Json> out =
            send({{"jsonrpc", "2.0"}, {"id", ++id}, {"method", method}, {"params", params}});
        EXPECT_EQ(out.size(), 1U) << method;
        // With no answer a null value is returned, so a caller's lookups find nothing instead of
        // reading past an empty vector.
        return out.empty() ? Json() : out.front();
    }
    // A client that takes every rich form: snippets, trees of symbols, markdown, prepareRename.
    static Json RichClient(const Json& encodings) {
        return {{"general", {{"positionEncodings", encodings}}},
                {"textDocument",
                 {{"completion", {{"completionItem", {{"snippetSupport", true}}}}},
                  {"documentSymbol", {{"hierarchicalDocumentSymbolSupport", true}}},
                  {"hover", {{"contentFormat", {"markdown", "plaintext"}}}},
                  {"rename", {{"prepareSupport", true}}}}}};
    }
    // With null capabilities the rich client is used. To play a client that offers nothing, pass
    // an empty object instead.
    void start(const Json& encodings = Json::array(), const Json& capabilities = Json()) {
        const Json answer =
            call("initialize",
                 {{"capabilities", capabilities.is_null() ? RichClient(encodings) : capabilities}});
        // The encoding the server settled on, not the list the client offered.
        encoding = answer["result"]["capabilities"]["positionEncoding"];
        send({{"jsonrpc", "2.0"},
              {"method", "textDocument/didOpen"},
              {"params",
               {{"textDocument",
                 {{"uri", kUri}, {"languageId", "mission"}, {"version", 1}, {"text", kScript}}}}}});
    }
    Json at(std::size_t line, std::size_t character) {
        return {{"textDocument", {{"uri", kUri}}},
                {"position", {{"line", line}, {"character", character}}}};
    }
    // A range on one line whose end is not part of it: Range(6, 14, 15) covers just the "5" of
    // "300 CHECK_CAR 5".
    static Json Range(std::size_t line, std::size_t begin, std::size_t end) {
        return {{"start", {{"line", line}, {"character", begin}}},
                {"end", {{"line", line}, {"character", end}}}};
    }

    // Declared before the server, whose logger writes into it, so it is built first and destroyed
    // last.
    std::vector<std::string> logged;
    LanguageServer server{[this](const std::string& line) {
        logged.push_back(line);
    }};
    int id = 0;
    std::string encoding;
};

TEST_F(LanguageServerTest, theLifecycleRefusesWhatComesOutOfTurn) {
    // Before initialize, a request gets the code for a server that is not initialized.
    EXPECT_EQ(call("textDocument/hover", at(0, 0))["error"]["code"], -32002);
    start();
    EXPECT_EQ(encoding, "utf-16");
    // Initialize counts once; a second one is an invalid request.
    EXPECT_EQ(call("initialize", Json::object())["error"]["code"], -32600);
    EXPECT_EQ(call("textDocument/frobnicate", at(0, 0))["error"]["code"], -32601);
    // The method is known but the position is left out, so the parameters are at fault.
    EXPECT_EQ(call("textDocument/hover", {{"textDocument", {{"uri", kUri}}}})["error"]["code"],
              -32602);
    // A notification has no id to answer, so an unknown one is passed over in silence.
    EXPECT_TRUE(send({{"jsonrpc", "2.0"}, {"method", "$/somethingNew"}}).empty());
    // The explicit std::string picks the overload that parses raw text, so the broken JSON reaches
    // the server's own parser.
    EXPECT_EQ(server.handle(std::string("{not json"))[0]["error"]["code"], -32700);
    // This is valid JSON, so it is not a parse error, but an array is no request here.
    EXPECT_EQ(server.handle(std::string("[1,2]"))[0]["error"]["code"], -32600);
    // Cancels the id that the next call will use, so the request is already cancelled when it
    // arrives and gets the code for that.
    server.cancel(id + 1);
    EXPECT_EQ(call("textDocument/hover", at(6, 6))["error"]["code"], -32800);
    EXPECT_EQ(call("shutdown", nullptr)["result"], nullptr);
    // After shutdown, requests are refused; what is left to do is to send exit.
    EXPECT_EQ(call("textDocument/hover", at(6, 6))["error"]["code"], -32600);
    EXPECT_FALSE(server.exitRequested());
    send({{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_TRUE(server.exitRequested());
    // Exit gives status 0 because shutdown came before it.
    EXPECT_EQ(server.exitStatus(), 0);
}

TEST_F(LanguageServerTest, diagnosticsFollowEachChangeOnceDue) {
    start();
    // Opening a document makes diagnostics due but sends none; they come out when
    // publishDiagnostics() is called.
    ASSERT_TRUE(server.diagnosticsDue());
    std::vector<Json> published = server.publishDiagnostics();
    ASSERT_EQ(published.size(), 1U);
    // A reference into published, so it may be used just until published is assigned again below.
    const Json& first = published[0]["params"]["diagnostics"][0];
    EXPECT_EQ(first["code"], "missing-object");
    EXPECT_EQ(first["range"], Range(6, 14, 15));
    EXPECT_FALSE(server.diagnosticsDue());

    // The CHECK_CAR names car 8: the finding goes. Then a character no byte stands for.
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", kUri}, {"version", 2}}},
            {"contentChanges",
             {{{"range", Range(6, 14, 15)}, {"text", "8"}},
              {{"range", Range(1, 1, 1)}, {"text", " \xE2\x82\xAC"}}}}}}});
    published = server.publishDiagnostics();
    ASSERT_EQ(published.size(), 1U);
    // Carries the version of the last change, so a client can tell which text the findings belong
    // to.
    EXPECT_EQ(published[0]["params"]["version"], 2);
    const Json& diagnostics = published[0]["params"]["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1U) << diagnostics.dump();
    EXPECT_EQ(diagnostics[0]["code"], "not-latin1");
    EXPECT_EQ(diagnostics[0]["range"], Range(1, 2, 3));

    // A range that ends before it starts is told of and left out; the document stays open.
    const std::vector<Json> reversed =
        send({{"jsonrpc", "2.0"},
              {"method", "textDocument/didChange"},
              {"params",
               {{"textDocument", {{"uri", kUri}, {"version", 3}}},
                {"contentChanges", {{{"range", Range(6, 5, 1)}, {"text", "x"}}}}}}});
    ASSERT_EQ(reversed.size(), 1U);
    EXPECT_EQ(reversed[0]["method"], "window/showMessage");
    EXPECT_TRUE(call("textDocument/hover", at(6, 6)).contains("result"));
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", "file:///never"}}}, {"contentChanges", Json::array()}}}});
    // A change to a document that is not open has nowhere to go: it is logged and has no effect on
    // the open one.
    EXPECT_EQ(logged.back(), "a change to file:///never, which is not open: ignored");
}

// Changes of every shape, several in one notification, read from the lines they touch: the
// findings are those of the same text read whole.
TEST_F(LanguageServerTest, findingsAfterChangesAreThoseOfTheTextReadWhole) {
    start();
    // The script twice and one more section: line numbers are then repeated in several sections,
    // and edits can join or split those.
    std::string text = kScript + kScript + "[2]\nT\n100 1 1 1 1 0\n-1\n-1\n";
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", kUri}, {"version", 2}}},
            {"contentChanges", {{{"text", text}}}}}}});
    // Pieces that change how the lines around them are read: section headers, the -1 that closes a
    // list, line breaks, bare numbers and a whole action line.
    const std::vector<std::string> pieces = {
        "", "\n", "-1\n", "[3]\n", "7", "x\ny", "\n\n", " 300", "400 CHECK_CAR 8 0 0 -1 0\n"};
    // A fixed seed, so a failing round comes up again when the test is run again with the same
    // library.
    std::mt19937 random(7);
    // Gives 0 to n - 1. With n = 0 the upper bound would wrap around, so callers pass at least 1.
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // Holds the text by reference, so a position is worked out in the text as the changes before
    // it have left it.
    const auto positionOf = [&text](std::size_t offset) {
        const std::size_t line = static_cast<std::size_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        // The search starts one before the offset: a line break right at the offset ends the
        // current line and doesn't start a new one. Offset 0 has nothing before it and is handled
        // apart.
        const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
        return Json{
            {"line", line},
            {"character", offset - (start == std::string::npos || offset == 0 ? 0 : start + 1)}};
    };
    for (int round = 0; round < 60; ++round) {
        Json changes = Json::array();
        // One to three changes go into one notification.
        for (std::size_t n = 1 + below(3); n > 0; --n) {
            // The + 1 lets an edit start at the very end of the text, which makes it an addition.
            const std::size_t from = below(text.size() + 1);
            const std::size_t to = std::min(text.size(), from + below(40));
            const std::string piece = pieces[below(pieces.size())];
            // The positions must be taken before the text is replaced below, since the client's
            // range refers to the text before this change. The next change then refers to the text
            // after it, which is the order the protocol applies them in.
            changes.push_back({{"range", {{"start", positionOf(from)}, {"end", positionOf(to)}}},
                               {"text", piece}});
            text.replace(from, to - from, piece);
        }
        send({{"jsonrpc", "2.0"},
              {"method", "textDocument/didChange"},
              {"params",
               {{"textDocument", {{"uri", kUri}, {"version", 3 + round}}},
                {"contentChanges", changes}}}});
        // Compares in rounds 0, 3, 6 and so on, 20 times in all. The first comparison follows one
        // notification and each later one follows three, up to nine changes.
        if (round % 3 != 0)
            continue; // changes pile up between readings too
        // A new server has seen no edits, so its findings come from reading the whole text. That
        // makes it the measure for the server that kept up by changed lines.
        LanguageServer fresh([](const std::string&) {});
        fresh.handle(Json{
            {"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", Json::object()}});
        fresh.handle(
            Json{{"jsonrpc", "2.0"},
                 {"method", "textDocument/didOpen"},
                 {"params", {{"textDocument", {{"uri", kUri}, {"version", 0}, {"text", text}}}}}});
        // Stops at the first difference, since later rounds build on the same text, and shows the
        // text so that the case can be looked at alone.
        ASSERT_EQ(server.publishDiagnostics().at(0)["params"]["diagnostics"],
                  fresh.publishDiagnostics().at(0)["params"]["diagnostics"])
            << "round " << round << ":\n"
            << text;
    }
}

TEST_F(LanguageServerTest, theJumpsOfTheScriptAreFollowed) {
    start();
    // 310 CHECK_CAR 8 300 ...: its [succ] 300 names line 6's declaration.
    EXPECT_EQ(call("textDocument/definition", at(7, 17))["result"],
              (Json{{"uri", kUri}, {"range", Range(6, 0, 3)}}));
    EXPECT_EQ(call("textDocument/definition", at(6, 14))["result"], nullptr); // car 5: none

    Json references = call("textDocument/references", at(6, 1))["result"];
    EXPECT_EQ(references, (Json{{{"uri", kUri}, {"range", Range(6, 0, 3)}},
                                {{"uri", kUri}, {"range", Range(3, 18, 21)}},
                                {{"uri", kUri}, {"range", Range(7, 16, 19)}}}));
    // Asked at a field that names the line, not at the line itself, and the same three places are
    // found.
    Json highlights = call("textDocument/documentHighlight", at(3, 19))["result"];
    ASSERT_EQ(highlights.size(), 3U);
    // The declaration is marked as a write (3) and the places that name it as reads (2).
    EXPECT_EQ(highlights[0]["kind"], 3);
    EXPECT_EQ(highlights[1]["kind"], 2);

    // On the command word the hover gives the command's fields and meaning; on a field, as below,
    // it gives the line the number leads to.
    const Json word = call("textDocument/hover", at(6, 6))["result"];
    EXPECT_EQ(word["contents"]["value"],
              "```\nCHECK_CAR [car] [succ] [fail] [remap] [score]\n```\n\nSucceeds when the "
              "player drives the car of the given line (in the given remap, when that is above "
              "-1).");
    const Json field = call("textDocument/hover", at(7, 17))["result"];
    EXPECT_EQ(field["contents"]["value"],
              "`[succ]`: names action line 300:\n\n```\n300 CHECK_CAR 5 310 0 -1 0\n```");
    EXPECT_EQ(call("textDocument/hover", at(0, 0))["result"], nullptr);

    const Json symbols = call("textDocument/documentSymbol", {{"textDocument", {{"uri", kUri}}}});
    // One section gives one symbol, and its lines are the children, object lines before action
    // lines as in the text.
    ASSERT_EQ(symbols["result"].size(), 1U);
    EXPECT_EQ(symbols["result"][0]["name"], "[1] T");
    std::vector<std::string> names;
    for (const Json& child : symbols["result"][0]["children"])
        names.push_back(child["name"]);
    EXPECT_EQ(names,
              (std::vector<std::string>{"7 TRIGGER", "8 CAR", "300 CHECK_CAR", "310 CHECK_CAR"}));
}

// Every byte 0x80 to 0xFF before the fields of a line, in a brace comment: each encoding counts
// them as it should, there and back.
TEST(LanguageServerEncodings, positionsPastEveryHighByteAreRightInEachEncoding) {
    // 128 characters, which are 128 units in UTF-16 and UTF-32 but 256 in UTF-8.
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(0xC0 | (b >> 6)), high += static_cast<char>(0x80 | (b & 0x3F));
    const std::string script = "[1]\nT\n100 1 1 1 1 0\n-1\n300 DONOWT 0 0 0 0 0\n"
                               "310 CHECK_CAR {" +
                               high + "} 8 300 0 -1 0 // tessary: ignore missing-object\n-1\n";
    struct Case {
        const char* offered;
        std::size_t succ; // where [succ] 300 starts on line 5, in the encoding's units
    };
    // "310 CHECK_CAR {" is 15 characters and "} 8 " is 4; the comment's 128 characters lie between
    // them. None needs a surrogate pair, so UTF-16 and UTF-32 agree.
    for (const Case c : {Case{"utf-16", 15 + 128 + 4}, Case{"utf-8", 15 + 256 + 4},
                         Case{"utf-32", 15 + 128 + 4}}) {
        LanguageServer server([](const std::string&) {});
        const auto call = [&server](int id, const std::string& method, const Json& params) {
            return server
                .handle(
                    Json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}})
                .at(0);
        };
        // The client offers a single encoding, so the server's choice must be that one.
        const Json answer =
            call(1, "initialize",
                 {{"capabilities", {{"general", {{"positionEncodings", {c.offered}}}}}}});
        EXPECT_EQ(answer["result"]["capabilities"]["positionEncoding"], c.offered);
        server.handle(Json{
            {"jsonrpc", "2.0"},
            {"method", "textDocument/didOpen"},
            {"params", {{"textDocument", {{"uri", kUri}, {"version", 1}, {"text", script}}}}}});
        // The car 8 is missing, and silenced by the comment.
        const std::vector<Json> published = server.publishDiagnostics();
        for (const Json& d : published.at(0)["params"]["diagnostics"])
            EXPECT_NE(d["code"], "missing-object") << c.offered;
        const Json references = call(2, "textDocument/references",
                                     {{"textDocument", {{"uri", kUri}}},
                                      {"position", {{"line", 4}, {"character", 1}}},
                                      {"context", {{"includeDeclaration", false}}}})["result"];
        ASSERT_EQ(references.size(), 1U) << c.offered;
        EXPECT_EQ(references[0]["range"]["start"]["character"], c.succ) << c.offered;
        EXPECT_EQ(references[0]["range"]["end"]["character"], c.succ + 3) << c.offered;
        const Json definition =
            call(3, "textDocument/definition",
                 {{"textDocument", {{"uri", kUri}}},
                  {"position", {{"line", 5}, {"character", c.succ + 1}}}})["result"];
        EXPECT_EQ(definition["range"]["start"]["line"], 4) << c.offered;
    }
}

TEST_F(LanguageServerTest, aRenameEditsEveryFieldOrIsRefusedWithTheWindowsReason) {
    start({"utf-8"});
    EXPECT_EQ(encoding, "utf-8");
    // Gives the client the range of the number under the cursor and the text to start from, before
    // a new name is asked for.
    EXPECT_EQ(call("textDocument/prepareRename", at(3, 19))["result"],
              (Json{{"range", Range(3, 18, 21)}, {"placeholder", "300"}}));
    Json renamed = call("textDocument/rename", [&] {
        Json params = at(6, 0);
        params["newName"] = "400";
        return params;
    }());
    EXPECT_EQ(renamed["result"]["changes"][kUri],
              (Json{{{"range", Range(3, 18, 21)}, {"newText", "400"}},
                    {{"range", Range(6, 0, 3)}, {"newText", "400"}},
                    {{"range", Range(7, 16, 19)}, {"newText", "400"}}}));
    // Closing a document that was never opened must not disturb the open one, on which the next
    // rename works.
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didClose"},
          {"params", {{"textDocument", {{"uri", "file:///other.ini"}}}}}});
    Json params = at(6, 0);
    params["newName"] = "310";
    EXPECT_EQ(call("textDocument/rename", params)["error"]["message"],
              "action line 300 is not renamed: action line 310 is taken, on line 8");
    EXPECT_EQ(call("textDocument/prepareRename", at(6, 14))["error"]["message"],
              "no object line 5 in this section");
}

// With the setting, the text numbers the workspace's game text file lacks are found too.
TEST_F(LanguageServerTest, theWorkspacesGameTextFileIsReadBySetting) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessary-lsp-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "GTADATA");
    // A game's four languages, shaped as its own files are: "[]", an end-of-file byte and "[]"
    // at the end, a lone "[" line.
    for (const char* language : {"ENGLISH", "FRENCH", "GERMAN", "ITALIAN"}) {
        // Binary mode keeps the line breaks and the end-of-file byte as they are given, and the
        // encoded bytes unchanged.
        std::ofstream fxt(folder / "GTADATA" / (std::string(language) + ".FXT"), std::ios::binary);
        // English alone has 1001 and the other three alone have 1002, so the line reported tells
        // which language was read.
        const std::string own = std::string(language) == "ENGLISH" ? "[1001]Hello\n" : "[1002]x\n";
        fxt << EncodeFXT("[999]a\n[998]b\n[\r\n[997]c\n[996]d\n[995]e\n[994]f\n[993]g\n[992]h\n" +
                         own + "[]\x1a\n[]");
    }
    // start() sends no root folder, so this test makes its own initialize request with one.
    call("initialize",
         {{"rootUri", "file://" + folder.string()}, {"capabilities", Json::object()}});
    const std::string script = "[1]\nT\n100 1 1 1 1 0\n-1\n10 BRIEF 0 0 0 0 1001\n"
                               "20 BRIEF 0 0 0 0 1002\n-1\n";
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didOpen"},
          {"params", {{"textDocument", {{"uri", kUri}, {"version", 1}, {"text", script}}}}}});
    // The lines whose text number is missing, as the diagnostics published say.
    const auto missingTexts = [this] {
        std::vector<std::size_t> lines;
        // Publishes anew at each call, so it also shows that a change of settings makes the
        // findings be worked out again without an edit.
        const std::vector<Json> published = server.publishDiagnostics();
        for (const Json& d : published.at(0)["params"]["diagnostics"]) {
            if (d["code"] == "missing-text")
                lines.push_back(d["range"]["start"]["line"]);
        }
        return lines;
    };
    // Text 1002 is not in the English file, but without the setting the numbers are not checked.
    EXPECT_TRUE(missingTexts().empty());
    send({{"jsonrpc", "2.0"},
          {"method", "workspace/didChangeConfiguration"},
          {"params", {{"settings", {{"tessary", {{"gameText", "auto"}}}}}}}});
    // "auto" finds the files under the root's GTADATA folder and goes by the English one, which
    // lacks 1002.
    EXPECT_EQ(missingTexts(), std::vector<std::size_t>{5});
    // A text number says its entry in each language; its field completes from the entries.
    EXPECT_EQ(call("textDocument/hover", at(4, 19))["result"]["contents"]["value"],
              "1001: \"Hello\"\nFrench: no entry in FRENCH.FXT\nGerman: no entry in GERMAN.FXT\n"
              "Italian: no entry in ITALIAN.FXT");
    // An entry missing from the language in use is said first, and the others still show what they
    // have.
    EXPECT_EQ(call("textDocument/hover", at(5, 19))["result"]["contents"]["value"],
              "1002: no entry in ENGLISH.FXT\nFrench: \"x\"\nGerman: \"x\"\nItalian: \"x\"");
    const Json items = call("textDocument/completion", at(4, 21))["result"];
    // Eight entries are common to the files, and 1001 is English's own.
    ASSERT_EQ(items.size(), 9U); // the numbered entries, not the "[]" ones
    // The entries keep the order of the file: 999, 998, 997. The lone "[" line between the last
    // two doesn't end the reading.
    EXPECT_EQ(items[2]["label"], "997");
    // The filter text holds the entry's words as well, so an author can find a number by what it
    // says, while just the number is inserted.
    EXPECT_EQ(items[2]["filterText"], "997 c");
    EXPECT_EQ(items[2]["insertText"], "997");
    // At the start of the command word the same request offers commands, so the place on the line
    // decides what is completed.
    EXPECT_GT(call("textDocument/completion", at(4, 3))["result"].size(), 100U) << "commands";
    send({{"jsonrpc", "2.0"},
          {"method", "workspace/didChangeConfiguration"},
          {"params",
           {{"settings", {{"tessary", {{"gameText", "auto"}, {"gameTextLanguage", "french"}}}}}}}});
    EXPECT_EQ(missingTexts(), std::vector<std::size_t>{4});
    // A file that cannot be read is said to the author, not only logged; a pipe is refused at
    // once rather than waited on.
    std::vector<std::filesystem::path> unreadables = {folder / "none.fxt"};
    // The pipe is tried where the system can make one; the file that does not exist is tried in
    // any case.
    if (MakeNamedPipe((folder / "pipe.fxt").string()))
        unreadables.push_back(folder / "pipe.fxt");
    for (const std::filesystem::path& unreadable : unreadables) {
        const std::vector<Json> said =
            send({{"jsonrpc", "2.0"},
                  {"method", "workspace/didChangeConfiguration"},
                  {"params", {{"settings", {{"tessary", {{"gameText", unreadable.string()}}}}}}}});
        ASSERT_EQ(said.size(), 1U);
        EXPECT_EQ(said[0]["method"], "window/showMessage");
        EXPECT_NE(
            said[0]["params"]["message"].get<std::string>().find("text numbers are not checked"),
            std::string::npos);
        // With no text file to go by, the check is off, instead of reporting each number as
        // missing.
        EXPECT_TRUE(missingTexts().empty());
    }
    std::filesystem::remove_all(folder);
}

// The symbols written as text from the start are the ones the JSON answer holds.
TEST_F(LanguageServerTest, symbolsAsTextAreTheSymbolsAnswered) {
    start();
    const Json request = {{"jsonrpc", "2.0"},
                          {"id", 99},
                          {"method", "textDocument/documentSymbol"},
                          {"params", {{"textDocument", {{"uri", kUri}}}}}};
    // Takes the request as raw text and returns the answers already written as JSON text, so it is
    // parsed again here for the comparison.
    const std::vector<std::string> text = server.handleToText(request.dump());
    ASSERT_EQ(text.size(), 1U);
    const Json answered = Json::parse(text[0]);
    // Both go to the same server with the same id, so the whole answers must match, not just their
    // results.
    EXPECT_EQ(answered, send(request).at(0));
    EXPECT_EQ(answered["result"][0]["children"].size(), 4U); // 2 object and 2 action lines
}

// A client that says nothing of what it can take gets plain text to insert, a flat list of
// symbols, plain hover text and a rename without a prepare step.
TEST_F(LanguageServerTest, aPlainClientGetsThePlainForms) {
    // An empty object is not null, so start() passes it on as it is and the rich client is not
    // used.
    start(Json::array(), Json::object());
    const Json items = call("textDocument/completion", at(6, 0))["result"];
    ASSERT_FALSE(items.empty());
    for (const Json& item : items) {
        // 1 means plain text. A client without snippets would show "${1:...}" literally, so no
        // placeholder may be left in the text.
        EXPECT_EQ(item["insertTextFormat"], 1);
        EXPECT_EQ(item["insertText"].get<std::string>().find("${"), std::string::npos);
    }
    const Json symbols = call("textDocument/documentSymbol", {{"textDocument", {{"uri", kUri}}}});
    // The flat list holds the lines beside the section, so there is more than one entry. Each has
    // a location with the document's name because it has no parent.
    ASSERT_GT(symbols["result"].size(), 1U);
    for (const Json& symbol : symbols["result"]) {
        EXPECT_FALSE(symbol.contains("children"));
        EXPECT_EQ(symbol["location"]["uri"], kUri);
    }
    const Json hover = call("textDocument/hover", at(7, 17))["result"];
    EXPECT_EQ(hover["contents"]["kind"], "plaintext");
    // The same content as the rich hover, without the backquotes and code fences that would show
    // up as characters.
    EXPECT_EQ(hover["contents"]["value"],
              "[succ]: names action line 300:\n\n300 CHECK_CAR 5 310 0 -1 0");
}

// A root whose escape is no %XX is no folder: the server answers and goes on.
TEST_F(LanguageServerTest, aBadUriIsLoggedAndTheServerGoesOn) {
    // Sent directly, as call() expects exactly one answer and this initialize brings a message as
    // well.
    const std::vector<Json> answer = send({{"jsonrpc", "2.0"},
                                           {"id", ++id},
                                           {"method", "initialize"},
                                           {"params",
                                            {{"rootUri", "file:///tmp/%zz"},
                                             {"capabilities", Json::object()},
                                             {"initializationOptions", {{"gameText", "auto"}}}}}});
    ASSERT_EQ(answer.size(), 2U); // and that no game text is to be had without a folder
    // The bad root doesn't make initialize fail: its result comes first and the message after it.
    EXPECT_TRUE(answer[0].contains("result"));
    EXPECT_EQ(answer[1]["method"], "window/showMessage");
    EXPECT_NE(logged.front().find("names no folder"), std::string::npos) << logged.front();
    EXPECT_TRUE(call("shutdown", Json::object()).contains("result"));
}

// Neovim's change at the end of a text without a final line break ends past its last line:
// that is the text's end, and the document stays open.
TEST_F(LanguageServerTest, aChangePastTheLastLineKeepsTheDocument) {
    start();
    // Uses up the diagnostics due from opening, so those published at the end come from the
    // change.
    server.publishDiagnostics();
    const std::vector<Json> said = send({{"jsonrpc", "2.0"},
                                         {"method", "textDocument/didChange"},
                                         {"params",
                                          {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                                           {"contentChanges",
                                            {{{"range",
                                               {{"start", {{"line", 8}, {"character", 2}}},
                                                {"end", {{"line", 9}, {"character", 0}}}}},
                                              {"text", "\n[2]\n"}}}}}}});
    // A change that was left out would bring a message to the user, as a range that ends before it
    // starts does.
    EXPECT_TRUE(said.empty());
    const Json hover = call("textDocument/hover", at(6, 15));
    // A document dropped by the change would give an error here in place of a result.
    EXPECT_TRUE(hover.contains("result")) << hover.dump();
    const std::vector<Json> published = server.publishDiagnostics();
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0]["params"]["version"], 2);
}

TEST_F(LanguageServerTest, aSlipWithOneMendIsOfferedItAsAQuickFix) {
    start();
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", kUri}, {"version", 2}}},
            {"contentChanges", {{{"range", Range(7, 4, 13)}, {"text", "check_car"}}}}}}});
    // The range is empty and at the start of the line, and the client sends no diagnostics. The
    // server goes by the line and its own findings.
    const Json actions =
        call("textDocument/codeAction", {{"textDocument", {{"uri", kUri}}},
                                         {"range", Range(7, 0, 0)},
                                         {"context", {{"diagnostics", Json::array()}}}})["result"];
    ASSERT_EQ(actions.size(), 1U) << actions.dump();
    EXPECT_EQ(actions[0]["title"], "Write CHECK_CAR");
    // The action names the finding it mends, so a client can show the two together.
    EXPECT_EQ(actions[0]["diagnostics"][0]["code"], "word-case");
    EXPECT_EQ(actions[0]["edit"]["changes"][kUri],
              (Json{{{"range", Range(7, 4, 13)}, {"newText", "CHECK_CAR"}}}));
    EXPECT_TRUE(
        call("textDocument/codeAction", {{"textDocument", {{"uri", kUri}}},
                                         {"range", Range(6, 0, 0)},
                                         {"context", {{"diagnostics", Json::array()}}}})["result"]
            .empty()); // a missing car has no one right mend
}

TEST_F(LanguageServerTest, commandWordsCompleteAsTemplatesAndTheirFieldsAreSignedFor) {
    start();
    const Json items = call("textDocument/completion", at(6, 4))["result"];
    // An exact count, so a command added to or dropped from the list shows up here.
    ASSERT_EQ(items.size(), 225U);
    const auto checkCar = std::find_if(
        items.begin(), items.end(), [](const Json& item) { return item["label"] == "CHECK_CAR"; });
    // Asserted because the iterator is dereferenced next.
    ASSERT_NE(checkCar, items.end());
    // Each field is a numbered stop holding its own name, so the client can step through them in
    // the order they are written.
    EXPECT_EQ((*checkCar)["insertText"],
              "CHECK_CAR ${1:[car]} ${2:[succ]} ${3:[fail]} ${4:[remap]} ${5:[score]}");
    const Json help = call("textDocument/signatureHelp", at(7, 17))["result"];
    EXPECT_EQ(help["signatures"][0]["label"], "CHECK_CAR [car] [succ] [fail] [remap] [score]");
    // Counted from 0: the cursor is in the 300 of "310 CHECK_CAR 8 300", the second field.
    EXPECT_EQ(help["activeParameter"], 1);
    // A parameter is given as offsets into the signature's label: "CHECK_CAR [car] " is 16
    // characters long and "[succ]" takes the next 6.
    EXPECT_EQ(help["signatures"][0]["parameters"][1]["label"], (Json{16, 22}));
}
} // namespace
