/*
 * Evaluates an expression and puts its rounded result in place of the first "%" of a template;
 * with 12.345 and one decimal, "= % m" shows 12.3 between its own texts.
 */
#include "KXExpressionResult.h"

#include "KXNumberText.h"

#include "core/numbers/KXEvaluator.h"
#include "platform/rtl/text/FormatSettings.h"

#include <algorithm>

#include <cmath>
#include <cstring>

TKXString FormatExpressionResult(const char* expression, const char* resultTemplate, int decimals) {
  // Without a template or a "%" in it the result is empty and nothing is evaluated.
  if (!resultTemplate) return TKXString();
  const char* percent = std::strchr(resultTemplate, '%');
  if (!percent) return TKXString();
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  const double value = double(Evaluate(expression, errorPosition, errorMessage));
  AnsiString shown =
      errorMessage || std::isnan(value) ? AnsiString("???") : FixedPointText(RoundHalfUpToDecimals(value, decimals), decimals);
  // The result sits beside numbers the user reads in the program's own format ("28,50").
  std::replace(shown.begin(), shown.end(), '.', FormatSettings.DecimalSeparator);
  // Only the first "%" is replaced; a later one stays as text.
  return TKXString(AnsiString(resultTemplate, percent) + shown + AnsiString(percent + 1));
}
