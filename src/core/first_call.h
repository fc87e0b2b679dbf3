#pragma once

// Once in the life of the module, before the System gauge serves anything.
void DoFirstCallWork();
