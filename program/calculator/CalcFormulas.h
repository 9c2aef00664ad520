#pragma once

#include "platform/rtl/text/AnsiString.h"

// The volume or area of one figure of the calculator's catalogue, measured in one of its
// ways (1 to 6). The inputs are the ten input boxes in order; the text receives the formula
// written out with the dimensions, two decimals each and a decimal point, so that it reads as
// an expression. A way the figure does not have gives 0 and an empty text.
using CalcFormula = long double (*)(int way, const double* inputs, AnsiString& text);

// Plane figures.
long double CalcTriangle(int way, const double* inputs, AnsiString& text);
long double CalcQuadrilateral(int way, const double* inputs, AnsiString& text);

// Solids.
long double CalcPrism(int way, const double* inputs, AnsiString& text);
long double CalcSphere(int way, const double* inputs, AnsiString& text);
long double CalcCylinder(int way, const double* inputs, AnsiString& text);
// Also the tent roof: the same solid over a rectangle.
long double CalcPyramid(int way, const double* inputs, AnsiString& text);
long double CalcCone(int way, const double* inputs, AnsiString& text);
long double CalcFrustumOfPyramid(int way, const double* inputs, AnsiString& text);
long double CalcFrustumOfCone(int way, const double* inputs, AnsiString& text);
long double CalcSphericalCap(int way, const double* inputs, AnsiString& text);
long double CalcSphericalZone(int way, const double* inputs, AnsiString& text);
long double CalcHyperboloid(int way, const double* inputs, AnsiString& text);

// Roofs.
long double CalcGableRoof(int way, const double* inputs, AnsiString& text);
long double CalcGableRoofWithHalfHip(int way, const double* inputs, AnsiString& text);
long double CalcMansardRoof(int way, const double* inputs, AnsiString& text);
long double CalcHipRoof(int way, const double* inputs, AnsiString& text);
long double CalcHalfHipRoof(int way, const double* inputs, AnsiString& text);
long double CalcShedRoof(int way, const double* inputs, AnsiString& text);

// Two roofs joined.
long double CalcTwoGableRoofsL(int way, const double* inputs, AnsiString& text);
long double CalcTwoHipRoofsL(int way, const double* inputs, AnsiString& text);
long double CalcTwoGableRoofsT(int way, const double* inputs, AnsiString& text);
long double CalcTwoGableRoofsTUneven(int way, const double* inputs, AnsiString& text);

// Dormers.
long double CalcGabledDormer(int way, const double* inputs, AnsiString& text);
long double CalcMansardDormer(int way, const double* inputs, AnsiString& text);
long double CalcSaddleDormer(int way, const double* inputs, AnsiString& text);
long double CalcHippedDormer(int way, const double* inputs, AnsiString& text);
long double CalcTrapezoidDormer(int way, const double* inputs, AnsiString& text);
long double CalcArchedDormer(int way, const double* inputs, AnsiString& text);
