/*
 * Gives callers one function for oxygen, without parameters or result.
 */
#pragma once

void UpdateOxygen();
