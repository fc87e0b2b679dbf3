#pragma once

// Tell the companion module of a change made in the cockpit. They do nothing while its shared block is not open.

// All options but the two sensitivities and the airport filter, which the CDU cannot change.
void PublishStyleOptions();

// Ground power and air, the generator drives, oxygen, the fire bottles and the parking brake.
void PublishGroundSupport();

// The last three of those, which are kept up to date without a word in the mailbox.
void PublishConsumables();
