#pragma once

#include "common/side.h"

// The motion of the airframe's moving parts, a tick at a time. What the systems read back is in state/vc/exterior.h.

// The parts that only the model shows, in percent of their travel.
struct ExteriorDetails {
    PerSide<double> wingFlex{};
    double retractableLandingLight = 0;
    double noseGearAngle = 0; // 100 is straight ahead
    PerSide<double> leadingEdgeReverse{};
    double tailSkid = 0;
    PerSide<double> windshieldRain{};
    double apuInletDoor = 0;
    bool apuInletDoorMoved = false; // on this tick
};

inline constexpr double kFullyExtended = 100;
constexpr double ExtendedIf(bool extended) { return extended ? kFullyExtended : 0; }

void MoveSpoilers();

void PlaceFlapsAtHandle();
void MoveFlaps();

void PlaceGear(ExteriorDetails& details);
void MoveGear(ExteriorDetails& details);

void MoveReverser(Side engine);

void MoveWiper(Side side, double& rain);
// False while a parking wiper finishes its stroke, which leaves the rain as it is.
bool RainChanges(Side side);

void PlaceSmallParts(ExteriorDetails& details);
void MoveSmallParts(ExteriorDetails& details);
