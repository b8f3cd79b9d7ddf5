#pragma once

#include "analysis/DebugMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A drawn debug map with what it was drawn from: the editor's text at the time (shared with
// whatever else read that version), its lines, the section's anchor line in it and, for each
// pixel, the line that drew it last. The lines point into the text.
struct DrawnMap {
    DrawnMap() : DrawnMap(std::make_shared<const std::string>(), PixelBuffer(kMapSize, kMapSize)) {}
    DrawnMap(std::shared_ptr<const std::string> drawnText, PixelBuffer background);
    DrawnMap(const DrawnMap&) = delete;
    DrawnMap& operator=(const DrawnMap&) = delete;

    std::shared_ptr<const std::string> text;
    std::vector<std::string_view> lines;
    std::size_t anchor = 0;
    PixelBuffer picture;
    MapLineTable drawnBy;
};

// The map of the section below the anchor line of text, over a copy of background.
std::shared_ptr<const DrawnMap> DrawSection(std::shared_ptr<const std::string> text,
                                            std::size_t anchor, const PixelBuffer& background,
                                            const MapCategorySet& ticked);

// The same for the section of that header and label, found as the go-to step finds it but
// without moving anything; nothing when the text no longer holds the label.
std::shared_ptr<const DrawnMap> DrawLabelledSection(std::shared_ptr<const std::string> text,
                                                    std::string_view header, std::string_view label,
                                                    const PixelBuffer& background,
                                                    const MapCategorySet& ticked);
