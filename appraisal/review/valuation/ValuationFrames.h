#pragma once

#include <cstdint>

class TKXMethod;
class TWinControl;

// The frames that edit the valuation methods belong to the libraries of those methods'
// forms, above this one. They install their maker at start-up; until then no frame is made.
enum class ValuationFrameKind : std::uint8_t {
  Cost,                // "Vecna THU", "Vecna AC", "Vecna Rozpocet"
  SimpleCost,          // "Vecna Simple"
  MarketYield,         // the market yield variants
  MarketYieldRentRoll, // the same for an appraisal that takes its rents from a rent roll
  CkomYield,           // the ČKOM variants
  UnitYield,           // the variant for apartment buildings
  MarketComparison,    // "POROVNAVACI_HODNOTA_VAR"
  UnitComparison,      // "POROVNAVACI_HODNOTA_BD_VAR", for apartment buildings
  LandComparison,      // "Pozemky PM"
  ZSJtcPorov,          // the agricultural and forest land variants, "ZS jtcporov" to "ZS ostatni"
  ZSBpejPorov,
  ZSHrre,
  ZSTravaHrre,
  ZSViniceVynos,
  ZSChmelnice,
  ZSSad,
  ZSLes,
  ZSOstatni,
};

// Makes the frame of the kind for the method in the hosting form, which it owns; the maker
// stores the variant index in the form and binds the frame to the method (with the data's
// "IsFuture").
using ValuationFrameMaker = TWinControl* (*)(ValuationFrameKind kind, TKXMethod* method, TWinControl* form,
                                             std::uint8_t variantIndex);

// Null withdraws the installed maker. A maker installed for one kind serves that kind before
// the maker of every kind, so that each form library installs its kinds without replacing
// another library's.
void InstallValuationFrameMaker(ValuationFrameMaker maker);
void InstallValuationFrameMaker(ValuationFrameKind kind, ValuationFrameMaker maker);
// The frame, or null without a maker.
TWinControl* MakeValuationFrame(ValuationFrameKind kind, TKXMethod* method, TWinControl* form);

// Binds the method data's empty "Prehled jednotek" to the appraisal's unit overview of the
// method's state ("Prehled jednotek BS" for the future state).
void BindUnitOverview(TKXMethod* method);
