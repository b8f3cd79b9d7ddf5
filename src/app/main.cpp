#include "app/Application.h"
#include "app/Fonts.h"
#include "app/Tini_wnd.h"

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    LoadProgramFonts();
    Tini_wnd window(TApplication::arguments());
    window.show();
    return TApplication::exec();
}
