#pragma once

#include <span>
#include <string>
#include <vector>

#include "gauge/gauge.h"
#include "gauge/widgets.h"

// The digits and lamps of one panel, each in a cell of a grid. The model finds them by their place, so the order in
// which they are added must not change.
//
// The gauge has a background and the digits once for each lighting, and then all the lamps unlit and all of them lit.
// The 3D cockpit does not dim its textures, so nothing but the background is left while the panel is unlit in the dark.
class TextureSheet {
public:
    static constexpr Rect kCell{0, 0, 48, 24};

    void Digits(std::span<const int> codes, const CellStyle& style = {});
    void Digit(Reading code, const CellStyle& style = {});

    // Amber unless it says otherwise.
    void Light(std::string legend, Reading lit, LampColor color = LampColor::Amber);
    // Any other icon that fills kCell.
    void Light(Widget icon);

    // What is left in the dark.
    enum class InTheDark { Background, Nothing, NightFace, LitLamps };
    Gauge Finish(std::string name, InTheDark inTheDark = InTheDark::Background) const;

private:
    Point NextPlace() const;

    std::vector<Widget> m_digits;
    std::vector<Widget> m_lamps;
};
