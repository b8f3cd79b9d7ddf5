// Times the language server on a document of 200,000 lines: the diagnostics published after a
// one-character change (the change taken, the model read again, the findings turned into the
// protocol's JSON), and definition, references and hover answered; and the memory the open
// document takes beyond the program's own, against the text's size.
// Run it from a release build; it prints the median of 21 runs.
#include "lsp/LanguageServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;
constexpr int kRuns = 21;
const std::string kUri = "file:///bench/mission.ini";

std::string Script(int lines) {
    std::string text;
    const auto add = [&text](const std::string& line) {
        text.append(line).push_back('\n');
    };
    const auto n = [](int value) {
        return std::to_string(value);
    };
    for (int written = 0, section = 1; written < lines; ++section) {
        add("[" + n(section) + "]");
        add("Benchmark City, 22, nyc.cmp, 0,");
        add("100 1 1 1 1 0");
        for (int i = 0; i < 996; i += 4) {
            add(n(i) + " (" + n(i % 256) + ",10,4) CAR 5 0");
            add(n(i + 1) + " 1 (64,64,4) PED 2 0 3");
            add(n(i + 2) + " (20,20,4) TRIGGER " + n(1000 + i) + " 2");
            add(n(i + 3) + " (0,0,0) COUNTER 4 0");
        }
        add("-1");
        for (int i = 0; i < 996; i += 4) {
            add(n(1000 + i) + " CHECK_CAR " + n(i) + " " + n(1001 + i) + " " + n(1000 + i) +
                " -1 0");
            add(n(1001 + i) + " KILL_PED " + n(i + 1) + " 0 " + n(1002 + i) + " 0 100");
            add(n(1002 + i) + " DECCOUNT " + n(i + 3) + " 0 " + n(1003 + i) + " 0 0");
            add(n(1003 + i) + " MESSAGE_BRIEF 0 0 0 0 1001");
        }
        add("-1");
        written += 2'000;
    }
    return text;
}

double MedianMilliseconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// The resident memory of the process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

// The first line from the middle of the text on that holds `text`.
std::size_t LineFromMiddle(const std::string& script, const std::string& text) {
    const std::size_t at = script.find(text, script.size() / 2);
    return static_cast<std::size_t>(
        std::count(script.begin(), script.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

Json At(std::size_t line, std::size_t character) {
    return {{"textDocument", {{"uri", kUri}}},
            {"position", {{"line", line}, {"character", character}}}};
}
} // namespace

int main() {
    LanguageServer server([](const std::string&) {});
    int id = 0;
    const auto call = [&server, &id](const std::string& method, const Json& params) {
        server.handle(
            Json{{"jsonrpc", "2.0"}, {"id", ++id}, {"method", method}, {"params", params}});
    };
    call("initialize", {{"capabilities", Json::object()}});
    malloc_trim(0);
    const double before = ResidentBytes();
    std::string text = Script(200'000);
    const double size = static_cast<double>(text.size());
    server.handle(
        Json{{"jsonrpc", "2.0"},
             {"method", "textDocument/didOpen"},
             {"params", {{"textDocument", {{"uri", kUri}, {"version", 1}, {"text", text}}}}}});
    server.publishDiagnostics();

    // A "1 1 (64,64,4) PED 2 0 3" in the middle: its flag goes 1, 2, 1, ...; a CHECK_CAR line,
    // "1000 CHECK_CAR 0 1001 1000 -1 0": its [succ], its number and its word.
    const std::size_t line = LineFromMiddle(text, " 1 (64,64,4) PED");
    const std::size_t check = LineFromMiddle(text, "\n1000 CHECK_CAR") + 1;
    text.clear();
    text.shrink_to_fit();
    malloc_trim(0);
    const double taken = ResidentBytes() - before;
    std::printf("memory of the open document beyond the server's own: %.1f MB for a text of "
                "%.1f MB (%.2f times)\n",
                taken / 1e6, size / 1e6, taken / size);

    int digit = 0;
    std::printf("diagnostics published after a one-character change: %.3f ms\n",
                MedianMilliseconds([&] {
                    server.handle(Json{{"jsonrpc", "2.0"},
                                       {"method", "textDocument/didChange"},
                                       {"params",
                                        {{"textDocument", {{"uri", kUri}, {"version", ++id}}},
                                         {"contentChanges",
                                          {{{"range",
                                             {{"start", {{"line", line}, {"character", 2}}},
                                              {"end", {{"line", line}, {"character", 3}}}}},
                                            {"text", std::to_string(1 + digit++ % 2)}}}}}}});
                    server.publishDiagnostics();
                }));
    std::printf("definition: %.3f ms\n",
                MedianMilliseconds([&] { call("textDocument/definition", At(check, 19)); }));
    std::printf("references: %.3f ms\n",
                MedianMilliseconds([&] { call("textDocument/references", At(check, 1)); }));
    std::printf("hover: %.3f ms\n",
                MedianMilliseconds([&] { call("textDocument/hover", At(check, 7)); }));

    // The symbols of the whole document, as the server writes them out, and the memory the
    // answer takes at its height, given back once it is sent.
    const std::string symbols = Json{{"jsonrpc", "2.0"},
                                     {"id", 1},
                                     {"method", "textDocument/documentSymbol"},
                                     {"params", {{"textDocument", {{"uri", kUri}}}}}}
                                    .dump();
    std::size_t written = 0;
    std::printf("symbols of 200,000 lines: %.3f ms\n",
                MedianMilliseconds([&] { written = server.handleToText(symbols).at(0).size(); }));
    malloc_trim(0);
    const double idle = ResidentBytes();
    std::vector<std::string> answer = server.handleToText(symbols);
    const double height = ResidentBytes() - idle;
    answer.clear();
    answer.shrink_to_fit();
    malloc_trim(0);
    std::printf("their answer: %.1f MB of text, %.1f MB taken while it is held, %.1f MB kept "
                "after\n",
                static_cast<double>(written) / 1e6, height / 1e6, (ResidentBytes() - idle) / 1e6);
    return 0;
}
