#pragma once

// Works out the next 90 seconds of the track, for the trend vector.
void PredictVsdPath();
