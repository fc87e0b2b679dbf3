#pragma once

#include "external/fields/field_writer.h"

// Each writes the fields of a group of panels, as far as the variant has them. docs/sdk.md lists the offsets.
void WriteAirFields(FieldWriter& fields);
void WriteAutoflightFields(FieldWriter& fields);
void WriteCabinFields(FieldWriter& fields);
void WriteControlFields(FieldWriter& fields);
void WriteDisplayFields(FieldWriter& fields);
void WriteElectricalFields(FieldWriter& fields);
void WriteEngineFields(FieldWriter& fields);
void WriteFlightFields(FieldWriter& fields);
void WriteNavigationFields(FieldWriter& fields);
void WriteRadioFields(FieldWriter& fields);
void WriteRouteFields(FieldWriter& fields);
