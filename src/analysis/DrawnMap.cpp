/*
 * Allocates the map first and then draws into its own picture and line table, handing it out as
 * const.
 */
#include "analysis/DrawnMap.h"

std::shared_ptr<const DrawnMap> DrawSection(std::shared_ptr<const ScriptModel> model,
                                            const ScriptSection* section,
                                            const PixelBuffer& background,
                                            const MapCategorySet& ticked) {
    auto map = std::make_shared<DrawnMap>(std::move(model), section, background);
    // The parameter was moved from above, so the lines come from map->model.
    if (section)
        DrawDebugMap(map->picture, map->model->lines, *section, ticked, &map->drawnBy);
    return map;
}
