#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "errors/Exceptions.h"

#include <csignal>
#include <iostream>
#include <new>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN); // a reader that went away is a write error, not a kill
#endif
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN); // so is a file size limit
#endif
    try {
        const int status = RunCliCommand({argv + 1, argv + argc}, std::cout);
        if (!std::cout.flush()) {
            std::cerr << "tessary-cli: cannot write to standard output\n";
            return 1;
        }
        return status;
    } catch (const UsageError& error) {
        std::cerr << "tessary-cli: " << error.what() << '\n' << CliUsage();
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
