#pragma once

#include <QWidget>
#include <functional>

#include "Tool/app/variants.h"
#include "Tool/ui/widgets.h"

class QButtonGroup;

namespace rigwright {

// The engine ratings and the three choices of airframe, with what the variant does not offer disabled.
class EngineModelPanel : public QWidget {
public:
    EngineModelPanel(Variant variant, EngineRatingCode rating, ModelFlags model);

    EngineRatingCode Rating() const;
    ModelFlags Model() const { return m_model; }

    std::function<void(bool ModelFlags::*flag)> onToggled;

private:
    QWidget* EngineGroup(Variant variant, EngineRatingCode rating);
    QWidget* ModelChoice(const char* title, bool ModelFlags::*flag, QPixmap (*picture)(bool), bool shownFitted,
                         bool enabled);

    QButtonGroup* m_ratings;
    ModelFlags m_model;
};

// Edits the variant's state. A click on a box counts at once, the rating only with OK.
class CEngineModelDlg : public Dialog {
public:
    CEngineModelDlg(QWidget* parent, Variant variant);
};

} // namespace rigwright
