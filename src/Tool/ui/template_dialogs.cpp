#include "Tool/ui/template_dialogs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include "Tool/fleet/wizard.h"
#include "Tool/options/option_files.h"

namespace rigwright {

CAircraftStyle_Load::CAircraftStyle_Load(QWidget* parent) : Dialog(parent, "Import a panel config") {
    const std::vector<std::string> names = TemplateNames();
    auto* list = new QTreeWidget;
    list->setHeaderLabel("Panel Style");
    list->setColumnWidth(0, 250);
    list->setRootIsDecorated(false);
    list->setMinimumSize(300, 280);
    for (const std::string& name : names) list->addTopLevelItem(new QTreeWidgetItem({ToQt(name)}));
    Rows().addWidget(list);
    AddAcceptAndCancel("OK", [this, list, names] {
        for (QTreeWidgetItem* row : list->selectedItems()) {
            g_EditEntry.options = LoadTemplate(names[list->indexOfTopLevelItem(row)]);
        }
        accept();
    });
}

CAircraftStyle_Save::CAircraftStyle_Save(QWidget* parent) : Dialog(parent, "Save as template") {
    auto* name = new QLineEdit;
    name->setMaxLength(255);
    name->setMinimumWidth(280);
    Rows().addWidget(new QLabel("Template name:"));
    Rows().addWidget(name);
    // A template that could not be written is said so, and the dialog stays open with the name in it: closing as if
    // it had been saved would lose the user's options without a word.
    AddAcceptAndCancel("Save", [this, name] {
        if (Succeeded(this, SaveTemplate(FromQt(name->text()), g_EditEntry.options))) accept();
    });
}

} // namespace rigwright
