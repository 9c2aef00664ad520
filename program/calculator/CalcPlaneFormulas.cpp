/*
 * Computes areas of plane figures from the values in the input array. The way selects both the
 * formula and the meaning of each array place, and an unknown way clears the text and returns 0.
 * Each computing branch fills the text with the formula in numbers and returns the value from the
 * unrounded operands.
 */
#include "program/calculator/CalcFormulas.h"
#include "program/calculator/CalcFormulaText.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

// An impossible figure: the message, no value and no formula.
long double Impossible(const char* message, AnsiString& text) {
  // The 0 returned below is finite, so the emptied text is what tells CopyComputation that there
  // is nothing to copy.
  ShowMessageBox(message, "Chyba", MB_ICONWARNING);
  text.clear();
  return 0;
}

long double ToRadians(long double degrees) { return degrees * kCalcAnglePi / 180; }

}  // namespace

long double CalcTriangle(int way, const double* in, AnsiString& text) {
  if (way == 1) {
    const long double a = in[0], va = in[1];
    text = CalcFormulaText("(1/2) * (%.2f * %.2f)", a, va);
    return a * va / 2;
  }
  if (way == 2) {
    const long double a = in[0], b = in[1], c = in[2];
    const long double s = (a + b + c) / 2;
    // Sides 1, 2 and 5 give s = 4 and 3 * 2 * -1 = -6, so they cannot close. With positive sides
    // at most one factor can be negative, so the sign of the product is enough. Sides 3, 4 and 5
    // give s = 6, product 6 and area 6.
    const long double product = (s - a) * (s - b) * (s - c);
    if (product < 0) return Impossible("Chybně zadaný trojúhelník"_cp, text);
    // Heron's formula, written so that the evaluator reads it: a square root is "2v".
    text = CalcFormulaText("2v(%.2f*(%.2f - %.2f)*(%.2f - %.2f)*(%.2f - %.2f))", s, s, a, s, b, s, c);
    return std::sqrt(s * product);
  }
  text.clear();
  return 0;
}

long double CalcQuadrilateral(int way, const double* in, AnsiString& text) {
  if (way == 1) {
    const long double e = in[0], f = in[1];
    const long double sinFi = std::sin(ToRadians(in[2]));
    text = CalcFormulaText("(1/2) * (%.2f * %.2f) * %.2f", e, f, sinFi);
    return e * f * sinFi / 2;
  }
  if (way == 2) {
    const long double a = in[0], b = in[1], c = in[2], d = in[3];
    const long double s = (a + b + c + d) / 2;
    // The last two inputs are opposite angles in degrees, and half their sum enters the formula. A
    // square of side 2 has a half sum of 90, so k is practically 0, the radicand 2 * 2 * 2 * 2 =
    // 16 and the area 4.
    const long double cosHalf = std::cos(ToRadians((in[4] + in[5]) / 2));
    const long double k = a * b * c * d * cosHalf * cosHalf;
    const long double radicand = (s - a) * (s - b) * (s - c) * (s - d) - k;
    if (radicand < 0) return Impossible("Chybně zadaný čtyřúhelník"_cp, text);
    text = CalcFormulaText("2v((%.2f - %.2f)*(%.2f - %.2f)*(%.2f - %.2f)*(%.2f - %.2f) - %.2f)",
                           s, a, s, b, s, c, s, d, k);
    return std::sqrt(radicand);
  }
  text.clear();
  return 0;
}
