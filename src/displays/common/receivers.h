#pragma once

// What the displays make of a NAV receiver's failures and self-tests.

#include <optional>

#include "common/side.h"
#include "nav/ils.h"

bool TunedToIls(Side radio);

// The receiver works and no VOR test is running.
bool VorInService(Side radio);

// A self-test begins with its flag.
bool VorFlagged(Side radio);
bool LocalizerFlagged(Side radio);
bool GlideslopeFlagged(Side radio);

// Then the VOR test centres the bar and shows TO, and the ILS test moves its pointers one dot left and up (-1) and
// one dot right and down (1).
bool VorTestCentresBar(Side radio);
std::optional<int> IlsTestDots(Side radio);
// The needle, or in its place the one dot of that test.
double NeedleUnderTest(Side radio, double needle);

// Received, and not flagged.
bool LocalizerUsable(Side radio);
bool GlideslopeUsable(Side radio);

// The FMC has an approach path to show in place of the receiver's.
bool IanApproachOffered();
