#pragma once

#include "KXNumberText.h"

#include <cstdint>

// One step of the up-down buttons, without the buttons: the step that the box's Step gives for
// whole numbers and reals, and the stepped value clamped to the type and to the box's limits.
// An empty value stays empty.

enum eUpDownButton : std::uint8_t { udNone = 0, udUp = 1, udDown = 2 };

// 1 for NaN or a step below 0.5, otherwise the step truncated toward zero; negative downwards.
std::int64_t IntegerStep(double step, eUpDownButton button);
// 1 for NaN or a step below 0.005, otherwise the step; negative downwards.
double RealStep(double step, eUpDownButton button);

// The value plus the step within the type's range and, when minimum < maximum, the limits
// (their low 32 bits, as the box's limits are read for stepping).
std::int64_t StepInteger(std::int64_t value, std::int64_t step, eIntType type, std::int64_t minValue, std::int64_t maxValue);
// The value plus the step within ±1.79e308 and, when minimum < maximum, the limits; NaN stays NaN.
double StepReal(double value, double step, double minValue, double maxValue);
