#pragma once

class TKXDataObject;

// The totals of a development project's recapitulation, over the appraisal's root record:
// the units overview ("Prehled jednotek"), the family-house summary ("Develop") and the
// recapitulation ("Rekapitulace"). Every sum starts at 0 and leaves out empty values.

// The upper limits of the recapitulated usual prices "Obvykla cena SS" and "Obvykla cena BS";
// 0 is no limit.
struct TUsualPriceLimits {
  double current = 0;
  double future = 0;
};

// Sums the units of each kind (purchase prices, usual prices with and without VAT, areas) and
// the family-house rows, writes the recapitulated sums ("Summa OCS" and its three siblings;
// the houses' prices without VAT take no part in the VAT-free sums) and, for an apartment or
// multi-purpose building (173, 174), limits the recapitulated usual prices to the sums, the
// current state's only while the appraisal values the current state alone, lowering a stored
// price above its limit. Returns the limits.
TUsualPriceLimits RecomputeUnitTotals(TKXDataObject& root);

// The seven totals of the family-house rows ("Develop.Souhrn") into "Develop".
void SumFamilyHouseTotals(TKXDataObject& develop);
