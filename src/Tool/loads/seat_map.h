#pragma once

#include <vector>

#include "Tool/loads/load_plan.h"

// Where seats and compartments are drawn in the main window, and where they answer the mouse.
namespace rigwright {

inline constexpr int kWindowWidth = 922;
inline constexpr int kWindowHeight = 641;

// In pixels. A bar that hangs below its base line has a negative height.
struct Box {
    int x, y, width, height;

    bool operator==(const Box&) const = default;
};

inline constexpr Box kCabinPicture{14, 120, 894, 168};
inline constexpr Box kCargoPicture{32, 334, 611, 69};

// Clicks have units of their own across the window, and pixels down it.
inline constexpr double kClickUnitsAcross = 807;

// Both ends belong to it.
struct ClickRange {
    double low, high;

    bool Contains(double value) const { return value >= low && value <= high; }
    // 1 at the top of a compartment, 0 at its bottom.
    double LevelAt(double y) const { return (high - y) / (high - low); }
};

// Which way an occupant faces in the picture, whose nose is to the left.
enum class Facing { Nose, Tail, Top, Bottom, BottomTail, TopTail, TopNose };

struct MapSeat {
    int row;
    int position; // in the load's seats
    Facing facing;
    Box marker; // in the cabin picture
    ClickRange clickX;
    ClickRange clickY;
};

// Row by row. Some places that carry weight are not on the map; only the load file can fill those.
using SeatMapLayout = std::vector<MapSeat>;
const SeatMapLayout& SeatMapOf(Variant variant);

inline constexpr ClickRange kHoldClickY{362, 398};
inline constexpr ClickRange kMainDeckClickY{134, 272};
ClickRange HoldClickX(Store hold);
ClickRange MainDeckClickX(int position);

// The bars grow upwards, and past the top when a compartment is overloaded.
Box HoldBar(Variant variant, Store hold, double kg); // in the cargo picture
Box MainDeckBar(int position, double kg);            // in the cabin picture

} // namespace rigwright
