#include "analysis/DrawnMap.h"

#include "analysis/SectionIndex.h"
#include "document/LineFile.h"

DrawnMap DrawSection(std::string text, std::size_t anchor, const PixelBuffer& background,
                     const MapCategorySet& ticked) {
    DrawnMap map{std::move(text), anchor, background, {}};
    DrawDebugMap(map.picture, EditorLineViews(map.text), anchor, ticked, &map.drawnBy);
    return map;
}

std::optional<DrawnMap> DrawLabelledSection(std::string text, std::string_view label,
                                            const PixelBuffer& background,
                                            const MapCategorySet& ticked) {
    const auto anchor = SectionAnchor(EditorLineViews(text), label);
    if (!anchor)
        return std::nullopt;
    return DrawSection(std::move(text), anchor->line, background, ticked);
}
