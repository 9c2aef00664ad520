#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <span>

class TKXDataObject;
class TKXObject;
class TKXReview;

// The land chapter of a report: the total of the land methods and, object by object, the
// components of agricultural land (DC_REKAPITULACE_PUDA records).

// "OC" and "Plocha": the sums of the resulting price and of "Plocha celkem" of every method of
// the land objects ("SG_POZEMKY") of the current state, empty values skipped.
void FillLandTotal(TKXReview& review, TKXDataObject& record);

// A land method's variant code and its result "Cena".
struct LandMethodPrice {
  AnsiString variantCode;
  double price;
};

// The components of an agricultural land object: "PH Index", "PH BPEJ", "VH HRRE" and "OC".
struct AgriculturalLandItem {
  double index = 0.0;
  double bpej = 0.0;
  double hrre = 0.0;
  double price = 0.0;
};

// From the methods of an object of the section: arable land and grassland take the price of
// each comparison and yield variant (the later method of a variant wins), the other kinds of
// agricultural land the yield of their only method. The price weighs the yield twice against
// the comparisons when both are there; otherwise it is their plain sum.
AgriculturalLandItem ComputeAgriculturalLandItem(const AnsiString& sectionCode,
                                                 std::span<const LandMethodPrice> methods);

// The record of the object: untouched when the object is not used, else its methods
// recomputed and the components stored.
void FillAgriculturalLandItem(TKXObject& object, TKXDataObject& record);
