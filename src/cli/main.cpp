#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "errors/Exceptions.h"

#include <iostream>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    try {
        RunCliCommand({argv + 1, argv + argc}, std::cout);
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << "tessary-cli: " << error.what() << '\n' << CliUsage();
        return 2;
    } catch (const ETessaryError& error) {
        std::cerr << "tessary-cli: " << error.what() << '\n';
        return 1;
    }
}
