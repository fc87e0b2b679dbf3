/*
 * Passes typing, stepping and loss of focus to the planner and then calls m_onChanged; Refresh
 * brings the planner's text back.
 */
#include "Tool/ui/percent_edit.h"

#include <QLineEdit>
#include <utility>

#include "Tool/ui/widgets.h"
#include "common/text.h"

namespace rigwright {

PercentEdit::PercentEdit(LoadPlanner& planner, Store store, std::function<void()> onChanged)
    : m_planner(planner), m_store(store), m_onChanged(std::move(onChanged)) {
    setAlignment(Qt::AlignRight);
    // textEdited is not emitted by setText(), so Refresh cannot come back in here.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_planner.EnterPercentage(m_store, FromQt(text));
        m_onChanged();
    });
}

void PercentEdit::Refresh() {
    const QString percentage = ToQt(m_planner.Percentage(m_store));
    // Setting an equal text would still move the cursor to the end while the user types.
    if (text() != percentage) lineEdit()->setText(percentage);
    setEnabled(m_planner.IsFitted(m_store));
}

// Empty is acceptable, so the user can clear the field before typing.
QValidator::State PercentEdit::validate(QString& text, int&) const {
    return text.isEmpty() || IsAllDigits(FromQt(text)) ? QValidator::Acceptable : QValidator::Invalid;
}

void PercentEdit::stepBy(int steps) {
    m_planner.StepPercentage(m_store, steps);
    m_onChanged();
}

void PercentEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    m_planner.LeavePercentage(m_store);
    m_onChanged();
}

} // namespace rigwright
