#pragma once

// Fills the tanks as the load planner has asked, if it has, and marks its request as served.
void ServeFuelRequest();
