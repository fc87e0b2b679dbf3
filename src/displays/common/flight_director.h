#pragma once

#include "displays/common/attitude_sphere.h"

// What a pilot's flight director has in view.
struct FlightDirectorCues {
    bool active = false; // it has the modes that its style needs, though control wheel steering may still hide it
    bool pitchBar = false;
    bool rollBar = false;
    bool integratedCue = false;

    bool AnyShown() const { return pitchBar || rollBar || integratedCue; }
};
FlightDirectorCues FlightDirectorCuesOf(Side side);

// It is switched on, but cannot work.
bool FlightDirectorFailed(Side side);

struct CommandBars {
    double halfLength;
    double width;
};
void DrawFlightDirector(const FlightDisplay& display, const AttitudeSphere& sphere, const CommandBars& bars,
                        const FlightDirectorCues& cues);
