/*
 * Converts between line-select keys, line numbers and screen rows by arithmetic on CduKey, which
 * must list the six left keys first and then the six right ones.
 */
#pragma once

#include "state/cdu/keys.h"
#include "state/cdu/screen.h"

// Where the twelve line-select keys are. Lines count from 0.

constexpr bool IsLeftKey(CduKey key) { return key <= CduKey::L6; }
constexpr int LineOf(CduKey key) { return Index(key) % kCduLines; }
constexpr int DataRowOf(CduKey key) { return 2 * LineOf(key) + 2; }
constexpr int LabelRowOf(CduKey key) { return DataRowOf(key) - 1; }

constexpr CduKey LeftKey(int line) { return static_cast<CduKey>(line); }
constexpr CduKey RightKey(int line) { return static_cast<CduKey>(kCduLines + line); }
