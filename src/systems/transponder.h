#pragma once

// The code window, the fail lamp and the end of the TCAS self-test.
void UpdateTransponder();
