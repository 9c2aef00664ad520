/*
 * Judges success by the evaluator's error message alone; value is overwritten even on failure.
 */
#include "program/calculator/CalcEvaluate.h"

#include "core/numbers/KXEvaluator.h"

bool CalcEvaluate(const AnsiString& text, long double& value) {
  const char* errorPosition;
  const char* errorMessage;
  value = Evaluate(text.c_str(), errorPosition, errorMessage);
  return errorMessage == nullptr;
}
