#include "external/sdk_state.h"

#include "common/numeric.h"
#include "external/fields/fields.h"
#include "outputs/shared_words.h"
#include "state/external/sdk_blocks.h"
#include "state/sim/engines.h"
#include "state/systems/engine_control.h"

void PublishSdkState() {
    if (!g_SdkStateBlock) return;
    FieldWriter fields(std::as_writable_bytes(std::span(g_SdkStateBlock, 1)));
    WriteAirFields(fields);
    WriteAutoflightFields(fields);
    WriteCabinFields(fields);
    WriteControlFields(fields);
    WriteDisplayFields(fields);
    WriteElectricalFields(fields);
    WriteEngineFields(fields);
    WriteFlightFields(fields);
    WriteNavigationFields(fields);
    WriteRadioFields(fields);
    WriteRouteFields(fields);
    WriteSharedWord(g_SdkStateBlock->attached, 1);
}

double SdkThrustLeverPosition(Side engine) {
    const double lever = ThrustLever(engine);
    const double limit = g_ThrottleLeverMax[engine] > 0 ? g_ThrottleLeverMax[engine] : 1;
    return Clamp(lever < 0 ? lever / kFullReverseLever * kSdkFullReverse : lever / limit, kSdkFullReverse, 1.0);
}
