#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gauge/widget.h"

// The description of a gauge, from which its element chain, its mouse rectangles and its artwork are all made.
// panels/panel.h fills one in for a cockpit panel.
struct Gauge {
    std::string name;
    Size size; // in gauge pixels
    std::string tooltip;
    int helpId = 0;
    Painter background; // without one, the first layer must be as large as the gauge
    std::vector<Widget> widgets;

    Lighting (*lighting)() = nullptr; // the bank to show; without it there is one bank, which is always bright
    Condition shownWhen;
    bool screenAlwaysShown = false;                                             // even while the rest is hidden
    std::function<void(GaugeHeader& instance, GaugeService service)> onService; // after the banks have been set
    int density = 2;     // bitmap pixels to a gauge pixel; legends are too small to read at 1
    int designWidth = 0; // in the panel's units, to which the simulator scales the picture; 0 for its width
    bool fitted = true;  // see Widget::FittedIf

    Gauge&& Tooltip(std::string text) && {
        tooltip = std::move(text);
        return std::move(*this);
    }

    Gauge&& HelpId(int id) && {
        helpId = id;
        return std::move(*this);
    }
    Gauge&& When(Condition condition) && {
        shownWhen = std::move(condition);
        return std::move(*this);
    }

    Gauge&& DesignWidth(int width) && {
        designWidth = width;
        return std::move(*this);
    }

    Gauge&& FittedIf(bool isFitted) && {
        fitted = isFitted;
        return std::move(*this);
    }
};

// Whether the panel configuration gave the instance exactly this parameter.
inline bool HasParameter(const GaugeHeader& instance, std::string_view parameter) {
    return instance.parameter && instance.parameter == parameter;
}
