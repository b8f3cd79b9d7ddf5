// The toolbar's section list and the go-to step.
#include "analysis/SectionIndex.h"
#include "app/Tini_wnd.h"
#include "editor/ScriptEditor.h"
#include "editor/TextSearch.h"
#include "widgets/Named.h"

#include <QComboBox>

void Tini_wnd::btn_freshlistClick() {
    sectiondropdown->clear();
    for (const std::string& label : SectionLabels(text_->scriptLines()))
        sectiondropdown->addItem(Latin1(label));
    if (sectiondropdown->count() > 0)
        sectiondropdown->setCurrentIndex(0);
    // Filling the list also moves the script's selection: the lookup runs on the label now
    // current, which is the first one when there are any.
    sectiondropdownClick();
}

void Tini_wnd::sectiondropdownClick() {
    // addItem decoded the label as Latin-1, so encoding it back gives the search the same bytes
    // the script lines hold.
    const std::string label = sectiondropdown->currentText().toLatin1().toStdString();
    if (const auto match = FindFirstNoCase(text_->scriptLines(), label))
        text_->selectMatch(*match);
    else
        showMessage(tr("cannot find section, try refresh button."));
}
