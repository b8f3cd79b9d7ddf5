#pragma once

#include "widgets/EntryField.h"

#include <QStringList>

class MarlettButton;
class QFrame;
class QLabel;

// An entry field with a caption drawn inside its left end and, with Options, a button at its
// right end that offers the ready-made values of OptionsList.
class CaptionedField : public EntryField {
    Q_OBJECT
public:
    explicit CaptionedField(QWidget* parent = nullptr);

    void setOptions(bool on);
    void setOptionsList(const QStringList& values) { optionsList_ = values; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Opens the menu of OptionsList at the button's top-right corner.
    void showOptions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();

    bool options_ = false;
    QStringList optionsList_;
    QString caption_;
    QFrame* captionFrame_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    QFrame* optionsFrame_ = nullptr;
    MarlettButton* optionsButton_ = nullptr;
};
