/*
 * Shows glowing text by making one picture for each text and letting the reading choose among
 * them. Cell turns every character of its style into such a text, and Words does so with whole
 * names. DigitWindow puts cells side by side over a Window.
 */
#include "gauge/widgets/readouts.h"

#include <cmath>

#include "gauge/widgets/control.h"

namespace {

constexpr double kWindowRim = 2;

Widget Glowing(Rect box, std::vector<std::string> texts, Reading index, LampColor color) {
    const auto paint = [=](const Easel& easel) {
        easel.Write(texts[easel.frame], easel.box.Inset(0.5), GlowOf(color), box.height);
    };
    return Icon(box, static_cast<int>(texts.size()), paint, std::move(index));
}

} // namespace

Widget Window(Rect box) {
    return Painted(box, [](const Easel& easel) {
        easel.canvas.FillAndStroke(RoundedRect(easel.box, 2), easel.colors.glass,
                                   {Mix(easel.colors.edge, easel.colors.knob, 0.3), 1});
    });
}

Widget Cell(Rect box, Reading code, CellStyle style) {
    std::vector<std::string> texts;
    for (char character : style.characters) texts.emplace_back(1, character);
    return Glowing(box, std::move(texts), std::move(code), style.color);
}

Widget DigitWindow(Rect box, std::span<const int> codes, CellStyle style) {
    std::vector<Widget> parts{Window(box.Inset(-kWindowRim))};
    // Rounded down to keep the cells on whole units: 4 codes in a width of 50 get 12 each, with 2
    // left over at the right.
    Rect cell{box.x, box.y, std::floor(box.width / codes.size()), box.height};
    // Taken by reference so that `&code` is the address of the caller's element and not of a loop
    // variable. The codes must therefore stay in place while the widget reads them.
    for (const int& code : codes) {
        parts.push_back(Cell(cell, &code, style));
        cell.x += cell.width;
    }
    return Group(std::move(parts));
}

Widget Words(Rect box, std::string_view words, Reading index, LampColor color) {
    return Glowing(box, PositionNames(words), std::move(index), color);
}
