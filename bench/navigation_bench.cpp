// Times reading a script as a program in the window, on a generated script of 200,000 lines:
// ninety sections of 2,000 lines and one of 20,000, whose first car 1,000 fields name. Going to
// the line a field names and listing the fields that name a line (with the model of the text as
// it stands), the Outline taking a new model after a keystroke, renaming the car with its 1,000
// references and renumbering the large section, each written into the editor as one undo step.
// Run it with QT_QPA_PLATFORM=offscreen from a release build; it prints the median of 21 runs.
#include "script/LineNumbering.h"
#include "script/LineSymbols.h"

#include "check/LiveCheck.h"
#include "document/DocumentText.h"
#include "editor/ScriptEditor.h"
#include "navigation/OutlineDock.h"
#include "navigation/ScriptNavigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int kRuns = 21;

// A section of `lines` lines: cars, peds, triggers and counters, and actions naming them and
// jumping on; the first `carNames` CHECK_CARs name its car 4.
void AddSection(std::string& text, int number, int lines, int carNames) {
    const auto add = [&text](const std::string& line) {
        text.append(line).push_back('\n');
    };
    const auto n = [](int value) {
        return std::to_string(value);
    };
    add("[" + n(number) + "]");
    add("Benchmark City, 22, nyc.cmp, 0,");
    add("100 1 1 1 1 0");
    const int count = (lines - 5) / 2 / 4 * 4;
    for (int i = 0; i < count; i += 4) {
        add(n(i) + " (" + n(i % 256) + ",10,4) CAR 5 0");
        add(n(i + 1) + " 1 (64,64,4) PED 2 0 3");
        add(n(i + 2) + " (20,20,4) TRIGGER " + n(1000 + i) + " 2");
        add(n(i + 3) + " (0,0,0) COUNTER 4 0");
    }
    add("-1");
    for (int i = 0; i < count; i += 4) {
        const int car = i / 4 < carNames ? 4 : i; // line 0 keeps its number: 4 is renamed
        add(n(1000 + i) + " CHECK_CAR " + n(car) + " " + n(1001 + i) + " " + n(1000 + i) + " -1 0");
        add(n(1001 + i) + " KILL_PED " + n(i + 1) + " 0 " + n(1002 + i) + " 0 100");
        add(n(1002 + i) + " DECCOUNT " + n(i + 3) + " 0 " + n(1003 + i) + " 0 0");
        add(n(1003 + i) + " MESSAGE_BRIEF 0 0 0 0 1001");
    }
    add("-1");
}

std::string Script() {
    std::string text;
    for (int section = 1; section <= 90; ++section)
        AddSection(text, section, 2'000, 0);
    AddSection(text, 91, 20'000, 1'000);
    return text;
}

double MedianMilliseconds(const std::function<void()>& run, const std::function<void()>& after) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        after();
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

struct Window {
    Window()
        : snapshots(editor), live(&editor, [this] { return snapshots.current(); }),
          navigator(&editor, &live, nullptr) {
        editor.resize(800, 600);
        editor.setBytes(Script());
        editor.show();
        live.currentModel();
    }

    ScriptEditor editor;
    TextSnapshots snapshots;
    LiveCheck live;
    ScriptNavigator navigator;
};

void TimeJumps(Window& w) {
    const ScriptSection& section = w.live.model()->index.sections()[45];
    const NamingField& field = section.naming[section.naming.size() / 2];
    const auto back = [&w, &field] {
        w.editor.setCursorPosition(static_cast<int>(field.line), static_cast<int>(field.begin));
    };
    back();
    std::printf("go to definition (F12) in 200,000 lines: %.3f ms\n",
                MedianMilliseconds([&w] { w.navigator.goToDefinition(); }, back));
    const DeclaredLine* declared = w.live.model()->index.definitionOf(field);
    std::printf("the fields naming a line (the References' reading): %.3f ms\n",
                MedianMilliseconds(
                    [&w, declared] {
                        const auto names =
                            FieldsNaming(*w.live.model()->index.sectionOf(declared->line),
                                         declared->kind, declared->number);
                        if (names.empty())
                            std::puts("no names");
                    },
                    [] {}));
    std::printf("find references (Shift+F12), the list's entries made: %.3f ms\n",
                MedianMilliseconds([&w] { w.navigator.findReferences(); }, back));
}

void TimeOutline(Window& w) {
    OutlineDock dock;
    dock.resize(300, 600);
    dock.show();
    dock.setScript(w.live.model());
    const std::size_t line = w.live.model()->index.sections()[45].begin + 500;
    dock.followLine(line);
    dock.grab();
    const int keyLine = static_cast<int>(line);
    std::printf("the model read again after a keystroke (the text taken, the index copied and "
                "brought up to date): %.3f ms\n",
                MedianMilliseconds([&w] { w.live.currentModel(); },
                                   [&w, keyLine] {
                                       w.editor.setCursorPosition(keyLine, 0);
                                       w.editor.insert(QStringLiteral(" "));
                                   }));
    std::printf("the Outline taking a new model, its section open, and repainted: %.3f ms\n",
                MedianMilliseconds(
                    [&w, &dock] {
                        dock.setScript(w.live.model());
                        dock.view()->viewport()->grab();
                    },
                    [] {}));
}

void TimeRenumbering(Window& w) {
    const auto model = w.live.currentModel();
    const ScriptSection& large = model->index.sections().back();
    const DeclaredLine& car = *large.declaration(LineKind::Object, 4);
    const auto undo = [&w] {
        w.editor.undo();
        w.live.currentModel();
    };
    std::string renamed;
    std::printf("rename of a car with %zu references, planned and written: %.3f ms",
                FieldsNaming(large, LineKind::Object, car.number).size(),
                MedianMilliseconds(
                    [&w, &car, &renamed] {
                        const auto now = w.live.currentModel();
                        const NumberingPlan plan = PlanRename(
                            now->index, now->lines, *now->index.declarationOn(car.line), "30000");
                        w.editor.writeNumbers(plan.edits);
                        renamed = plan.refused() ? plan.refusal : RenumberReport(plan);
                    },
                    undo));
    std::printf(" (%s)\n", renamed.c_str());
    // From 3 in steps of 3, as ten thousand lines of each kind leave no room for steps of 10.
    const RenumberSteps steps{3, 3};
    std::string report;
    std::printf("renumbering a section of %zu lines, planned and written: %.3f ms",
                large.end - large.begin,
                MedianMilliseconds(
                    [&w, &steps, &report] {
                        const auto now = w.live.currentModel();
                        const NumberingPlan plan =
                            PlanRenumber(now->lines, now->index.sections().back(), steps);
                        w.editor.writeNumbers(plan.edits);
                        report = plan.refused() ? plan.refusal : RenumberReport(plan);
                    },
                    undo));
    std::printf(" (%s)\n", report.c_str());
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    TimeJumps(window);
    TimeOutline(window);
    TimeRenumbering(window);
    return 0;
}
