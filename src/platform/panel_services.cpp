/*
 * Reaches the simulator's service table through ImportTable, and builds element list routines that
 * fetch the table anew on every call.
 */
#include "platform/panel_services.h"

#include "platform/module_exports.h"

ModuleImports ImportTable;

namespace {

// The member is a template argument, so each instance is a plain function whose address fits the
// routine table.
template <ElementListRoutine ElementListRoutines::*Routine>
void Forward(Element* first) {
    (Panels().elementList.*Routine)(first);
}

} // namespace

// The pointer starts out null, so the simulator must have filled ImportTable before the first
// call.
const PanelServices& Panels() { return *ImportTable.panels; }

ElementListRoutines StandardRoutines() {
    return {.query = Forward<&ElementListRoutines::query>,
            .install = Forward<&ElementListRoutines::install>,
            .initialize = Forward<&ElementListRoutines::initialize>,
            .update = Forward<&ElementListRoutines::update>,
            .generate = Forward<&ElementListRoutines::generate>,
            .draw = Forward<&ElementListRoutines::draw>,
            .kill = Forward<&ElementListRoutines::kill>};
}
