#pragma once

#include <cstring>

// Record paths that the test runs found unresolved and that are still to be mended, each with the
// code that asked. The hook of the test programs lets these pass and fails on any other; a
// finding goes from this list when it is mended (a misspelt name corrected, an item the class
// lacks added, a lookup over records of several classes asking HasItem first, a test's record
// class or fixture given the item it names). Class and path are as the hook reports them.
struct KnownUnresolvedRecordPath {
  const char* className;
  const char* path;
};

inline constexpr KnownUnresolvedRecordPath kKnownUnresolvedRecordPaths[] = {
    {"", "Browser"},  // OptionGroup
    {"", "Druh casti"},  // TakeOverRentRollRows
    {"", "Metodika"},  // valuationmethodstest::ValuationMethodsTest::SetUp
    {"", "Print"},  // OptionGroup
    {"", "Typ nemovitosti"},  // valuationmethodstest::ValuationMethodsTest::SetUp
    {"", "Typ stavby"},  // valuationmethodstest::ValuationMethodsTest::SetUp
    {"DC_LV", "IsNeregistrovane BS"},  // ReadCheckItem
    {"DC_LV", "Neregistrovane BS"},  // TSheetModel::SyncLinesToList
    {"DC_OBSOLETE", "Vyt\341p\354n\355"},  // LegacyAppraisalOpenTest.EverySetConvertsItsBuildings
    {"DC_POZEMKY_PM", "Pozemky.SPodil 1"},  // ZaziExportTest.AUnitTakesItsBuildingsAddressAndItsSharesOfTheParcels
    {"DC_THU_ITEM", "OP"},  // TKXWinControl::Loaded
    {"DC_THU_ITEM", "PC"},  // ReadIntItem
    {"DC_T_GRID_ROOT", "Druh"},  // ReadIntItem
    {"DC_T_GRID_ROOT", "Hotovo"},  // ReadCheckItem
    {"DC_T_GRID_ROOT", "Nazev"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Nazvy"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Pocet"},  // ReadIntItem
    {"DC_T_GRID_ROOT", "Pozn"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Stavy"},  // ReadCheckItem
    {"DC_T_GRID_ROOT", "Volba"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Vyraz"},  // TKXWinControl::Loaded
};

inline bool IsKnownUnresolvedRecordPath(const char* className, const char* path) {
  for (const KnownUnresolvedRecordPath& known : kKnownUnresolvedRecordPaths)
    if (std::strcmp(known.className, className) == 0 && std::strcmp(known.path, path) == 0) return true;
  return false;
}
