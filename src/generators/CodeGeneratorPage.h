#pragma once

#include "generators/Generators.h"

#include <QWidget>

#include <array>

class OutputMemo;
class QPlainTextEdit;
class QTabWidget;
class FlatButton;
class CaptionedField;
class NumberField;

// The "Code generator" page: three start numbers, three output boxes, and the "Powerups" and
// "Explosions" pages whose buttons write script lines into the boxes.
class CodeGeneratorPage : public QWidget {
    Q_OBJECT
public:
    explicit CodeGeneratorPage(QWidget* parent = nullptr);

    void generatePowerups();              // respawnable powerups
    void generateExplosionsWithoutFire(); // explosions without fire
    void generateExplosionsWithFire();    // explosions

    // Start numbers that fit the script the page writes for: the object and action numbers, and
    // the start-up lines after the powerups' chains. Taken unless the author has typed numbers
    // of his own since the last ones offered.
    void offerStartNumbers(int objects, int actions);

private:
    void createSharedControls();
    QWidget* createPowerupsPage();
    QWidget* createExplosionsPage();
    void generateExplosions(bool explode);
    void startupsFollowTheChains();
    void showOutput(const GeneratorOutput& output);

    RandomSource random_;          // the program's one random source
    std::array<int, 3> offered_{}; // the start numbers last offered, or the shipped ones
    NumberField* startObjects_ = nullptr;
    NumberField* startActions_ = nullptr;
    NumberField* startActions2_ = nullptr;
    NumberField* count_ = nullptr;
    OutputMemo* objectsOutput_ = nullptr;
    OutputMemo* actionsOutput_ = nullptr;
    OutputMemo* secondActionsOutput_ = nullptr;
    QPlainTextEdit* powerupLines_ = nullptr;
    QPlainTextEdit* times_ = nullptr;
    CaptionedField* area_left_ = nullptr;
    CaptionedField* area_top_ = nullptr;
    CaptionedField* area_right_ = nullptr;
    CaptionedField* area_bottom_ = nullptr;
    CaptionedField* area_z_ = nullptr;
    CaptionedField* area_endz_ = nullptr;
};
