#include "cli/BitmapCodecLoader.h"

#include "errors/Exceptions.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// Beside the tool in a build folder; in the library folder once installed.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    return {folder / kBitmapCodecModule, folder / TESSARY_CODEC_FOLDER / kBitmapCodecModule};
}

const BitmapCodec& Load() {
    std::string reasons;
    for (const std::filesystem::path& place : ModulePlaces()) {
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (const auto entry =
                module ? reinterpret_cast<BitmapCodecEntry>(dlsym(module, kBitmapCodecEntry))
                       : nullptr)
            return *entry();
        const char* why = dlerror(); // names the module
        reasons.append(reasons.empty() ? "" : "; ").append(why ? why : place.string());
    }
    throw ETessaryError("cannot load the bitmap codec: " + reasons);
}
} // namespace

// The module stays loaded until the program ends.
const BitmapCodec& LoadedBitmapCodec() {
    static const BitmapCodec& codec = Load();
    return codec;
}
