#include "cli/BitmapCodecLoader.h"

#include "errors/Exceptions.h"

#include <dlfcn.h>
#include <filesystem>

namespace {
const BitmapCodec& Load() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string path = (program.parent_path() / kBitmapCodecModule).string();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        module ? reinterpret_cast<BitmapCodecEntry>(dlsym(module, kBitmapCodecEntry)) : nullptr;
    if (!entry) {
        const char* why = dlerror(); // names the module
        throw ETessaryError("cannot load the bitmap codec: " + std::string(why ? why : path));
    }
    return *entry();
}
} // namespace

// The module stays loaded until the program ends.
const BitmapCodec& LoadedBitmapCodec() {
    static const BitmapCodec& codec = Load();
    return codec;
}
