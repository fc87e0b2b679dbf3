/*
 * Turns the description of an option page into widgets and keeps them in step with g_EditEntry.
 * The constructor builds everything once and reads the entry as it goes, so the entry must be
 * filled first. A change is stored by StoreOption, or by the slider's refresher, and Refresh then
 * runs the whole list. Radio buttons, drop-downs and number edits write their value to the entry
 * but do not read it again.
 */
#include "Tool/ui/option_page_view.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QValidator>

#include "Tool/fleet/wizard.h"
#include "common/text.h"

namespace rigwright {

namespace {

// The new line goes back in at the same index, so later details still find their choices by
// number. takeAt() gives up the layout item but leaves the button alive, hence only the item is
// deleted. A choice can take one detail, because its item is then a layout without a widget().
void PlaceBeside(QWidget& radios, int choice, QWidget* detail) {
    auto* buttons = static_cast<QBoxLayout*>(radios.layout());
    QLayoutItem* button = buttons->takeAt(choice);
    auto* line = new QHBoxLayout;
    line->addWidget(button->widget());
    line->addWidget(detail);
    line->addStretch();
    delete button;
    buttons->insertLayout(choice, line);
}

} // namespace

OptionPageView::OptionPageView(const OptionPage& page) : m_page(page) {
    auto* columns = new QHBoxLayout(this);
    for (const std::vector<OptionGroup>& groups : page.columns) {
        auto* column = new QVBoxLayout;
        for (const OptionGroup& group : groups) column->addWidget(MakeGroup(group));
        column->addStretch();
        columns->addLayout(column, 1);
    }
}

// What is enabled here can depend on an option of another page.
void OptionPageView::showEvent(QShowEvent*) { Refresh(); }

// A key event that is dropped here stays accepted, so Escape does not travel on to a parent
// dialog, which would close on it.
void OptionPageView::keyPressEvent(QKeyEvent* event) {
    if (!m_page.ignoresCancelKey || !event->matches(QKeySequence::Cancel)) QWidget::keyPressEvent(event);
}

QWidget* OptionPageView::MakeGroup(const OptionGroup& group) {
    auto* box = new QGroupBox(group.title);
    auto* grid = new QGridLayout(box);
    // Counts grid places row by row. With 2 columns, two plain controls take cells 0 and 1, an
    // indented one fills row 1 from cell 2, and the next starts at 4. An indented control must
    // therefore come at the start of a row.
    int cell = 0;
    QWidget* radios = nullptr;
    for (const OptionControl& control : group.controls) {
        QWidget* made = MakeControl(control);
        if (radios && control.besideChoice >= 0) {
            PlaceBeside(*radios, control.besideChoice, made);
            continue;
        }
        if (control.kind == OptionControl::Kind::RadioButtons) radios = made;
        // A detail has a whole row.
        const int span = control.indented ? group.columns : 1;
        grid->addWidget(made, cell / group.columns, cell % group.columns, 1, span);
        cell += span;
    }
    for (const OptionGroup& inner : group.innerGroups) grid->addWidget(MakeGroup(inner), grid->rowCount(), 0, 1, -1);
    return box;
}

QWidget* OptionPageView::MakeControl(const OptionControl& control) {
    constexpr int kIndent = 22;
    // The control's own parent widget keeps its radio buttons exclusive among themselves and lets
    // one setEnabled() reach all its parts.
    auto* widget = new QWidget;
    widget->setObjectName(control.key);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(control.indented ? kIndent : 0, 0, 0, 0);
    switch (control.kind) {
        case OptionControl::Kind::CheckBox: AddCheckBox(*row, control); break;
        case OptionControl::Kind::RadioButtons: AddRadioButtons(*row, control); break;
        case OptionControl::Kind::DropDown: AddDropDown(*row, control); break;
        case OptionControl::Kind::Slider: AddSlider(*row, control); break;
        case OptionControl::Kind::NumberEdit: AddNumberEdit(*row, control); break;
    }
    m_refreshers.push_back([widget, &control] { widget->setEnabled(control.IsEnabled(g_EditEntry)); });
    return widget;
}

// A click stores the negation of the slot, and the mark is then drawn from what was stored: a hand-edited 2 is stored
// as 0, and the box must not stay marked as the click alone would leave it.
void OptionPageView::AddCheckBox(QBoxLayout& row, const OptionControl& control) {
    auto* box = new QCheckBox(control.text);
    connect(box, &QCheckBox::clicked, this, [this, &control] { StoreOption(control, !control.Value(g_EditEntry)); });
    m_refreshers.push_back([box, &control] { box->setChecked(control.IsMarked(g_EditEntry)); });
    row.addWidget(box);
}

void OptionPageView::AddRadioButtons(QBoxLayout& row, const OptionControl& control) {
    row.setDirection(QBoxLayout::TopToBottom);
    for (const OptionChoice& choice : control.choices) {
        auto* button = new QRadioButton(choice.text);
        // Before the button is added, count() is its index: the second button is built at count 1
        // and is marked if ChoiceShown gives 1.
        button->setChecked(row.count() == control.ChoiceShown(g_EditEntry));
        connect(button, &QRadioButton::clicked, this,
                [this, &control, &choice] { StoreOption(control, choice.value); });
        row.addWidget(button);
    }
}

void OptionPageView::AddDropDown(QBoxLayout& row, const OptionControl& control) {
    auto* list = new QComboBox;
    for (const OptionChoice& choice : control.choices) list->addItem(choice.text);
    list->setCurrentIndex(control.ChoiceShown(g_EditEntry));
    connect(list, &QComboBox::activated, this,
            [this, &control](int index) { StoreOption(control, control.choices[index].value); });
    if (*control.text) row.addWidget(new QLabel(control.text));
    row.addWidget(list, 1);
}

// A value beyond the slider's ends is pulled in as soon as the user has seen it there.
void OptionPageView::AddSlider(QBoxLayout& row, const OptionControl& control) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(control.range.low, control.range.high);
    slider->setTickInterval(control.range.tickEvery);
    slider->setPageStep(control.range.tickEvery);
    slider->setTickPosition(QSlider::TicksBelow);
    // Set before the connection is made, so that building the page does not run Refresh. With ends
    // of 0 and 10, a stored 14 shows as 10, and the next refresh stores 10.
    slider->setValue(control.Value(g_EditEntry));
    connect(slider, &QSlider::valueChanged, this, [this] { Refresh(); });
    m_refreshers.push_back([slider, &control] { control.Store(g_EditEntry, slider->value()); });
    row.addWidget(new QLabel("Max"));
    row.addWidget(slider);
    row.addWidget(new QLabel("Min"));
}

void OptionPageView::AddNumberEdit(QBoxLayout& row, const OptionControl& control) {
    auto* edit = new QLineEdit(QString::number(control.Value(g_EditEntry)));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->setFixedWidth(80);
    connect(edit, &QLineEdit::textChanged, this,
            [this, &control](const QString& text) { StoreOption(control, LeadingInt(text.toStdString())); });
    row.addWidget(edit);
    row.addWidget(new QLabel(control.text), 1);
}

void OptionPageView::StoreOption(const OptionControl& control, int value) {
    control.Store(g_EditEntry, value);
    Refresh();
}

// A refresher must not set off a signal that leads back here: setChecked() does not emit clicked,
// and the slider is only read.
void OptionPageView::Refresh() {
    for (const auto& refresh : m_refreshers) refresh();
}

} // namespace rigwright
