#pragma once

#include "analysis/DrawnMap.h"
#include "analysis/SectionIndex.h"
#include "document/DocumentText.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileChooser;
class MapRedraw;
class MapView;
class QCheckBox;
class CityMap;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;
class ScriptEditor;

// The "DE-bug" page: draws the objects of the chosen section as coloured pixels on a 256 x 256
// map of the city's blocks, over an optional background bitmap, and exports the picture. The
// map zooms; resting the pointer on a mark names the line that drew it, a click on it shows
// that line in the script, and a double click on an empty block copies its place.
class DebugPage : public QWidget {
    Q_OBJECT
public:
    // What the page asks of the window.
    struct Links {
        std::function<std::size_t()> goToSection;    // the go-to step: the chosen section's anchor
        std::function<SectionEntry()> chosenSection; // its header and label, nothing moved
        std::function<void(std::size_t)> showLine;   // the script, caret at a line's start
        SnapshotSource text;                         // the script's text as it is now
        std::function<QString()> scriptFolder = {};  // where the script lies; empty for none
    };

    // script: the editor whose section is drawn.
    DebugPage(ScriptEditor* script, Links links, QWidget* parent = nullptr);
    ~DebugPage() override;

    void checkAllCategories();
    // The known section headers, as the hidden list holds them.
    std::vector<std::string> sectionHeaders() const;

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

    const PixelBuffer& picture() const { return drawn_->picture; }
    MapView* mapView() const { return mapView_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawAt(const std::shared_ptr<const std::string>& text, std::optional<std::size_t> anchor);
    void drawInPlace();
    void createButtons();
    void createCategories();
    void createLegend();
    void createPicture();
    void createViewChoices();
    void createCityChoices();
    // The city of the section at the anchor line of the text, when no background is chosen.
    void readCity(const std::string& text, std::size_t anchor);
    void createDialogs();
    MapCategorySet tickedCategories() const;
    void show(std::shared_ptr<const DrawnMap> drawn);
    void chooseZoom(int index);
    void followText(bool on);
    void textChanged();
    void redraw();
    void describePoint(QPoint pixel, QPoint globalPos);
    void showLineOf(QPoint pixel);
    void copyPlaceOf(QPoint pixel, QPoint globalPos);

    ScriptEditor* script_;
    Links links_;
    std::shared_ptr<const DrawnMap> drawn_; // the map shown and what it was drawn from
    bool stale_ = true;                     // the map drawn is not of the script's chosen section
    PixelBuffer background_{kMapSize, kMapSize}; // decoded once, kept for redraws
    QString backgroundFile_;                     // the file last chosen as background, for this run
    QString cityFile_;                           // the map file chosen on the page, for this run
    std::shared_ptr<const CityMap> city_;        // the city under the map; nullptr: none
    QLabel* cityStatus_ = nullptr;
    QListWidget* drawobjects_ = nullptr;
    QListWidget* validsections_ = nullptr;
    MapView* mapView_ = nullptr;
    QComboBox* zoomChoice_ = nullptr;
    QCheckBox* followText_ = nullptr;
    QTimer* pause_ = nullptr; // after the last change, before a redraw
    MapRedraw* redraw_ = nullptr;
    std::unique_ptr<FileChooser> OpenDialog2;
    std::unique_ptr<FileChooser> SaveDialog2;
};
