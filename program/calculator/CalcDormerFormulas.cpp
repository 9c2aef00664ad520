/*
 * Computes dormer volumes, each by way 1 alone, and writes out the matching formula. The value
 * comes from the unrounded inputs while the text shows two decimals, so evaluating the text can
 * give a slightly different number. The saddle and hipped dormers share one helper.
 */
#include "program/calculator/CalcFormulas.h"
#include "program/calculator/CalcFormulaText.h"

namespace {

// The saddle dormer split at the ridge into the parts under each slope.
long double SaddleDormer(long double a, long double v1, long double v2, long double h, AnsiString& text) {
  // The values follow the placeholders in order, so a changed term needs its arguments moved too.
  text = CalcFormulaText(
      "(%.2f*%.2f/(%.2f+%.2f))*%.2f*%.2f/2 + (%.2f*%.2f/(%.2f+%.2f))*%.2f*%.2f/2 + "
      "(%.2f*%.2f/(%.2f+%.2f))*%.2f*%.2f/6",
      h, v1, v1, v2, a, v1, h, v1, v1, v2, a, v2, h, v2, v1, v2, a, v2);
  // The sum v1 + v2 must not be zero. With a=4, v1=3, v2=1, h=2, t is 6 and the parts are 9, 3 and
  // 0.33, together 12.33.
  const long double t = a * h * v1 / (v1 + v2);
  return t * v1 / 2 + t * v2 / 2 + a * h * v2 * v2 / (6 * (v1 + v2));
}

}  // namespace

long double CalcGabledDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], v = in[1], h = in[2];
  text = CalcFormulaText("(%.2f*%.2f*%.2f)/6", a, v, h);
  return a * v * h / 6;
}

long double CalcMansardDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], v1 = in[2], v2 = in[3], h1 = in[4], h2 = in[5];
  text = CalcFormulaText("%.2f*%.2f*%.2f/2 + (%.2f-%.2f)*%.2f*%.2f/6 + %.2f*%.2f*%.2f/2 + %.2f*%.2f*%.2f/6",
                         b, v1, h1, a, b, v1, h1, b, v2, h1, b, v2, h2);
  // With a=4, b=2, v1=3, v2=1, h1=2, h2=1 the terms are 6, 2, 2 and 0.33.
  return b * v1 * h1 / 2 + (a - b) * v1 * h1 / 6 + b * v2 * h1 / 2 + b * v2 * h2 / 6;
}

long double CalcSaddleDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  return SaddleDormer(in[0], in[1], in[2], in[3], text);
}

long double CalcHippedDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], v2 = in[2], u = in[4];
  const long double saddle = SaddleDormer(a, in[1], v2, in[3], text);
  // Appended after the helper call, because the helper overwrites the text.
  text += CalcFormulaText(" - %.2f*%.2f*%.2f/2", a, v2, u);
  return saddle - a * v2 * u / 2;
}

long double CalcTrapezoidDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], v = in[2], h = in[3];
  text = CalcFormulaText("%.2f*%.2f*(2*%.2f+%.2f)/6", v, h, b, a);
  // With b = 0 this equals the gabled dormer's a*v*h/6; with b = a it is a*v*h/2.
  return v * h * (2 * b + a) / 6;
}

long double CalcArchedDormer(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double r = in[0], h = in[1];
  text = CalcFormulaText("PI*%.2f*%.2f*%.2f/4.0", r, r, h);
  return kCalcPi * r * r * h / 4;
}
