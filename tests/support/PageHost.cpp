#include "support/PageHost.h"

#include "editor/ScriptEditor.h"

#include <QVBoxLayout>

PageHost::PageHost() {
    resize(720, 560);
    layout_ = new QVBoxLayout(this);
    script_ = new ScriptEditor;
    script_->setObjectName(QStringLiteral("text_"));
    script_->setFixedHeight(120);
    layout_->addWidget(script_);
}

void PageHost::addPage(QWidget* page) {
    layout_->addWidget(page, 1);
    QWidget::show();
}
