/*
 * Lays out the item tables of comparable units, unit types and size coefficients, and declares
 * their classes with the matching default routines. A unit type keeps its comparables in
 * "Jednotky", so the comparable class is declared ahead of both type classes.
 * RegisterUnitOverviewClasses calls the two functions, with the overview class declared between
 * them.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecordsDefaults.h"
#include "appraisal/document/yield/UnitComparisonYieldRecordsTables.h"

#include <array>

namespace {

using namespace unityield;

DataItem comparableItems[] = {
    Saved("Lokalita", dtString),
    Saved("Dispozice", dtString),
    Saved("Plocha", dtDouble),
    Saved("Cena", dtDouble),
    Saved("JC", dtDouble),
    Saved("K1", dtDouble),
    Saved("K2", dtDouble),
    Saved("K3", dtDouble),
    Saved("K4", dtDouble),
    Saved("K5", dtDouble),
    Saved("K6", dtDouble),
    Saved("K7", dtDouble),
    Saved("KC", dtDouble),
    Saved("UJC", dtDouble),
    EndOfTable(),
};

// Both kinds of unit type have these items; each class needs a table of its own, as a class
// keeps the offsets of its items in its rows.
constexpr std::array<DataItem, 12> UnitTypeItems() {
  // Eleven items and the end row fill the twelve places. A new item needs the size raised here and
  // in both arrays below, and the end row must stay last because the null name stops a walk over
  // the table.
  return {
      Saved("Nazev", dtString),
      Saved("Id", dtWord),
      Saved("Jednotky", dtList, &DC_PORCS_SROV_ITEM),
      Saved("UJC", dtDouble),
      Saved("Procento pronajmuti", dtDouble),
      Saved("Naklady P", dtDouble),
      Saved("ON", dtDouble),
      Saved("OC", dtDouble),
      Saved("Urok", dtDouble),
      Saved("Koeficient", dtDouble),
      Saved("DPH", dtDouble),
      EndOfTable(),
  };
}

std::array<DataItem, 12> flatTypeItems = UnitTypeItems();
std::array<DataItem, 12> nonResidentialTypeItems = UnitTypeItems();

DataItem sizeCoefficientItems[] = {
    Saved("Nazev", dtString),
    Saved("Hodnota", dtDouble),
    Saved("Od", dtInt32),
    Saved("Do", dtInt32),
    Saved("Id", dtWord),
    EndOfTable(),
};

}  // namespace

namespace unityield {

void DeclareUnitTypeClasses() {
  DC_PORCS_SROV_ITEM.Declare("DC_PORCS_SROV_ITEM", 0, comparableItems, 0, InitComparable, nullptr, true);
  DC_PREHLED_JEDNOTEK_TYP.Declare("DC_PREHLED_JEDNOTEK_TYP", 0, flatTypeItems.data(), 0, InitFlatType, nullptr,
                                  true);
  // The rows match those of the flat type. What differs is the storage of the table and the
  // default routine, which sets "DPH" to 21 instead of 12.
  DC_PREHLED_JEDNOTEK_TYP_N.Declare("DC_PREHLED_JEDNOTEK_TYP_N", 0, nonResidentialTypeItems.data(), 0,
                                    InitNonResidentialType, nullptr, true);
}

void DeclareSizeCoefficientClass() {
  DC_PORCS_KOEF_ITEM.Declare("DC_PORCS_KOEF_ITEM", 0, sizeCoefficientItems, 0, InitSizeCoefficient, nullptr, true);
}

}  // namespace unityield
