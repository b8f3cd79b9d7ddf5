#include "adapters/CoreText.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "app/MainWindow.h"
#include "app/StartupProbe.h"
#include "platform/Files.h"

int main(int argc, char* argv[]) {
    AnswerInformationOptions(argc, argv);
    KeepRunningWhenWritesFail(); // a file size limit makes a save fail, not the program end
    Application app(argc, argv);
    const std::vector<std::string> words = CommandLineWords(argc, argv);
    const WindowCommandLine commandLine = ReadWindowCommandLine(words);
    if (commandLine.refused)
        return 2;
    LoadProgramFonts();
    // The program and the script, as the file system's bytes: a file name need not be UTF-8.
    QStringList arguments{FromCorePath(words.front())};
    if (commandLine.script)
        arguments << FromCorePath(*commandLine.script);
    MainWindow window(arguments);
    InstallStartupProbe(&window);
    window.show();
    return Application::exec();
}
