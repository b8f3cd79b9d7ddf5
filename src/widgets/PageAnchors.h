#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// The size of a page of the main window at the window's designed size.
inline constexpr QSize kDesignedPageSize(716, 325);

// Controls at their designed places on a page that follow the page when it is larger than
// designed: each edge of a control moves by its share of the extra width or height. A page
// smaller than designed moves nothing: it clips at its right and bottom edges, as a designed
// dialog would, and no control overlaps another.
class PageAnchors : public QObject {
public:
    // Shares of the extra size that each edge moves by: 0 stays, 1 follows the page's edge.
    struct Shares {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit PageAnchors(QWidget* page, QSize designedSize = kDesignedPageSize);

    // From now on, the control's designed place is where it is.
    void follow(QWidget* control, Shares shares);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect designed;
        Shares shares;
    };

    void place();

    QWidget* page_;
    QSize designedSize_;
    std::vector<Anchored> anchored_;
};
