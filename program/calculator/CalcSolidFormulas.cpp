/*
 * Computes the volumes of solids from the input array, with the same computation written out as
 * text. The way decides what the inputs mean, for instance a radius or a diameter, a height or an
 * angle. Angles are turned into a height before the common formula is applied. Other ways go to
 * CalcNoFormula, and results that are not finite are left for TCalculator::Compute to refuse.
 */
#include "program/calculator/CalcFormulas.h"
#include "program/calculator/CalcFormulaText.h"

#include <cmath>

long double CalcPrism(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], c = in[2];
  text = CalcFormulaText("%.2f*%.2f*%.2f", a, b, c);
  return a * b * c;
}

long double CalcSphere(int way, const double* in, AnsiString& text) {
  // The same input is the radius in way 1 and the diameter in way 2: radius 1 and diameter 2 both
  // give about 4.19.
  const long double x = in[0];
  if (way == 1) {
    text = CalcFormulaText("(4/3)*PI*%.2f*%.2f*%.2f", x, x, x);
    return 4 * kCalcPi * x * x * x / 3;
  }
  if (way == 2) {
    text = CalcFormulaText("(1/6)*PI*%.2f*%.2f*%.2f", x, x, x);
    return kCalcPi * x * x * x / 6;
  }
  return CalcNoFormula(text);
}

long double CalcCylinder(int way, const double* in, AnsiString& text) {
  // Way 1 takes x as the radius and way 2 as the diameter, hence the division by 4.
  const long double x = in[0], v = in[1];
  if (way == 1) {
    text = CalcFormulaText("PI*%.2f*%.2f*%.2f", x, x, v);
    return kCalcPi * x * x * v;
  }
  if (way == 2) {
    text = CalcFormulaText("(1/4)*PI*%.2f*%.2f*%.2f", x, x, v);
    return kCalcPi * x * x * v / 4;
  }
  return CalcNoFormula(text);
}

long double CalcPyramid(int way, const double* in, AnsiString& text) {
  // The angle may belong to either pair of faces: way 2 measures it across a and way 3 across b,
  // each rising over half that side.
  const long double a = in[0], b = in[1];
  long double v;
  switch (way) {
    case 1:
      v = in[2];
      break;
    case 2:
      v = CalcHeightFromAngle(in[2], a / 2);
      break;
    case 3:
      v = CalcHeightFromAngle(in[2], b / 2);
      break;
    default:
      return CalcNoFormula(text);
  }
  text = CalcFormulaText("(1/3)*%.2f*%.2f*%.2f", a, b, v);
  return a * b * v / 3;
}

long double CalcCone(int way, const double* in, AnsiString& text) {
  const long double r = in[0];
  long double v;
  if (way == 1)
    v = in[1];
  else if (way == 2)
    // The mantle rises at the angle over the whole radius.
    v = CalcHeightFromAngle(in[1], r);
  else
    return CalcNoFormula(text);
  text = CalcFormulaText("(1/3)*PI*%.2f*%.2f*%.2f", r, r, v);
  return kCalcPi * r * r * v / 3;
}

long double CalcFrustumOfPyramid(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double a = in[0], b = in[1], x = in[2], y = in[3], v = in[4];
  text = CalcFormulaText("(1/3)*%.2f*(%.2f*%.2f + 2v(%.2f*%.2f*%.2f*%.2f) + %.2f*%.2f)",
                         v, a, b, a, b, x, y, x, y);
  // The root is the geometric mean of the two bases. Bases of 4 by 4 and 2 by 2 at height 3 give 3
  // * (16 + 8 + 4) / 3 = 28. Equal bases give a prism, and an empty top gives a pyramid.
  return v * (a * b + std::sqrt(a * b * x * y) + x * y) / 3;
}

long double CalcFrustumOfCone(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double r1 = in[0], r2 = in[1], v = in[2];
  text = CalcFormulaText("(1/3)*PI*%.2f*(%.2f*%.2f + %.2f*%.2f + %.2f*%.2f)", v, r1, r1, r1, r2, r2, r2);
  // Equal radii give the cylinder and r2 = 0 gives the cone.
  return kCalcPi * v * (r1 * r1 + r1 * r2 + r2 * r2) / 3;
}

long double CalcSphericalCap(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double rho = in[0], v = in[1];
  text = CalcFormulaText("(1/6)*PI*%.2f*(3*%.2f*%.2f + %.2f*%.2f)", v, rho, rho, v, v);
  // Here rho is the radius of the cut circle, not of the sphere. When rho equals v the cap is half
  // a sphere, 2/3 * PI * v cubed.
  return kCalcPi * v * (3 * rho * rho + v * v) / 6;
}

long double CalcSphericalZone(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  const long double rho1 = in[0], rho2 = in[1], v = in[2];
  text = CalcFormulaText("(1/6)*PI*%.2f*(3.0*%.2f*%.2f + 3,0*%.2f*%.2f + %.2f*%.2f)",
                         v, rho1, rho1, rho2, rho2, v, v);
  // With rho2 = 0 this becomes the formula of CalcSphericalCap.
  return kCalcPi * v * (3 * rho1 * rho1 + 3 * rho2 * rho2 + v * v) / 6;
}

long double CalcHyperboloid(int way, const double* in, AnsiString& text) {
  if (way != 1) return CalcNoFormula(text);
  // R and r, like H and h, are different inputs, told apart only by case.
  const long double R = in[0], r = in[1], H = in[2], h = in[3];
  text = CalcFormulaText(
      "PI*%.2f*(%.2f*%.2f+((%.2f*%.2f-%.2f*%.2f)/(%.2f*%.2f))*(%.2f*%.2f/3.0-%.2f*%.2f+%.2f*%.2f))",
      H, r, r, R, R, r, r, h, h, H, H, H, h, h, h);
  // The squared radius is r * r at height h and grows with the square of the distance from there,
  // reaching R * R at the base; the last bracket times H is that square summed over the height H.
  // With R = r only the cylinder remains. A zero h makes the result not finite.
  return kCalcPi * H * (r * r + (R * R - r * r) / (h * h) * (H * H / 3 - H * h + h * h));
}
