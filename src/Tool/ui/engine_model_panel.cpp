/*
 * Shows the engine ratings and airframe choices of one variant, as a panel for dialogs and as the
 * dialog that edits the variant's state. The panel works on its own copy of the flags; a toggle
 * updates that copy first and then calls onToggled. The dialog uses that call to change the global
 * state at once, while it reads the rating from the panel only on OK.
 */
#include "Tool/ui/engine_model_panel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "Tool/app/installation.h"
#include "Tool/loads/load_plan.h"
#include "Tool/ui/pictures.h"

namespace rigwright {

// The flags pass through WithFixedEquipment before the boxes are built, so Model() can differ from
// the argument even if nothing is clicked.
EngineModelPanel::EngineModelPanel(Variant variant, EngineRatingCode rating, ModelFlags model)
    : m_ratings(new QButtonGroup(this)), m_model(WithFixedEquipment(variant, model)) {
    const bool freeAirframe = variant != Variant::B600;
    auto* modelGroup = new QGroupBox("Model");
    auto* choices = new QHBoxLayout(modelGroup);
    choices->addWidget(ModelChoice("Eyebrow Windows", &ModelFlags::eyebrowWindows, EyebrowWindowsPicture,
                                   m_model.eyebrowWindows, freeAirframe));
    choices->addWidget(ModelChoice("Winglets", &ModelFlags::winglets, WingletsPicture, m_model.winglets, freeAirframe));
    choices->addWidget(ModelChoice("MCP", &ModelFlags::mcp, McpPicture, model.mcp, !IsBusinessJet(variant)));

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins({});
    rows->addWidget(EngineGroup(variant, rating));
    rows->addWidget(modelGroup);
}

// The button ids are the indexes of the codes, set in EngineGroup. QButtonGroup gives -1 when
// nothing is checked, so the rating passed to the constructor must be one of the listed codes.
EngineRatingCode EngineModelPanel::Rating() const { return static_cast<EngineRatingCode>(m_ratings->checkedId()); }

QWidget* EngineModelPanel::EngineGroup(Variant variant, EngineRatingCode rating) {
    auto* group = new QGroupBox("Engine");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(28);
    const auto addLabels = [&](int row, std::initializer_list<const char*> texts, bool enabled) {
        int column = 1;
        for (const char* text : texts) {
            auto* label = new QLabel(text);
            label->setEnabled(enabled);
            grid->addWidget(label, row, column++, Qt::AlignHCenter);
        }
    };
    addLabels(0, {"Aircraft Series", "Max Static Thrust (lb.st.)", "Bypass Ratio"}, true);
    for (EngineRatingCode code : kValuesOf<EngineRatingCode>) {
        const EngineRating& engine = kEngineRatings[code];
        auto* button = new QRadioButton(engine.name);
        m_ratings->addButton(button, Index(code));
        button->setChecked(code == rating);
        // A rating that is not offered is disabled, but it can still be the checked one.
        button->setEnabled(OffersRating(variant, code));
        grid->addWidget(button, Index(code) + 1, 0);
        addLabels(Index(code) + 1, {engine.series, engine.thrustText, engine.bypassRatio}, button->isEnabled());
    }
    return group;
}

QWidget* EngineModelPanel::ModelChoice(const char* title, bool ModelFlags::*flag, QPixmap (*picture)(bool),
                                       bool shownFitted, bool enabled) {
    auto* frame = new QLabel;
    frame->setPixmap(picture(shownFitted));
    auto* box = new QCheckBox;
    box->setAccessibleName(title);
    box->setChecked(m_model.*flag);
    box->setEnabled(enabled);
    // Connected after setChecked, so showing the initial state calls nothing.
    connect(box, &QCheckBox::toggled, this, [=, this](bool fitted) {
        m_model.*flag = fitted;
        frame->setPixmap(picture(fitted));
        if (onToggled) onToggled(flag);
    });

    auto* group = new QGroupBox(title);
    auto* rows = new QVBoxLayout(group);
    rows->addWidget(frame, 1, Qt::AlignCenter);
    rows->addWidget(box, 0, Qt::AlignHCenter);
    return group;
}

CEngineModelDlg::CEngineModelDlg(QWidget* parent, Variant variant) : Dialog(parent, "Engine and Model") {
    VariantState& state = g_VariantStates[variant];
    auto* panel = new EngineModelPanel(variant, state.engineRating, WithFixedEquipment(variant, state.model));
    panel->onToggled = [&state, variant](bool ModelFlags::*flag) {
        // Inverts rather than copies, which relies on box and state starting out equal. Two clicks
        // restore the flag, yet the plan stays marked as changed.
        state.model.*flag = !(state.model.*flag);
        g_LoadPlan[variant].changed = true;
    };
    Rows().addWidget(panel);
    AddAcceptAndCancel("OK", [this, &state, panel, variant] {
        // Compared before the assignment below, which makes the two equal. OK with the same rating
        // marks nothing.
        if (panel->Rating() != state.engineRating) g_LoadPlan[variant].changed = true;
        state.engineRating = panel->Rating();
        accept();
    });
}

} // namespace rigwright
