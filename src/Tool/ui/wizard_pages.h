#pragma once

class QWidget;

namespace rigwright {

// Shows the wizard's pages for the entry being edited, until the user presses Done or Close.
void RunAircraftWizard(QWidget* parent);

} // namespace rigwright
