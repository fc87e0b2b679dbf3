#pragma once

// What the widgets' own sources share.

#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "gauge/widgets/elements.h"

inline std::vector<std::string> PositionNames(std::string_view names) {
    const std::vector<std::string_view> parts = Split(names, '|');
    return {parts.begin(), parts.end()};
}

// `look` paints what is printed on the panel with PaintMarkings(easel), and the part that moves with
// PaintPosition(easel). Without a reading, that part stays at its first picture.
template <typename Look>
Widget Control(Rect box, int pictureCount, const Look& look, Reading position) {
    Widget widget = Painted(box, [look](const Easel& easel) { look.PaintMarkings(easel); });
    const Painter moving = [look](const Easel& easel) { look.PaintPosition(easel); };
    if (position) {
        widget.layers = Icon(box, pictureCount, moving, std::move(position)).layers;
    } else {
        widget.decals.push_back({box, moving});
    }
    return widget;
}
