#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The "DE-bug" page: the map buttons, the check list of the six map categories with their
// legend, and the 256 x 256 map picture.
class DebugPage : public QWidget {
    Q_OBJECT
public:
    explicit DebugPage(QWidget* parent = nullptr);

    void checkAllCategories();

private:
    void createButtons();
    void createCategories();
    void createLegend();
    void createPicture();

    QListWidget* drawobjects_ = nullptr;
    QListWidget* validsections_ = nullptr;
    QLabel* report_ = nullptr;
};
