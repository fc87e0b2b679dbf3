#pragma once

#include <QAbstractSpinBox>
#include <functional>

#include "Tool/loads/load_planner.h"

namespace rigwright {

// An edit with a spinner for one hold or tank. The planner decides what it shows.
class PercentEdit : public QAbstractSpinBox {
public:
    PercentEdit(LoadPlanner& planner, Store store, std::function<void()> onChanged);

    void Refresh();

private:
    QValidator::State validate(QString& text, int& position) const override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void stepBy(int steps) override;
    void focusOutEvent(QFocusEvent* event) override;

    LoadPlanner& m_planner;
    Store m_store;
    std::function<void()> m_onChanged;
};

} // namespace rigwright
