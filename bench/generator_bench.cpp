// Times 90,000 respawning powerups generated through the button into the three output boxes,
// from the click to the boxes painted. Run it with QT_QPA_PLATFORM=offscreen.
#include "generators/CodeGeneratorPage.h"
#include "widgets/FlatButton.h"
#include "widgets/NumberField.h"
#include "widgets/OutputMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CodeGeneratorPage page;
    page.resize(680, 310);
    page.show();
    page.findChild<NumberField*>("inp_number")->setPosition(90000);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(page.findChild<FlatButton*>("Tavikbtn3"), Qt::LeftButton, {}, {5, 5});
    page.grab();
    const qint64 elapsed = timer.elapsed();
    std::printf(
        "90,000 powerups from the click to the boxes painted: %lld ms (%lld lines in out_act)\n",
        elapsed, static_cast<long long>(page.findChild<OutputMemo*>("out_act")->lines()));
    return 0;
}
