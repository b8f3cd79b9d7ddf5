// The module tessary-cli loads to read and write bitmaps (analysis/BitmapCodec.h).
#include "analysis/BitmapCodec.h"
#include "analysis/BitmapFile.h"

#include <QtGlobal>

extern "C" const BitmapCodec* tessary_bitmap_codec() {
    // The toolkit's own warnings (image readers, paths) are not the tool's output: its errors
    // come as the program's messages.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static const BitmapCodec codec{&DebugMapBackground, &SaveBitmapFile};
    return &codec;
}
