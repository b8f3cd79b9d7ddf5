/*
 * Passes each drawing to LatestWork and sends the finished map on as a signal.
 */
#include "analysis/MapRedraw.h"

#include "adapters/LatestWork.h"

MapRedraw::MapRedraw(QObject* parent) : QObject(parent), work_(new LatestWork(this)) {}

MapRedraw::~MapRedraw() = default;

void MapRedraw::request(std::shared_ptr<const ScriptModel> model, const ScriptSection& section,
                        PixelBuffer background, MapCategorySet ticked) {
    // The section is captured as a bare pointer; the model captured beside it keeps it alive, so
    // it must be that model's own.
    work_->request<std::shared_ptr<const DrawnMap>>(
        [model = std::move(model), section = &section, background = std::move(background),
         ticked](const std::atomic<bool>&) mutable {
            return DrawSection(std::move(model), section, background, ticked);
        },
        [this](std::shared_ptr<const DrawnMap> map) { emit drawn(std::move(map)); });
}

void MapRedraw::cancel() {
    work_->cancel();
}
