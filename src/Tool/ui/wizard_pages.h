#pragma once

class QWidget;

namespace rigwright {

// Shows the wizard's pages for the entry being edited, until the user presses Done or Close. True when Done wrote the
// entry.
bool RunAircraftWizard(QWidget* parent);

} // namespace rigwright
