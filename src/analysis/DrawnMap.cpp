/*
 * Makes drawn maps that own everything needed to explain them later. Both entry points build a
 * DrawnMap from shared text and a copied background, then let Draw paint it and fill its line
 * table; they differ only in whether the anchor is given or searched for.
 */
#include "analysis/DrawnMap.h"

#include "analysis/SectionIndex.h"
#include "document/LineFile.h"

// The lines view into the string text holds, so text must not be null and must stay declared
// before lines, which is built from it.
DrawnMap::DrawnMap(std::shared_ptr<const std::string> drawnText, PixelBuffer background)
    : text(std::move(drawnText)), lines(EditorLineViews(*text)), picture(std::move(background)) {}

namespace {
std::shared_ptr<const DrawnMap> Draw(std::shared_ptr<DrawnMap> map, std::size_t anchor,
                                     const MapCategorySet& ticked) {
    map->anchor = anchor;
    DrawDebugMap(map->picture, map->lines, anchor, ticked, &map->drawnBy);
    return map;
}
} // namespace

std::shared_ptr<const DrawnMap> DrawSection(std::shared_ptr<const std::string> text,
                                            std::size_t anchor, const PixelBuffer& background,
                                            const MapCategorySet& ticked) {
    return Draw(std::make_shared<DrawnMap>(std::move(text), background), anchor, ticked);
}

std::shared_ptr<const DrawnMap> DrawLabelledSection(std::shared_ptr<const std::string> text,
                                                    std::string_view header, std::string_view label,
                                                    const PixelBuffer& background,
                                                    const MapCategorySet& ticked) {
    // Built before the search so that the anchor is an index into the map's own lines.
    auto map = std::make_shared<DrawnMap>(std::move(text), background);
    const auto anchor = SectionAnchor(map->lines, header, label);
    if (!anchor)
        return nullptr;
    return Draw(std::move(map), anchor->line, ticked);
}
