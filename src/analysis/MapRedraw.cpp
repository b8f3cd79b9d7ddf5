#include "analysis/MapRedraw.h"

#include <QThread>

MapRedraw::MapRedraw(QObject* parent)
    : QObject(parent), thread_(std::make_unique<QThread>()), worker_(new QObject) {
    worker_->moveToThread(thread_.get());
    connect(thread_.get(), &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

MapRedraw::~MapRedraw() {
    thread_->quit();
    thread_->wait();
}

void MapRedraw::request(std::string text, SectionEntry section, PixelBuffer background,
                        MapCategorySet ticked) {
    const std::uint64_t generation = ++generation_;
    QMetaObject::invokeMethod(
        worker_,
        [this, generation, text = std::move(text), section = std::move(section),
         background = std::move(background), ticked]() mutable {
            std::shared_ptr<const DrawnMap> map = DrawLabelledSection(
                std::move(text), section.header, section.label, background, ticked);
            if (!map)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, generation, map] {
                    if (generation == generation_)
                        emit drawn(map);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void MapRedraw::cancel() {
    ++generation_;
}
