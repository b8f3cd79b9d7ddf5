#pragma once

#include "generators/Generators.h"

#include <QWidget>

class OutputMemo;
class QPlainTextEdit;
class QTabWidget;
class TTavikbtn;
class TVKO_CaptionEdit;
class TVKO_NumericEditControl;

// The "Code generator" page: three start numbers, three output boxes, and the "Powerups" and
// "Explosions" pages whose buttons write script lines into the boxes.
class CodeGeneratorPage : public QWidget {
    Q_OBJECT
public:
    explicit CodeGeneratorPage(QWidget* parent = nullptr);

    void Tavikbtn3Click(); // respawnable powerups
    void Tavikbtn1Click(); // explosions without fire
    void Tavikbtn2Click(); // explosions

private:
    void createSharedControls();
    QWidget* createPowerupsPage();
    QWidget* createExplosionsPage();
    void generateExplosions(bool explode);
    void showOutput(const GeneratorOutput& output);

    RandomSource random_; // the program's one random source
    TVKO_NumericEditControl* startObjects_ = nullptr;
    TVKO_NumericEditControl* startActions_ = nullptr;
    TVKO_NumericEditControl* startActions2_ = nullptr;
    TVKO_NumericEditControl* count_ = nullptr;
    OutputMemo* out_obj_ = nullptr;
    OutputMemo* out_act_ = nullptr;
    OutputMemo* out_act2_ = nullptr;
    QPlainTextEdit* poweruplines_ = nullptr;
    QPlainTextEdit* times_ = nullptr;
    TVKO_CaptionEdit* area_left_ = nullptr;
    TVKO_CaptionEdit* area_top_ = nullptr;
    TVKO_CaptionEdit* area_right_ = nullptr;
    TVKO_CaptionEdit* area_bottom_ = nullptr;
    TVKO_CaptionEdit* area_z_ = nullptr;
    TVKO_CaptionEdit* area_endz_ = nullptr;
};
