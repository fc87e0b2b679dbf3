/*
 * Publishes nothing; a call to PublishSdkState changes no state.
 */
#include "external/sdk_state.h"

void PublishSdkState() {}
