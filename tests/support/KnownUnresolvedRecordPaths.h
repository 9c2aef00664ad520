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
    {"DC FUZZ METHOD", "Jednotka typ"},  // the fuzzing corpora's replay
    {"DC FUZZ METHOD", "Podlazi"},  // the fuzzing corpora's replay
    {"DC FUZZ METHOD", "Vymera list"},  // the fuzzing corpora's replay
    {"DC FUZZ METHOD B", "Jednotka typ"},  // the fuzzing corpora's replay
    {"DC FUZZ METHOD B", "Podlazi"},  // the fuzzing corpora's replay
    {"DC FUZZ METHOD B", "Vymera list"},  // the fuzzing corpora's replay
    {"DC FUZZ REVIEW", "TXA version"},  // the fuzzing corpora's replay
    {"DC TEST CA ROOT", "Listy vlastnictvi.Identifikace mode"},  // TFPosouzeniNakladu::TypKonstrukceCanChange
    {"DC TEST REVIEW", "Druh odhadu"},  // FillHsTitlePage
    {"DC TEST REVIEW", "Nalez.Celkovy popis TXT"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Druh dopravy"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Druh polohy"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Druh pripojky"},  // FillDatabaseCriteria
    {"DC TEST REVIEW", "Nalez.Poloha v obci"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Rekonstrukce"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Rok celkove rekonstrukce"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Rok dilci rekonstrukce"},  // FillAppraisedPropertyCard
    {"DC TEST REVIEW", "Nalez.Technicky stav"},  // FillDatabaseCriteria
    {"DC TEST REVIEW", "Nalez.Technicky stav J"},  // FillValuoCriteria
    {"DC TEST REVIEW", "Prehled jednotek BS.Typ seznamu jednotek"},  // SetTemplateFlags
    {"DC TEST REVIEW", "Prehled jednotek.Typ seznamu jednotek"},  // SetTemplateFlags
    {"DC TEST REVIEW", "TXA version"},  // TKXReview::ReadFromMemory
    {"DC TEST VALUATION REVIEW", "Definice typu prostor.Seznam"},  // ComputeMarketYieldVariant
    {"DC TEST VALUATION REVIEW", "Druh odhadu"},  // SetTemplateFlags
    {"DC TEST VALUATION REVIEW", "Posouzeni nakladu"},  // TFVecnaVybaveniFrame::ShowByState
    {"DC TEST VECNA", "IsFuture"},  // TFObjekt::MakeMethodFrame
    {"DC TEST VECNA", "Jednotka typ"},  // UpgradeDimensionEntries
    {"DC TEST VECNA", "Opotrebeni.Opotrebeni"},  // ComputeDepreciation
    {"DC TEST VECNA", "Opotrebeni.Opotrebeni met"},  // ComputeDepreciation
    {"DC TEST VECNA", "Opotrebeni.Vychozi cena"},  // ComputeDepreciation
    {"DC TEST VECNA", "Podlazi"},  // UpgradeDimensionEntries
    {"DC TEST VECNA", "Vymera list"},  // UpgradeDimensionEntries
    {"DC TEST VECNA B", "IsFuture"},  // TFObjekt::MakeMethodFrame
    {"DC TEST VECNA B", "Jednotka typ"},  // UpgradeDimensionEntries
    {"DC TEST VECNA B", "Podlazi"},  // UpgradeDimensionEntries
    {"DC TEST VECNA B", "Vymera list"},  // UpgradeDimensionEntries
    {"DC VECNA THU", "Byty"},  // TFCSVWizard::KXButton2Click
    {"DC VECNA THU", "Garaze"},  // TFCSVWizard::KXButton2Click
    {"DC VECNA THU", "Nebyty"},  // TFCSVWizard::KXButton2Click
    {"DC VECNA THU", "Plocha celkem"},  // LandReportTest.TheLandTotalCountsEveryLandObjectUsedOrNot
    {"DC_BANK_TEST_REVIEW", "IsXMLLoaded"},  // BuildSpzIdentificationXml
    {"DC_COMPARISON_TEST_TITLE", "Datum zapocteni"},  // FillComparableCard
    {"DC_LV", "IsNeregistrovane BS"},  // ReadCheckItem
    {"DC_LV", "IsUsed"},  // lvtest::Apply
    {"DC_LV", "Neregistrovane BS"},  // TSheetModel::SyncLinesToList
    {"DC_LV_JEDNOTKA", "StavbaJeSoucasti"},  // lvtest::Apply
    {"DC_LV_POZEMEK_TYPE", "ParcelaIdx"},  // lvtest::Apply
    {"DC_LV_PRAVO_STAVBY", "IdStavba"},  // FillSupervisionDeeds
    {"DC_LV_PRAVO_STAVBY_TYPE", "Ucely prava stavby"},  // ItemLabelsTest.BuildingRightTextsNameThePurposesAndTheBurdenedParcels
    {"DC_LV_STAVBA_TYPE", "PomocnaIdent"},  // lvtest::Apply
    {"DC_LV_VLASTNIK", "Prijmeni"},  // lvtest::Apply
    {"DC_OBJECT", "Nazev"},  // LandObjectWindowTest.TheWindowShowsTheFrameAndItsEditsValueTheObject
    {"DC_OBSOLETE", "Vyt\341p\354n\355"},  // LegacyAppraisalOpenTest.EverySetConvertsItsBuildings
    {"DC_POZEMKY_PM", "Opotrebeni.Opotrebeni"},  // the fuzzing corpora's replay
    {"DC_POZEMKY_PM", "Opotrebeni.Opotrebeni met"},  // the fuzzing corpora's replay
    {"DC_POZEMKY_PM", "Opotrebeni.Vychozi cena"},  // the fuzzing corpora's replay
    {"DC_POZEMKY_PM", "Plocha"},  // FillDatabaseCriteria
    {"DC_POZEMKY_PM", "Pozemky.SPodil 1"},  // ZaziExportTest.AUnitTakesItsBuildingsAddressAndItsSharesOfTheParcels
    {"DC_POZEMKY_PM", "Vymera"},  // FillDatabaseCriteria
    {"DC_POZEMKY_PM", "Zastavena plocha"},  // FillDatabaseCriteria
    {"DC_REVIEW_DATA", "Poznamka"},  // AppraisalFileTest.ALargeAppraisalIsSavedInItsEstablishedBytes
    {"DC_SOUBOR", "Cena"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "JCena"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Lokalita"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Main foto"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Nazev"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "PC"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Plocha"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Realiz_cena"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Realiz_jedn_cena"},  // TDpnCardPage::TDpnCardPage
    {"DC_SOUBOR", "Vymera"},  // TDpnCardPage::TDpnCardPage
    {"DC_SUPERVISION_TEST_REVIEW", "TXA version"},  // TKXReview::ReadFromMemory
    {"DC_THU_ITEM", "OP"},  // TKXWinControl::Loaded
    {"DC_THU_ITEM", "PC"},  // ReadIntItem
    {"DC_TITULNI_UD_V", "Banker jmeno"},  // TitlePageClasses.AnItemThePageLacksIsNeitherWrittenNorFound
    {"DC_TITULNI_UD_V", "IsOstatni"},  // BankTitleFunctionsTest.KindFlagsOfThePropertyGroup
    {"DC_TITULNI_UD_V", "Items"},  // BankTitleFunctionsTest.OberbankListsTheFirstBuildingUnlessAGroupPartnersEveryOne
    {"DC_T_CHAPTER_PERSON", "CO"},  // FormatAddressLine[abi:cxx11]
    {"DC_T_CHAPTER_PERSON", "Titul pred"},  // FormatPersonName[abi:cxx11]
    {"DC_T_CHAPTER_PERSON", "Titul za"},  // FormatPersonName[abi:cxx11]
    {"DC_T_GRID_ROOT", "Druh"},  // ReadIntItem
    {"DC_T_GRID_ROOT", "Hotovo"},  // ReadCheckItem
    {"DC_T_GRID_ROOT", "Nazev"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Nazvy"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Pocet"},  // ReadIntItem
    {"DC_T_GRID_ROOT", "Pozn"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Stavy"},  // ReadCheckItem
    {"DC_T_GRID_ROOT", "Volba"},  // TKXWinControl::Loaded
    {"DC_T_GRID_ROOT", "Vyraz"},  // TKXWinControl::Loaded
    {"DC_VYNOSOVA_TRH", "Opotrebeni.Opotrebeni"},  // the fuzzing corpora's replay
    {"DC_VYNOSOVA_TRH", "Opotrebeni.Opotrebeni met"},  // the fuzzing corpora's replay
    {"DC_VYNOSOVA_TRH", "Opotrebeni.Vychozi cena"},  // the fuzzing corpora's replay
};

inline bool IsKnownUnresolvedRecordPath(const char* className, const char* path) {
  for (const KnownUnresolvedRecordPath& known : kKnownUnresolvedRecordPaths)
    if (std::strcmp(known.className, className) == 0 && std::strcmp(known.path, path) == 0) return true;
  return false;
}
