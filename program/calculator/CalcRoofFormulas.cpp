/*
 * Computes roof volumes from the input array and writes the same computation as text. Each
 * function reads its inputs by position, so the order in the array must match the order of the
 * input labels that TCalculator fills it by. Ways given by an angle are first turned into a
 * height, after which they share the formula of the way given by height. Ways without a formula
 * end in CalcNoFormula.
 */
#include "program/calculator/CalcFormulas.h"
#include "program/calculator/CalcFormulaText.h"

namespace {

// The L of two gable roofs: each wing's prism less the half of the other's width it shares.
long double TwoGableRoofsL(long double a, long double b, long double x, long double y, long double v,
                           AnsiString& text) {
  // With a = 10, b = 8, x = 4, y = 6 and v = 3 the wings give 3 * 4 * 7 / 2 = 42 and 3 * 6 * 6 / 2
  // = 54, together 96.
  text = CalcFormulaText("(1/2)*%.2f*%.2f*(%.2f-%.2f/2) + (1/2)*%.2f*%.2f*(%.2f-%.2f/2)",
                         v, x, a, y, v, y, b, x);
  return v * x * (a - y / 2) / 2 + v * y * (b - x / 2) / 2;
}

}  // namespace

long double CalcGableRoof(int way, const double* in, AnsiString& text) {
  // The ridge stands over the middle of b, so an angle rises over b / 2 only.
  const long double a = in[0], b = in[1];
  long double v;
  if (way == 1)
    v = in[2];
  else if (way == 2)
    v = CalcHeightFromAngle(in[2], b / 2);
  else
    return CalcNoFormula(text);
  text = CalcFormulaText("(1/2)*%.2f*%.2f*%.2f", a, b, v);
  return a * b * v / 2;
}

long double CalcGableRoofWithHalfHip(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double l = in[0], a = in[1], b = in[2], v = in[3], x = in[4], h = in[5];
  text = CalcFormulaText("(1/2)*(%.2f+%.2f)*%.2f*%.2f + (1/6)*(%.2f*(%.2f-%.2f))*(2*%.2f+%.2f)",
                         a, b, x, l, b, v, x, l, h);
  // The first term is a trapezoid of widths a and b and height x, drawn out over l. The second is
  // the CalcHipRoof formula for the part above it, with height v - x, eaves l and ridge h.
  return (a + b) * x * l / 2 + b * (v - x) * (2 * l + h) / 6;
}

long double CalcMansardRoof(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], x = in[2], v1 = in[3], v2 = in[4];
  text = CalcFormulaText("(1/2)*%.2f*(%.2f*%.2f + %.2f*%.2f + %.2f*%.2f)", a, x, v2, v1, x, b, v1);
  // The cross-section is a trapezoid of height v1 between b and x with a triangle of height v2 on
  // top. For b = 8, x = 6, v1 = 2 and v2 = 1 that is 14 + 3 = 17, and a length a of 10 makes it
  // 170.
  return a * (x * v2 + v1 * x + b * v1) / 2;
}

long double CalcHipRoof(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], v = in[2], h = in[3];
  text = CalcFormulaText("(1/6)*%.2f*%.2f*(2*%.2f+%.2f)", b, v, a, h);
  // A ridge h as long as a gives the gable roof, a * b * v / 2, and a ridge of 0 gives the
  // pyramid, a * b * v / 3.
  return b * v * (2 * a + h) / 6;
}

long double CalcHalfHipRoof(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], v = in[2], u = in[3];
  text = CalcFormulaText("(1/6)*%.2f*%.2f*(3*%.2f-%.2f)", b, v, a, u);
  // This is the gable roof less b * v * u / 6, so u = 0 gives the full gable roof.
  return b * v * (3 * a - u) / 6;
}

long double CalcShedRoof(int way, const double* in, AnsiString& text) {
  const long double a = in[0], b = in[1];
  long double v;
  if (way == 1)
    v = in[2];
  else if (way == 2)
    // A single slope rises over the whole depth.
    v = CalcHeightFromAngle(in[2], b);
  else
    return CalcNoFormula(text);
  text = CalcFormulaText("0.5*%.2f*%.2f*%.2f", a, b, v);
  return a * b * v / 2;
}

long double CalcTwoGableRoofsL(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  return TwoGableRoofsL(in[0], in[1], in[2], in[3], in[4], text);
}

long double CalcTwoHipRoofsL(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], x = in[2], y = in[3], v = in[4], c = in[5], d = in[6];
  // The helper assigns the text, so it must run before the deductions are appended to it.
  const long double gables = TwoGableRoofsL(a, b, x, y, v, text);
  text += CalcFormulaText(" - (1/3)*(%.2f*%.2f)*(1/2)*%.2f - (1/3)*(%.2f*%.2f)*(1/2)*%.2f", y, d, v, x, c, v);
  return gables - y * d * v / 6 - x * c * v / 6;
}

long double CalcTwoGableRoofsT(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], x = in[2], y = in[3], v = in[4];
  text = CalcFormulaText("(1/2)*%.2f*(%.2f*%.2f + %.2f*%.2f + (1/4)*%.2f*%.2f)", v, a, b, x, y, b, y);
  return v * (a * b + x * y + b * y / 4) / 2;
}

long double CalcTwoGableRoofsTUneven(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  // The height v comes third here, before x and y, unlike in CalcTwoGableRoofsT.
  const long double a = in[0], b = in[1], v = in[2], x = in[3], y = in[4], h = in[5];
  text = CalcFormulaText(
      "(1/2)*%.2f*%.2f*%.2f + (1/2)*%.2f*%.2f*%.2f + (1/12)*%.2f*%.2f*%.2f*%.2f/%.2f",
      a, b, v, x, y, h, b, y, h, h, v);
  // The last term is the wing's tip running into the main slope: a pyramid with base y * h / 2 and
  // length (b / 2) * h / v. With b = 8, y = 6, h = 3 and v = 4 it is 9. A zero v makes the result
  // not finite, which TCalculator::Compute refuses.
  return a * b * v / 2 + x * y * h / 2 + b * y * h * h / (12 * v);
}
