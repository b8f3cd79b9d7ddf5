/*
 * Hands LatestWork two callables: one draws the map from inputs it owns, the other emits drawn
 * when there is a map to pass on.
 */
#include "analysis/MapRedraw.h"

#include "adapters/LatestWork.h"

MapRedraw::MapRedraw(QObject* parent) : QObject(parent), work_(new LatestWork(this)) {}

MapRedraw::~MapRedraw() = default;

void MapRedraw::request(std::shared_ptr<const std::string> text, SectionEntry section,
                        PixelBuffer background, MapCategorySet ticked) {
    work_->request<std::shared_ptr<const DrawnMap>>(
        [text = std::move(text), section = std::move(section), background = std::move(background),
         ticked](const std::atomic<bool>&) mutable {
            // text is moved out of the capture, so the lambda has to be mutable and can do its
            // work only once.
            return DrawLabelledSection(std::move(text), section.header, section.label, background,
                                       ticked);
        },
        [this](std::shared_ptr<const DrawnMap> map) {
            if (map)
                emit drawn(std::move(map));
        });
}

void MapRedraw::cancel() {
    work_->cancel();
}
