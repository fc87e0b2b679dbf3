/*
 * Declares the electrical update, whose argument tells a tick from other updates.
 */
#pragma once

#include "systems/system_update.h"

void UpdateElectrical(SystemUpdate update);
