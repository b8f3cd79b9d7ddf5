#pragma once

#include "analysis/DebugMap.h"

#include <optional>
#include <string>
#include <string_view>

// A drawn debug map with what it was drawn from: the editor's text at the time, the section's
// anchor line in it and, for each pixel, the line that drew it last.
struct DrawnMap {
    std::string text;
    std::size_t anchor = 0;
    PixelBuffer picture{kMapSize, kMapSize};
    MapLineTable drawnBy;
};

// The map of the section below the anchor line of text, over a copy of background.
DrawnMap DrawSection(std::string text, std::size_t anchor, const PixelBuffer& background,
                     const MapCategorySet& ticked);

// The same for the section whose label text holds, found as the go-to step finds it but
// without moving anything; nothing when the text no longer holds the label.
std::optional<DrawnMap> DrawLabelledSection(std::string text, std::string_view label,
                                            const PixelBuffer& background,
                                            const MapCategorySet& ticked);
