/*
 * Gives callers one function for pressurisation, without parameters or result.
 */
#pragma once

void UpdatePressurisation();
