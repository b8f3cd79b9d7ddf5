#pragma once

#include "analysis/DrawnMap.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileChooser;
class MapRedraw;
class MapView;
class StyleFile;
class TileMapView;
class QCheckBox;
class CityMap;
class QComboBox;
class QLabel;
class QListWidget;

// The "DE-bug" page: draws the objects of the chosen section as coloured pixels on a 256 x 256
// map of the city's blocks, over an optional background bitmap, and exports the picture. The
// map zooms; resting the pointer on a mark names the line that drew it, a click on it shows
// that line in the script, and a double click on an empty block copies its place.
class DebugPage : public QWidget {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Links {
        // The go-to step, in a model of the script: the section to draw (the chosen one, or
        // the caret's when it is gone); nullptr for none.
        std::function<const ScriptSection*(const ScriptModel&)> goToSection;
        // The model of the script as it is now.
        std::function<std::shared_ptr<const ScriptModel>()> model;
        // The section chosen in the section list, in that model; nullptr when it has none.
        std::function<const ScriptSection*(const ScriptModel&)> chosenSection;
        std::function<void(std::size_t)> showLine;  // the script, caret at a line's start
        std::function<QString()> scriptFolder = {}; // where the script lies; empty for none
        // Columns [begin, end) of a line of the script replaced by text, as one undo step (an
        // object dragged to another place); nothing when the page may not change the script.
        std::function<void(std::size_t line, std::size_t begin, std::size_t end,
                           const std::string& text)>
            replaceInLine = {};
        // A line put in before a line of the script, as one undo step.
        std::function<void(std::size_t line, const std::string& text)> insertLine = {};
    };

    explicit DebugPage(Links links, QWidget* parent = nullptr);
    ~DebugPage() override;

    void checkAllCategories();

    void drawMap();
    void askForBackground();
    void askForGameFolder();
    void askForCityFile();
    // The steps after the dialogs: the game folder (remembered), a map file for this run.
    void chooseGameFolder(const QString& folder);
    void chooseCityFile(const QString& path);
    void exportMap();
    // The steps after the dialogs: choosing a background file, exporting to a chosen name.
    void chooseBackground(const QString& path);
    void exportTo(const QString& chosenName);

    // The script was replaced, or its sections read again: the chosen section is drawn anew,
    // at once when the page is shown or else when it next is, the caret staying where it is.
    void sectionsChanged();
    // A newer model of the script was read: the map follows it when it follows the text.
    void modelRead();

    const PixelBuffer& picture() const { return drawn_->picture; }
    MapView* mapView() const { return mapView_; }
    TileMapView* tileView() const { return tileView_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawAt(std::shared_ptr<const ScriptModel> model, const ScriptSection* section);
    void drawInPlace();
    void drawChangedText();
    void createButtons();
    void createCategories();
    void createLegend();
    void createPicture();
    void createViewChoices();
    void createCityChoices();
    // The city the section is played on, by its title line, when no background is chosen.
    void readCity(const ScriptModel& model, const ScriptSection& section);
    void createDialogs();
    MapCategorySet tickedCategories() const;
    void show(std::shared_ptr<const DrawnMap> drawn);
    void chooseZoom(int index);
    void followText(bool on);
    void redraw();
    void describePoint(QPoint pixel, QPoint globalPos);
    void describeSquare(QPoint block, QPoint globalPos);
    void moveMark(QPoint from, QPoint to);
    void offerNewObject(QPoint block, QPoint globalPos);
    void addObject(NewObject kind, QPoint block);
    // Whether the map is drawn over the city's tiles: a style is there, no background is
    // chosen, and the city's look is its tiles.
    bool drawsTiles() const;
    void showLineOf(QPoint pixel);
    void copyPlaceOf(QPoint pixel, QPoint globalPos);

    Links links_;
    std::shared_ptr<const DrawnMap> drawn_; // the map shown and what it was drawn from
    bool stale_ = true;                     // the map drawn is not of the script's chosen section
    PixelBuffer background_{kMapSize, kMapSize}; // decoded once, kept for redraws
    QString backgroundFile_;                     // the file last chosen as background, for this run
    QString cityFile_;                           // the map file chosen on the page, for this run
    std::shared_ptr<const CityMap> city_;        // the city under the map; nullptr: none
    std::shared_ptr<const StyleFile> style_;     // its style, for its tiles; nullptr: none
    QLabel* cityStatus_ = nullptr;
    QListWidget* categories_ = nullptr;
    MapView* mapView_ = nullptr;
    TileMapView* tileView_ = nullptr;
    QCheckBox* cityLook_ = nullptr; // the city's tiles, or its block colours
    QComboBox* zoomChoice_ = nullptr;
    QCheckBox* followText_ = nullptr;
    MapRedraw* redraw_ = nullptr;
    std::unique_ptr<FileChooser> backgroundChooser_;
    std::unique_ptr<FileChooser> exportChooser_;
};
