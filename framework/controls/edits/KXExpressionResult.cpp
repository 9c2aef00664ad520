/*
 * Evaluates an expression and splices the rounded number into a template at its first percent
 * sign; an unusable template ends the work before anything is evaluated.
 */
#include "KXExpressionResult.h"

#include "KXNumberText.h"

#include "core/numbers/KXEvaluator.h"

#include <cmath>
#include <cstring>

TKXString FormatExpressionResult(const char* expression, const char* resultTemplate, int decimals) {
  if (!resultTemplate) return TKXString();
  const char* percent = std::strchr(resultTemplate, '%');
  if (!percent) return TKXString();
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  const double value = double(Evaluate(expression, errorPosition, errorMessage));
  // The result is written as the expression's own numbers are typed back: with a point ("0.88").
  const AnsiString shown =
      errorMessage || std::isnan(value) ? AnsiString("???") : FixedPointText(RoundHalfUpToDecimals(value, decimals), decimals);
  // With one decimal, "= % m" and 2.5 give "= 2.5 m"; a second "%" would stay as plain text.
  return TKXString(AnsiString(resultTemplate, percent) + shown + AnsiString(percent + 1));
}
