#pragma once

#include <QPlainTextEdit>

// The read-only view of a loaded game text. Files dropped on it are taken and ignored, so a
// drop there does not open a script.
class FxtView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FxtView(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
