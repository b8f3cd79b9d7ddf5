/*
 * Reads the command line in two stages. The first scans the raw argv and, if it asks for help or
 * the version, prints the answer and ends the program. The second picks the script to open from
 * the words that CommandLineWords returns. Both skip the program's name at index 0 and take "--"
 * as the end of the options.
 */
#include "app/CommandLine.h"

#include "adapters/CoreText.h"
#include "text/ProgramNotice.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
bool AsksForInformation(int argc, char* argv[]) {
    // Stopping at "--" leaves file names alone: in "-- --help" the second word is a script's name,
    // not a question.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}
} // namespace

void AnswerInformationOptions(int argc, char* argv[]) {
    if (!AsksForInformation(argc, argv))
        return;
    QCoreApplication app(argc, argv); // no window system: only the command line is read
    QCoreApplication::setApplicationName(QStringLiteral("Tessary"));
    // Printed after the name: the version, then the notice.
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARY_VERSION "\n") +
                                            QString::fromUtf8(kProgramNotice));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The mission script editor. Opens FILE with its comments file, if "
                       "given.\n" TESSARY_COMMENTS_FILE));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a mission script"),
                                 QStringLiteral("[FILE]"));
    // An unknown option beside --help also ends the program here, with an error in place of the
    // help text.
    parser.process(app); // prints the answer and ends the program
}

WindowCommandLine ReadWindowCommandLine(const std::vector<std::string>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--")
            return {i + 1 < words.size() ? std::optional<std::string>(words[i + 1]) : std::nullopt};
        // A lone "-" has size 1, so it passes as a script name.
        if (word.size() > 1 && word.front() == '-') {
            std::fprintf(stderr, "tessary: unknown option %s\nTry 'tessary --help'\n",
                         word.c_str());
            return {std::nullopt, true};
        }
        return {word};
    }
    return {};
}

std::vector<std::string> CommandLineWords([[maybe_unused]] int argc,
                                          [[maybe_unused]] char* argv[]) {
#ifdef _WIN32
    std::vector<std::string> words;
    // arguments() needs a living application object; without one the list comes back empty.
    for (const QString& word : QCoreApplication::arguments())
        words.push_back(CorePath(word));
    return words;
#else
    return {argv, argv + argc};
#endif
}
