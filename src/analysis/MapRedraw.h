#pragma once

#include "analysis/DrawnMap.h"
#include "analysis/SectionIndex.h"

#include <QObject>

#include <memory>

class LatestWork;

// Draws the map of a labelled section on a worker thread, so that typing into a long section
// never waits for it. Only the newest request's map arrives; one whose label the text no
// longer holds arrives as nothing, and the shown map stays.
class MapRedraw : public QObject {
    Q_OBJECT
public:
    explicit MapRedraw(QObject* parent = nullptr);
    ~MapRedraw() override; // waits for a drawing under way; its map is dropped

    void request(std::shared_ptr<const std::string> text, SectionEntry section,
                 PixelBuffer background, MapCategorySet ticked);
    void cancel(); // the map of a request still under way is dropped

signals:
    void drawn(std::shared_ptr<const DrawnMap> map);

private:
    LatestWork* work_ = nullptr;
};
