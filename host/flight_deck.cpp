/*
 * Takes the pictures of six virtual-cockpit gauges in one go and pastes them at fixed pixels on a
 * grey ground.
 */
#include "host/flight_deck.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

constexpr Color kPanelGrey{44, 48, 54};
constexpr int kWidthPx = 1690;
constexpr int kHeightPx = 590;

struct Place {
    std::string_view gauge;
    std::string_view parameter;
    int x;
    int y;
    int width;
};

// Those of the virtual cockpit, which are drawn whatever windows are open.
constexpr Place kPlaces[] = {
    {"EFIS_CAPT", "", 208, 10, 219},  {"MCP_CAPT", "", 437, 10, 668},    {"PFD_CAPT", "VC", 10, 168, 427},
    {"ND_CAPT", "VC", 447, 168, 427}, {"UPPER_DU", "VC", 884, 168, 427}, {"CDU1", "VC", 1321, 14, 360},
};

// What passes the right or bottom edge of `onto` is cut off; x and y themselves must lie inside
// it.
void Paste(Image& onto, const Image& picture, int x, int y) {
    const int width = std::min(picture.width, onto.width - x);
    for (int row = 0; row < std::min(picture.height, onto.height - y); ++row) {
        std::copy_n(&picture.pixels[static_cast<size_t>(row) * picture.width], width, &onto.At(x, y + row));
    }
}

} // namespace

Image FlightDeckPicture(Simulator& simulator) {
    std::vector<GaugeInstance*> gauges;
    for (const Place& place : kPlaces) {
        gauges.push_back(&simulator.panel.Instance(place.gauge, place.parameter));
        // Only the width is given, so the height follows from the artwork's shape.
        gauges.back()->Resize(place.width);
    }
    const std::vector<Image> pictures = simulator.Shots(gauges);

    Image deck(kWidthPx, kHeightPx, kPanelGrey);
    // Picture i is taken to be that of gauge i, so Shots must keep the order of kPlaces, gaps and
    // doubles excluded.
    for (size_t i = 0; i < pictures.size(); ++i) Paste(deck, pictures[i], kPlaces[i].x, kPlaces[i].y);
    return deck;
}

} // namespace host
