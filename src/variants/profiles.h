/*
 * Makes the nine variant profiles available to other sources and gathers them in one list to
 * search.
 */
#pragma once

#include "variants/variant_profile.h"

extern const VariantProfile kVariant600;
extern const VariantProfile kVariant700;
extern const VariantProfile kVariant700ER;
extern const VariantProfile kVariant800;
extern const VariantProfile kVariant900;
extern const VariantProfile kVariant900ER;
extern const VariantProfile kVariantBBJ;
extern const VariantProfile kVariantBBJ2;
extern const VariantProfile kVariantBBJ3;

/* Holds addresses, not copies. A new profile has to be added here as well, or a search of the list
   misses it. */
inline constexpr const VariantProfile* kVariants[] = {
    &kVariant600,   &kVariant700, &kVariant700ER, &kVariant800,  &kVariant900,
    &kVariant900ER, &kVariantBBJ, &kVariantBBJ2,  &kVariantBBJ3,
};
