#pragma once

#include "analysis/BitmapCodec.h"

// The bitmap codec module beside the running tessary-cli, loaded at the first call. Throws
// ETessaryError when it cannot be loaded.
const BitmapCodec& LoadedBitmapCodec();
