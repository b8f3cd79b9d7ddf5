#pragma once

#include "script/ScriptModel.h"

#include "analysis/DebugMap.h"

#include <memory>

// A drawn debug map with what it was drawn from: the script model of the text at the time
// (shared with whatever else read that version), the section drawn and, for each pixel, the
// line that drew it last.
struct DrawnMap {
    DrawnMap()
        : DrawnMap(std::make_shared<const ScriptModel>(), nullptr,
                   PixelBuffer(kMapSize, kMapSize)) {}
    DrawnMap(std::shared_ptr<const ScriptModel> drawnFrom, const ScriptSection* drawnSection,
             PixelBuffer background)
        : model(std::move(drawnFrom)), section(drawnSection), picture(std::move(background)) {}
    DrawnMap(const DrawnMap&) = delete;
    DrawnMap& operator=(const DrawnMap&) = delete;

    std::shared_ptr<const ScriptModel> model; // never nullptr
    const ScriptSection* section;             // in the model's index; nullptr: none drawn
    PixelBuffer picture;
    MapLineTable drawnBy;
};

// The map of the model's section over a copy of background; the background alone without one.
std::shared_ptr<const DrawnMap> DrawSection(std::shared_ptr<const ScriptModel> model,
                                            const ScriptSection* section,
                                            const PixelBuffer& background,
                                            const MapCategorySet& ticked);
