#pragma once

#include "analysis/DrawnMap.h"

#include <QObject>

#include <memory>

class LatestWork;

// Draws the map of a section on a worker thread, so that typing into a long section never waits
// for it. Only the newest request's map arrives.
class MapRedraw : public QObject {
    Q_OBJECT
public:
    explicit MapRedraw(QObject* parent = nullptr);
    ~MapRedraw() override; // waits for a drawing under way; its map is dropped

    // section: one of the model's.
    void request(std::shared_ptr<const ScriptModel> model, const ScriptSection& section,
                 PixelBuffer background, MapCategorySet ticked);
    void cancel(); // the map of a request still under way is dropped

signals:
    void drawn(std::shared_ptr<const DrawnMap> map);

private:
    LatestWork* work_ = nullptr;
};
