#pragma once

// Reads the option file of the aircraft entry whose title the simulator reports, or Styles.ini if it has none.
void LoadAircraftOptions();

// Writes the options in force to that entry's option file, and first gives the entry one if need be.
void SaveAircraftOptions();

// Takes the options that the main shared block holds. The block must be open.
void TakeBlockOptions();

// Makes g_StandbyStyle follow the options isfd and isfdRmi.
void DeriveStandbyStyle();

// Sets the option singleEfis. Turning it on gives the first officer the captain's MINS and BARO settings.
void ApplySingleEfis(int value);
