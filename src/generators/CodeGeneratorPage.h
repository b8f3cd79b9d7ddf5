#pragma once

#include "generators/Generators.h"

#include <QWidget>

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

private:
    void createSharedControls();
    QWidget* createPowerupsPage();
    QWidget* createExplosionsPage();
    void generateExplosions(bool explode);
    void showOutput(const GeneratorOutput& output);

    RandomSource random_; // the program's one random source
    NumberField* startObjects_ = nullptr;
    NumberField* startActions_ = nullptr;
    NumberField* startActions2_ = nullptr;
    NumberField* count_ = nullptr;
    OutputMemo* out_obj_ = nullptr;
    OutputMemo* out_act_ = nullptr;
    OutputMemo* out_act2_ = nullptr;
    QPlainTextEdit* poweruplines_ = nullptr;
    QPlainTextEdit* times_ = nullptr;
    CaptionedField* area_left_ = nullptr;
    CaptionedField* area_top_ = nullptr;
    CaptionedField* area_right_ = nullptr;
    CaptionedField* area_bottom_ = nullptr;
    CaptionedField* area_z_ = nullptr;
    CaptionedField* area_endz_ = nullptr;
};
