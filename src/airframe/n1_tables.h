#pragma once

// The N1 limits of each engine rating, and what the use of bleed air adds to them. All in percent N1, by pressure
// altitude; the tables go on straight beyond their edges.

enum class AntiIce { Off, Engine, EngineAndWing };
enum class PackLoad { Off, Normal, High };

// Each rating's tables are filled when they are first asked for. This fills them all at once, for a caller that cannot
// wait for them later.
void FillN1Tables();

double TabulatedTakeoffN1(int ratingLbf, double oatC, double altitudeFt, PackLoad pack, AntiIce antiIce);
double TabulatedClimbN1(int ratingLbf, double tatC, double altitudeFt, AntiIce antiIce);
double TabulatedContinuousN1(int ratingLbf, double tatC, double altitudeFt, double casKt, AntiIce antiIce);

// Near the top of its table, this one stays close to the continuous limit.
double TabulatedGoAroundN1(int ratingLbf, double tatC, double altitudeFt, PackLoad pack, double continuousN1);

struct TemperatureBand {
    double lowestC;
    double highestC;
};

TemperatureBand AssumedTemperatureBand(double altitudeFt, double oatC);
