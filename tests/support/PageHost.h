#pragma once

#include "document/DocumentText.h"

#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
class ScriptEditor;

// The window a page test shows one page in: a bare script editor, which the pages that read the
// script are given, above the page itself.
class PageHost : public QWidget {
public:
    PageHost();

    ScriptEditor* script() const { return script_; }
    // Snapshots of the script's text, as the window's document hands them out.
    SnapshotSource snapshots();

    // Shows page below the script and hands it back.
    template <typename Page> Page* show(Page* page) {
        addPage(page);
        return page;
    }

    template <typename T> T* find(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

private:
    void addPage(QWidget* page);

    ScriptEditor* script_ = nullptr;
    std::unique_ptr<TextSnapshots> snapshots_;
    QVBoxLayout* layout_ = nullptr;
};
