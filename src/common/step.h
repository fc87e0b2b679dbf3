#pragma once

// Which way a control is moved. Its upper or left half steps back, its lower or right half forward.
enum class Step { Back = -1, Forward = 1 };

constexpr Step Reversed(Step step) { return step == Step::Back ? Step::Forward : Step::Back; }
