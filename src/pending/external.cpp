#include "external/cdu_screens.h"
#include "external/sdk_state.h"

void PublishSdkState() {}
void ExportCduScreens() {}
