#include "persistence/items/sections.h"

StateSections PanelAndFmcSections(StateFileKind kind) {
    StateSections all;
    for (const StateSections& part : {SupplySections(kind), PlantSections(kind), AvionicsSections(), FmcSections()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}
