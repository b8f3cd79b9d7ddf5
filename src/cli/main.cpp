/*
 * Passes the process's arguments, without the program name, to the command and turns the outcome
 * into an exit status: the command's own, 2 for a usage error, 3 for unreadable input, 1 for the
 * other failures caught here. Both entry points lead to Run, which writes its messages to standard
 * error so they never mix with the command's output.
 */
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "errors/Exceptions.h"
#include "platform/Files.h"
#include "platform/StandardStreams.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {
int Run(const std::vector<std::string>& arguments) {
    UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    KeepRunningWhenWritesFail();
    try {
        const int status = RunCliCommand(arguments, std::cout);
        // Output is buffered, so a failed write may show only at this flush; without it the
        // command's status would be returned although its output was lost.
        if (!std::cout.flush()) {
            if (StandardOutputReaderGone())
                return status; // the reader has all it wanted: nothing to say
            std::cerr << "tessary-cli: cannot write to standard output\n";
            return 1;
        }
        return status;
    } catch (const UsageError& error) {
        std::cerr << "tessary-cli: " << error.what() << "\nTry 'tessary-cli --help'\n";
        return 2;
    } catch (const UnreadableInput& error) {
        std::cerr << "tessary-cli: " << error.what() << '\n';
        return 3;
    } catch (const ETessaryError& error) {
        std::cerr << "tessary-cli: " << error.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "tessary-cli: out of memory\n";
        return 1;
    }
}
} // namespace

#ifdef _WIN32
#include "platform/WindowsText.h"

// Windows hands the arguments over as UTF-16; the program holds them, paths among them, as UTF-8.
int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at)
        arguments.push_back(Utf8Of(argv[at]));
    return Run(arguments);
}
#else
int main(int argc, char* argv[]) {
    return Run({argv + 1, argv + argc});
}
#endif
