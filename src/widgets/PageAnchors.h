#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <Qt>

#include <vector>

class QWidget;

// The size of a page of the main window at the window's designed size.
inline constexpr QSize kDesignedPageSize(716, 325);

// Controls at their designed places on a page that follow the page when its size differs from the
// designed one: each edge of a control moves by its share of the extra width or height. A page
// smaller than designed (a small screen, a large display scale) takes the missing size from the
// same shares, as far as it can without two controls meeting or one growing thinner than
// kMinSide; past that it clips at its right and bottom edges, as a designed dialog would.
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
    // How much smaller than designed the page may lay out, across or down.
    int shrinkLimit(Qt::Orientation orientation) const;
    static constexpr int kMinSide = 24;

    QWidget* page_;
    QSize designedSize_;
    std::vector<Anchored> anchored_;
};
