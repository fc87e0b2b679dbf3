#pragma once

// What the engine and system pages make of the sensed values, and the limits that colour them.

#include <string>

#include "common/side.h"
#include "state/displays/palettes.h"
#include "state/systems/hydraulics.h"

enum class Severity { Normal, Caution, Warning };

Color ColorOf(Severity severity, const DisplayPalette& colors);

// No two engines read alike. The difference grows with N1, and is wider in the secondary readings of an engine display
// than on its primary dials and on the secondary page.
enum class Scatter { Narrow, Wide };

struct ShownEngine {
    double n1; // percent
    double n2;
    double egtC;
    double fuel; // thousands of the crew's unit: an hour, or used
    double oilPressurePsi;
    double oilTemperatureC;

    // The engine control is awake, and has got as far as these readings.
    bool live;
    bool egtAndFuelShown;
    bool oilShown;

    Severity oilPressure;
    Severity oilTemperature;
};

ShownEngine ShownValuesOf(Side engine, Scatter scatter);

bool ReverseSelected(Side engine);
bool FuelUsedShown();
bool NeedsCrossbleedStart(Side engine);

std::string OilQuantityText(Side engine);
bool OilQuantityLow(Side engine);
// With a percent sign where the quantity is shown that way.
std::string OilQuantityLabel(std::string label);

bool HydPressureShown(HydSystem system);
bool NeedsRefill(HydSystem system);
std::string HydQuantityText(HydSystem system);
