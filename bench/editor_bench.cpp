// Times the script editor on a generated script of 200,000 lines: the first jump to its end and
// the next, opening it with the lexer on and painting its last page, then one keystroke that opens
// a brace comment near the top and one far down, then Replace All of 10,000 matches and its Undo.
// Run it with QT_QPA_PLATFORM=offscreen; it prints the figures.
#include "editor/ScriptEditor.h"
#include "editor/ScriptLexer.h"
#include "text/LineFile.h"
#include "text/SearchReplace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <cstdio>
#include <string>

namespace {
std::string GeneratedScript(int lineCount) {
    std::string text;
    for (int i = 0; i < lineCount; ++i) {
        const std::string number = std::to_string(i);
        if (i % 1000 == 0)
            text.append("[").append(std::to_string(1000 + i / 1000)).append("] // section\n");
        else if (i % 3 == 0)
            text.append(number).append(" (12,34,4) CAR 5 0   // car ").append(number).append("\n");
        else
            text.append(number)
                .append(" BRIEF 0 ")
                .append(std::to_string(i + 1))
                .append(" 0 0 1000\n");
    }
    return text;
}

// 200,000 lines, every twentieth of which holds "(12,34,4) CAR" once.
std::string ScriptWithCars() {
    std::string text;
    for (int i = 0; i < 200'000; ++i)
        text.append(std::to_string(i))
            .append(i % 20 == 0 ? " (12,34,4) CAR 5 0\n" : " BRIEF 0 1 0 0 1000\n");
    return text;
}

// Ctrl+End in a script just opened, its first page painted: the text up to the last page is
// styled then, unless it can wait; then the same jump again.
void TimeJumpsToTheEnd(const std::string& script) {
    ScriptEditor editor;
    editor.resize(720, 380);
    editor.show();
    editor.setBytes(script);
    editor.grab();
    for (const char* which : {"first", "next"}) {
        editor.setCursorPosition(0, 0);
        editor.grab();
        QElapsedTimer timer;
        timer.start();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&editor, &end);
        editor.grab();
        const double jumped = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The page is coloured once the lines before it are, while the window is idle.
        const long pageEnd = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
        while (editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED) < pageEnd)
            QApplication::processEvents();
        editor.grab();
        std::printf("the %s Ctrl+End in 200,000 lines and repaint: %.1f ms (line %d), the page "
                    "coloured: %.1f ms\n",
                    which, jumped, editor.firstVisibleLine(),
                    static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
}

void TimeReplaceAll(ScriptEditor& editor) {
    editor.setBytes(ScriptWithCars());
    editor.setCursorPosition(100'000, 0);
    editor.grab();
    QElapsedTimer timer;
    timer.start();
    const int replaced = editor.replaceAll("(12,34,4) CAR", "(12,34,4) TANK", {});
    editor.grab();
    std::printf("Replace All, %d matches in 200,000 lines, and repaint: %lld ms\n", replaced,
                timer.elapsed());
    timer.restart();
    editor.undo();
    editor.grab();
    std::printf("its Undo and repaint: %lld ms\n", timer.elapsed());
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptEditor editor;
    editor.resize(720, 380);
    editor.show();
    const std::string script = GeneratedScript(200'000);
    TimeJumpsToTheEnd(script);

    QElapsedTimer timer;
    timer.start();
    editor.setBytes(script);
    editor.setFirstVisibleLine(editor.lines() - 1);
    editor.grab();
    std::printf("open 200,000 lines and paint the last page: %lld ms (%lld lines styled)\n",
                timer.elapsed(), editor.scriptLexer()->linesStyled());

    editor.setFirstVisibleLine(0);
    editor.setCursorPosition(5, 0);
    editor.grab();
    const long long styledBefore = editor.scriptLexer()->linesStyled();
    timer.restart();
    QKeyEvent brace(QEvent::KeyPress, Qt::Key_BraceLeft, Qt::NoModifier, QStringLiteral("{"));
    QApplication::sendEvent(&editor, &brace);
    editor.grab();
    std::printf("type \"{\" on line 6 and repaint: %lld ms (%lld lines restyled)\n",
                timer.elapsed(), editor.scriptLexer()->linesStyled() - styledBefore);
    // Far into the script: the editor component tells accessibility where each change stands by
    // counting the characters before it, so a key there costs more than one near the top.
    editor.setCursorPosition(150'000, 0);
    editor.grab();
    timer.restart();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&editor, &x);
    editor.grab();
    std::printf("type \"x\" on line 150,001 and repaint: %lld ms\n", timer.elapsed());
    TimeReplaceAll(editor);
    return 0;
}
