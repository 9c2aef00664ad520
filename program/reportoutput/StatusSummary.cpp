/*
 * Keeps the program's shared summary and chooses which requested panels fit a given width. The
 * choice walks a fixed table, so earlier entries win the space. It reads the requested bits and
 * rewrites the shown bits and the count, and has to run again when a request, the two-state flag
 * or the width changes.
 */
#include "StatusSummary.h"

#include "core/data/KXEmptyValues.h"

#include <iterator>

TStatusSummary StatusSummary;

TStatusSummary::TStatusSummary()
    : JC(KX_NaN),
      ZC(KX_NaN),
      ZCU(KX_NaN),
      JM(KX_NaN),
      ZP(KX_NaN),
      OL(KX_NaN),
      Rozest(KX_NaN),
      CC(KX_NaN),
      VH{KX_NaN, KX_NaN},
      VHpoz(KX_NaN),
      VHcelk{KX_NaN, KX_NaN},
      PH{KX_NaN, KX_NaN},
      Vynos{KX_NaN, KX_NaN},
      OCS{KX_NaN, KX_NaN},
      UP(KX_NaN),
      Prij(KX_NaN),
      Nakl(KX_NaN),
      Zisk(KX_NaN),
      Kap(KX_NaN),
      HodnotaPoz{KX_NaN, KX_NaN},
      Plocha(KX_NaN),
      Repro{KX_NaN, KX_NaN},
      Roz(KX_NaN),
      ZapP(KX_NaN),
      ZapUP(KX_NaN) {}

namespace {

struct FitEntry {
  // Bit number in the requested and shown sets, so it has to stay below 64.
  int member;
  int width;
  // Twice as wide when the appraisal is valued in two states.
  bool pair;
};

constexpr FitEntry kFitOrder[] = {
    {48, 56, false},  {49, 76, false},  {50, 120, false}, {5, 120, false},  {4, 70, false},   {3, 70, false},
    {13, 70, false},  {1, 90, false},   {2, 66, false},   {15, 66, false},  {14, 80, false},  {12, 60, false},
    {11, 60, false},  {0, 80, false},   {10, 60, false},  {16, 120, false}, {17, 120, false}, {18, 120, false},
    {20, 120, true},  {21, 120, true},  {23, 120, false}, {24, 120, false}, {25, 120, false}, {26, 120, false},
    {27, 120, false}, {28, 120, false}, {19, 120, true},  {22, 120, true},  {30, 120, true},  {31, 120, false},
    {6, 120, false},  {7, 120, false},  {8, 120, false},  {9, 120, false},
};

}  // namespace

int FitStatusPanels(TStatusSummary& summary, int availableWidth) {
  summary.count = 0;
  summary.shown = 0;
  int used = 0;
  for (const FitEntry& entry : kFitOrder) {
    if (!summary.IsRequested(entry.member)) continue;
    const int width = entry.pair && summary.twoStates ? 2 * entry.width : entry.width;
    // Ends the walk instead of skipping: with 48, 49, 50 and 12 requested and a width of 200, the
    // first two use 132, 50 would need 252, and 12 is not tried although 60 more would fit.
    if (used + width > availableWidth) break;
    // The one must be 64 bits wide, since members go beyond 31.
    summary.shown |= std::uint64_t(1) << entry.member;
    ++summary.count;
    used += width;
  }
  return used;
}
