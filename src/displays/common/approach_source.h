#pragma once

#include <string_view>

#include "common/countdown.h"
#include "common/side.h"

enum class DeviationSource {
    None,
    Ils,
    Fmc,         // its own final approach, flown like an ILS
    Performance, // LNAV and VNAV, against the required navigation performance
};

// What a pilot's deviation scales show.
struct ApproachSource {
    DeviationSource lateral = DeviationSource::None;
    DeviationSource vertical = DeviationSource::None;
    std::string_view label; // empty when none is shown
    Side radio;
    bool ilsTuned;

    bool HasLongLabel() const { return label.size() > 4; }
    bool HasFinalCourse() const { return IsOneOf(lateral, DeviationSource::Ils, DeviationSource::Fmc); }
    // The flash phase of the lateral pointer.
    const Countdown& LateralFlash() const;
    // Only a receiver that is flagged has no scale.
    bool HasLateralScale() const;
    bool HasVerticalScale() const;
    // The receiver's glide slope is shown in outline beside the vertical performance scale.
    bool AnticipatesGlideSlope() const;
};
ApproachSource ApproachSourceOf(Side side);

// From these needle deflections on, a pointer is at the end of its scale and is only outlined.
inline constexpr double kLocalizerPegged = 120;
inline constexpr double kGlideSlopePegged = 119;

// Close to the course in an approach mode, the lateral scale shows half a dot only.
bool IsLocalizerExpanded(double needle);
double ExpandedLocalizerOffset(double needle);

bool IsPointerFlashedOff(const Countdown& flash);
bool IsLocalizerFlashedOff(double needle, const Countdown& flash);
