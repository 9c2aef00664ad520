#pragma once

// Computes the small arithmetic expressions that users type into numeric fields, such as
// "12,5*3 + 2v16": + - * / and ^ (power), v (root: 2v16 is 4), brackets ( ) or [ ] (either
// closes either), PI, a decimal comma or point, and blanks between the digits of a number.
// Power and root go first, then * and /, then + and -, each from the left.
//
// A null or empty text gives KX_NaN and no error. On an error, errorPosition points at the
// character of text where it was found, errorMessage is a static Czech message (code page
// 1250) and the result is 0; otherwise both are null.
long double Evaluate(const char* text, const char*& errorPosition, const char*& errorMessage);
