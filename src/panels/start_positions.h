#pragma once

// Sets the few controls whose position at load depends on the variant: the short bodies' temperature selectors and the
// airliners' transponder selector.
void SetVariantStartPositions();
