#pragma once

// Each ends a special way of steering in LNAV once it has done its work.
void WatchOffsetTransition();
void WatchArcAndDirectedTurn();
void WatchLnavIntercept();

void UpdateLnavCrossTrack();
