#pragma once

#include <QObject>

#include <cstddef>
#include <string>
#include <utility>

class ScriptEditor;

// While the author types the fields of an object or action line, a tip under the line shows the
// word's template with the field being typed highlighted. It goes when the caret leaves the line
// or passes the last field, and on Escape until the caret has left the line.
class CallTips : public QObject {
    Q_OBJECT
public:
    explicit CallTips(ScriptEditor* editor);

    bool isShown() const;
    // The template shown and the columns of its field being typed in it.
    const std::string& tip() const { return tip_; }
    std::pair<std::size_t, std::size_t> highlighted() const { return highlighted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed();
    void caretMoved();
    // Shows or moves the tip for the caret's place; hides it where no field is being typed.
    void follow();
    void hide();

    ScriptEditor* editor_;
    int line_ = -1;      // the line the tip is for
    int dismissed_ = -1; // the line Escape took the tip from
    std::string tip_;
    std::pair<std::size_t, std::size_t> highlighted_;
};
