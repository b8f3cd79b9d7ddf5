#include "app/Application.h"
#include "app/Fonts.h"
#include "app/Tini_wnd.h"

#include <csignal>

int main(int argc, char* argv[]) {
    std::signal(SIGXFSZ, SIG_IGN); // a file size limit makes a save fail, not the program end
    TApplication app(argc, argv);
    LoadProgramFonts();
    Tini_wnd window(TApplication::arguments());
    window.show();
    return TApplication::exec();
}
