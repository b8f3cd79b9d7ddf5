#include "support/PageHost.h"

#include "editor/ScriptEditor.h"
#include "widgets/PageAnchors.h"

#include <QVBoxLayout>

// The page gets the designed width: a narrower page would take the missing width from its
// controls.
PageHost::PageHost() {
    resize(kDesignedPageSize.width(), 560);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    script_ = new ScriptEditor;
    script_->setObjectName(QStringLiteral("text_"));
    script_->setFixedHeight(120);
    layout_->addWidget(script_);
    snapshots_ = std::make_unique<TextSnapshots>(*script_);
}

SnapshotSource PageHost::snapshots() {
    return [this] {
        return snapshots_->current();
    };
}

void PageHost::addPage(QWidget* page) {
    layout_->addWidget(page, 1);
    QWidget::show();
}
