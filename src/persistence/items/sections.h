#pragma once

#include "persistence/items/item.h"

// The sections of a panel state or an automatic save, in file order. All variants have the same rows. Built once for
// each variant and kind, and kept while the program runs.
const StateSections& PanelAndFmcSections(StateFileKind kind);

// Its parts.
StateSections SupplySections(StateFileKind kind); // electrics, air and heat
StateSections PlantSections(StateFileKind kind);  // fuel, hydraulics, controls, engines and cabin
StateSections AvionicsSections();                 // to the end of the panels
StateSections FmcSections();
