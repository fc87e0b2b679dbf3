#include "autoflight/path/cross_track.h"
#include "autoflight/path/leg_sequencing.h"
#include "state/autoflight/lnav.h"

void SequenceLnavLegs() {}
double ComputeCrossTrack() { return kNoCrossTrack; }
