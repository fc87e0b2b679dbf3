/*
 * Declares the one call that updates the doors.
 */
#pragma once

void UpdateDoors();
