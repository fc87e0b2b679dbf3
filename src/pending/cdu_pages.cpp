/*
 * Draws and publishes nothing; DrawDeuBitePage leaves its page writer untouched.
 */
#include "cdu/pages/cds_faults.h"
#include "outputs/companion.h"

void UpdateCdsFaults(Side) {}
void DrawDeuBitePage(const PageWriter&) {}

void PublishStyleOptions() {}
