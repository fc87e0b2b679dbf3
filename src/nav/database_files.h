#pragma once

// Each fills its table of the navigation database. On failure, what was read up to then stays.
bool LoadNavaids();
bool LoadAirports();
bool LoadRunways();
bool LoadFixes();
bool LoadAirways();
