/*
 * Holds the calculator's catalogue as one constant table and gives access to it by row index. A
 * row ties the texts and resource names of a figure to the function that computes it, so a caller
 * picks a row, then a way, and calls the row's Formula with that way's number, counted from 1.
 */
#include "program/calculator/CalcFigures.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The null formula is what marks a row as a heading; its empty list of ways makes WayCount return
// 0.
constexpr CalcFigure Heading(const char* name) { return {name, nullptr, nullptr, {}, nullptr}; }

// A row added or removed needs kCalcFigureCount changed with it: too many rows do not compile,
// while too few leave zeroed rows at the end that pass for headings without a name. Inserting a
// row in the middle shifts the index of those after it. The pyramid and the tent roof share
// CalcPyramid, so a change to that function touches both.
const CalcFigure kFigures[kCalcFigureCount] = {
    Heading("Geometrické útvary"_cp),
    {"Trojúhelník"_cp, "TRIANGL", "TRIANGL.BMP", {"a, va", "a, b, c"}, CalcTriangle},
    {"Čtyřúhelník"_cp, "CTYRUHELNIK", "CTYRUHELNIK.BMP", {"e, f, fi", "a,b,c,d,alfa,gama"}, CalcQuadrilateral},
    {"Hranol", "HRANOL", "HRANOL.BMP", {"a, b, c"}, CalcPrism},
    {"Koule", "KOULE", "KOULE.BMP", {"r", "d"}, CalcSphere},
    {"Válec"_cp, "VALEC", "VALEC.BMP", {"r, v", "d, v"}, CalcCylinder},
    {"Jehlan", "JEHLAN", "JEHLAN.BMP", {"a,b,v", "a,b,alfa", "a,b,beta"}, CalcPyramid},
    {"Kužel"_cp, "KUZEL", "KUZEL.BMP", {"r, v", "r, alfa"}, CalcCone},
    {"Komolý jehlan"_cp, "KJEHLAN", "KJEHLAN.BMP", {"a,b,x,y,v"}, CalcFrustumOfPyramid},
    {"Komolý kužel"_cp, "KKUZEL", "KKUZEL.BMP", {"r1, r2, v"}, CalcFrustumOfCone},
    {"Kulová úseč"_cp, "KUSEC", "KUSEC.BMP", {"Ró, v"_cp}, CalcSphericalCap},
    {"Kulová vrstva"_cp, "KVRSTVA", "KVRSTVA.BMP", {"Ró1, Ró2, v"_cp}, CalcSphericalZone},
    {"Rotační hyperboloid"_cp, "HYPER", "HYPER.BMP", {"R, r, H, h"}, CalcHyperboloid},
    Heading("Střechy"_cp),
    {"Sedlová střecha"_cp, "STRECHA1", "SEDLO.BMP", {"a,b,v", "a,b,alfa"}, CalcGableRoof},
    {"Sedlová s polovalbou"_cp, "STRECHA2", "SEDLO_POL.BMP", {"l,a,b,v,x,h"}, CalcGableRoofWithHalfHip},
    {"Mansardová střecha"_cp, "STRECHA3", "MANSARD.BMP", {"a,b,x,v1,v2"}, CalcMansardRoof},
    {"Valbová střecha"_cp, "STRECHA1", "VALBA.BMP", {"a,b,v,h"}, CalcHipRoof},
    {"Půlvalbová střecha"_cp, "STRECHA1", "VALBA2.BMP", {"a,b,v,u"}, CalcHalfHipRoof},
    {"Stanová střecha"_cp, "STRECHA4", "STAN.BMP", {"a,b,v", "a,b,alfa", "a,b,beta"}, CalcPyramid},
    {"Pultová střecha"_cp, "STRECHA5", "PULT.BMP", {"a,b,v", "a,b,alfa"}, CalcShedRoof},
    Heading("Dvě střechy"_cp),
    {"L 2x sedlo", "STRECHY", "2SEDLAL.BMP", {"a,b,x,y,v"}, CalcTwoGableRoofsL},
    {"L 2x valba", "STRECHY", "2VALBYL.BMP", {"a,b,x,y,v,c,d"}, CalcTwoHipRoofsL},
    {"T 2x sedlo stejná v."_cp, "STRECHY", "2SEDLA.BMP", {"a,b,x,y,v"}, CalcTwoGableRoofsT},
    {"T 2x sedlo různá v."_cp, "STRECHY", "2SEDLA+.BMP", {"a,b,v,x,y,h"}, CalcTwoGableRoofsTUneven},
    Heading("Vikýře"_cp),
    {"Štítový vikýř"_cp, "VIKIR", "VIKIR1.BMP", {"a, v, h"}, CalcGabledDormer},
    {"Mansardový vikýř"_cp, "VIKIR", "VIKIR2.BMP", {"a, b, v1, v2, h1, h2"}, CalcMansardDormer},
    {"Sedlový vikýř"_cp, "VIKIR", "VIKIR4.BMP", {"a, v1, v2, h"}, CalcSaddleDormer},
    {"Valbový vikýř"_cp, "VIKIR", "VIKIR6.BMP", {"a, v1, v2, h, u"}, CalcHippedDormer},
    {"Lichoběžníkový vikýř"_cp, "VIKIR", "VIKIR5.BMP", {"a, b, v, h"}, CalcTrapezoidDormer},
    {"Obloukový vikýř"_cp, "VIKIR", "VIKIR3.BMP", {"r, h"}, CalcArchedDormer},
};

}  // namespace

int CalcFigure::WayCount() const {
  // Counts up to the first null, so ways must be filled without gaps: "Jehlan" has three. The
  // limit is tested first, which stops the loop from reading past the array when all six are
  // filled.
  int count = 0;
  while (count < kMaxWays && Ways[count]) ++count;
  return count;
}

const CalcFigure* CalcFigureRow(int index) {
  // Index 0 is the first heading and 32 the arched dormer; -1 and 33 give null. The pointer leads
  // into the static table, so it stays valid and is not to be freed.
  if (index < 0 || index >= kCalcFigureCount) return nullptr;
  return &kFigures[index];
}
