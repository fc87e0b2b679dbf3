#pragma once

#include "state/systems/digits.h"

// The pictures of a digit cell beyond 0 to 9 and kDigitBlank. The large and the small digits differ in their last ones.
inline constexpr int kHudPoint = 11;
inline constexpr int kHudLargeHatch = 12; // stands for a leading zero of the altitude
inline constexpr int kHudLargeMinus = 13;
inline constexpr int kHudSmallMinus = 12;

// The numbers of the head-up display, cell by cell, as of the last tick.
struct HudReadouts {
    int speedHundreds = kDigitBlank; // these two go blank while their drums roll
    int speedTens = kDigitBlank;
    Digits<3> digitalSpeed = BlankDigits<3>();
    Digits<3> selectedSpeed = BlankDigits<3>();
    Digits<3> mach = BlankDigits<3>();
    Digits<3> groundSpeed = BlankDigits<3>();

    Digits<3> altitudeHundreds = BlankDigits<3>();
    Digits<5> digitalAltitude = BlankDigits<5>();
    Digits<3> selectedAltitudeHundreds = BlankDigits<3>();
    Digits<3> minimumsTens = BlankDigits<3>();
    Digits<5> baroSetting = BlankDigits<5>();
    Digits<4> radioAltitude = BlankDigits<4>();
    Digits<5> verticalSpeed = BlankDigits<5>(); // the sign first
    Digits<5> pathAbove = BlankDigits<5>();     // the feet to a VNAV path that is off the scale
    Digits<5> pathBelow = BlankDigits<5>();

    Digits<3> heading = BlankDigits<3>(); // these two keep their last values without an IRS
    Digits<3> windSpeed = BlankDigits<3>();
    Digits<4> dme = BlankDigits<4>();
    Digits<4> waypointDistance = BlankDigits<4>();
    Digits<3> angleOfAttackTenths = BlankDigits<3>();
};

inline HudReadouts g_HudReadouts;

// The ends of the VNAV path's scale.
inline constexpr double kHudPathScaleFt = 400;

void UpdateHudReadouts();
