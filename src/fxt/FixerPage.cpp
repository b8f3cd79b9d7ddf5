#include "fxt/FixerPage.h"

#include "fxt/DefaultCommandWords.h"
#include "widgets/Named.h"
#include "widgets/Tavikbtn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

FixerPage::FixerPage(QWidget* parent) : QWidget(parent) {
    output_ = Named(new QListWidget(this), "output");
    auto* top = new QHBoxLayout;
    top->addWidget(createFindGroup());
    top->addWidget(createFxtPanel(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(output_, 2);

    resetCommandWords();
}

QWidget* FixerPage::createFindGroup() {
    auto* group = Named(new QGroupBox(tr(" Find "), this), "GroupBox1");
    btn_findfxt_ = Named(new TTavikbtn(tr("find broken FXT calls"), group), "btn_findfxt");
    progress_ = Named(new QProgressBar(group), "progress");
    progress_->setValue(0);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(btn_findfxt_);
    layout->addWidget(progress_);
    layout->addStretch();
    return group;
}

QWidget* FixerPage::createFxtPanel() {
    auto* panel = Named(new QWidget(this), "Panel1");
    btn_findfixloadfxt_ = Named(new TTavikbtn(tr("Load fxt"), panel), "btn_findfixloadfxt");
    fxtloaded_ = Named(new QPlainTextEdit(panel), "fxtloaded");
    fxtloaded_->setReadOnly(true);
    fxtmatchtest_ = Named(new QPlainTextEdit(panel), "fxtmatchtest");
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(btn_findfixloadfxt_, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(tr("FXT file:"), panel));
    layout->addWidget(fxtloaded_, 2);
    layout->addWidget(new QLabel(tr("commands that have last param fxt num:"), panel));
    layout->addWidget(fxtmatchtest_, 1);
    return panel;
}

void FixerPage::resetCommandWords() {
    QStringList words;
    for (std::string_view word : kDefaultFxtCommandWords)
        words << Latin1(word);
    fxtmatchtest_->setPlainText(words.join(QLatin1Char('\n')));
}
