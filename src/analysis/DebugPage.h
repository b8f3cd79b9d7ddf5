#pragma once

#include "analysis/DebugMap.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class FileChooser;
class QLabel;
class QListWidget;
class ScriptEditor;

// The "DE-bug" page: draws the objects of the chosen section as coloured pixels on a 256 x 256
// map of the city's blocks, over an optional background bitmap, and exports the picture.
class DebugPage : public QWidget {
    Q_OBJECT
public:
    // Performs the go-to step of the chosen section and gives its anchor line.
    using GoToSection = std::function<std::size_t()>;

    // script: the editor whose section is drawn; goToSection: where the section starts.
    DebugPage(const ScriptEditor* script, GoToSection goToSection, QWidget* parent = nullptr);
    ~DebugPage() override;

    void checkAllCategories();
    // The known section headers, as the hidden list holds them.
    std::vector<std::string> sectionHeaders() const;

    void btn_debugClick();
    void btn_sebug_backgroundClick();
    void btn_exportdebugClick();
    // The steps after the dialogs: choosing a background file, exporting to a chosen name.
    void chooseBackground(const QString& path);
    void exportTo(const QString& chosenName);

    const PixelBuffer& picture() const { return picture_; }

private:
    void createButtons();
    void createCategories();
    void createLegend();
    void createPicture();
    void createDialogs();
    MapCategorySet tickedCategories() const;
    void showPicture();

    const ScriptEditor* script_;
    GoToSection goToSection_;
    PixelBuffer picture_{kMapSize, kMapSize};
    QString background_; // the file last chosen as background, for this run
    QListWidget* drawobjects_ = nullptr;
    QListWidget* validsections_ = nullptr;
    QLabel* report_ = nullptr;
    std::unique_ptr<FileChooser> OpenDialog2;
    std::unique_ptr<FileChooser> SaveDialog2;
};
