#pragma once

#include "Tool/ui/widgets.h"

// Both work on the options of the entry that the wizard is editing.
namespace rigwright {

class CAircraftStyle_Load : public Dialog {
public:
    explicit CAircraftStyle_Load(QWidget* parent);
};

class CAircraftStyle_Save : public Dialog {
public:
    explicit CAircraftStyle_Save(QWidget* parent);
};

} // namespace rigwright
