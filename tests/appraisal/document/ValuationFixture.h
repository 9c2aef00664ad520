#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// An appraisal's root record as far as the valuation reads it, with the records of one cost
// and one yield method. The root's class and the title deeds' classes stand in for those of
// the general methodology and of the identification, which libraries above this one declare.
namespace valuationtest {

// The row with a null name ends the table, here and in the tables below, so new rows go before it.
inline DataItem deedUnitItems[] = {
    {"Index", dtDword, nullptr, 0, 0, 1, nullptr},       {"IdStavba", dtString, nullptr, 0, 0, 1, nullptr},
    {"IsUsed", dtBool, nullptr, 0, 0, 1, nullptr},       {"FCAddItem", dtBool, nullptr, 0, 0, 1, nullptr},
    {"FCDelItem", dtBool, nullptr, 0, 0, 1, nullptr},    {"CisloStavby", dtString, nullptr, 0, 0, 1, nullptr},
    {"CisloJednotky", dtString, nullptr, 0, 0, 1, nullptr}, {"SPodil 1", dtQword, nullptr, 0, 0, 1, nullptr},
    {"SPodil 2", dtQword, nullptr, 0, 0, 1, nullptr},    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Defined ahead of the tables that hold its address, but empty until SetUpTestSuite declares it.
// Both the deeds and the space types list this class.
inline TKXDataClass deedUnitClass;
inline DataItem deedItems[] = {
    {"Jednotky", dtList, &deedUnitClass, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass deedClass;
// Deeds of the present and of the future state are kept in two lists of the same class;
// AddDeedUnit chooses between them.
inline DataItem deedListItems[] = {
    {"Listy vlastnictvi", dtList, &deedClass, 0, 0, 1, nullptr},
    {"Listy vlastnictvi BS", dtList, &deedClass, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass deedListClass;
inline DataItem spaceTypeItems[] = {
    {"Seznam", dtList, &deedUnitClass, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass spaceTypeClass;
inline DataItem rootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Nalez", dtDataObject, &DC_NALEZ, 0, 0, 1, nullptr},
    {"Rizika", dtDataObject, &DC_RIZIKA, 0, 0, 1, nullptr},
    {"Listy vlastnictvi", dtDataObject, &deedListClass, 0, 0, 1, nullptr},
    {"Definice typu prostor", dtDataObject, &spaceTypeClass, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
inline TKXDataClass rootClass;

}  // namespace valuationtest

class ValuationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    using namespace valuationtest;
    // Static, like the class below, because the registry still refers to them after this function
    // returns.
    static DataItem catalogueItems[] = {
        {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
        {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
    };
    static TKXDataClass catalogueItem;
    DeclareStandIn(catalogueItem, "DC_THU_ITEM", catalogueItems);
    RegisterAppraisalDataClasses();
    RegisterCostMethodRecords();
    RegisterUnitComparisonYieldRecords();
    deedUnitClass.Declare("TEST_VALUATION_DEED_UNIT", 0, deedUnitItems, 0, nullptr, nullptr, false);
    deedClass.Declare("TEST_VALUATION_DEED", 0, deedItems, 0, nullptr, nullptr, false);
    deedListClass.Declare("TEST_VALUATION_DEEDS", 0, deedListItems, 0, nullptr, nullptr, false);
    spaceTypeClass.Declare("TEST_VALUATION_SPACE_TYPES", 0, spaceTypeItems, 0, nullptr, nullptr, false);
    rootClass.Declare("TEST_VALUATION_ROOT", 0, rootItems, 0, nullptr, nullptr, false);
  }

  void SetUp() override {
    // Made anew for each test, so nothing a test writes reaches the next one.
    root = std::make_unique<TKXDataClassObject>(&valuationtest::rootClass);
    // The sub-records have to exist before SetTitlePage writes through paths such as "Titulni
    // strana.Metodika" and before AddDeedUnit uses the deeds without a null check.
    for (const char* record : {"Titulni strana", "Nalez", "Rizika", "Listy vlastnictvi", "Definice typu prostor"})
      root->CreateDataObject(record, TKXDataObject::kNoIndex);
    // A starting title page; a test that needs another calls SetTitlePage again and overwrites all
    // three values.
    SetTitlePage(31, 11);
    cost = std::make_unique<TKXDataClassObject>(&DC_VECNA_THU);
    // Leaves the list empty whatever a new record puts there, so a test's shares are only those it
    // adds with AddElement.
    cost->GetList("Vybaveni")->Clear(true);
    costResults = std::make_unique<TKXDataClassObject>(&DC_VECNA_THU_V);
    yield = std::make_unique<TKXDataClassObject>(&DC_VYNOSOVA_TRH);
    yieldResults = std::make_unique<TKXDataClassObject>(&DC_VYNOSOVA_TRH_V);
  }

  // "Titulni strana": the methodology code, property type and building state.
  void SetTitlePage(std::uint32_t methodology, std::uint16_t propertyType, std::uint32_t buildingState = 1) {
    root->SetDword("Titulni strana.Metodika", methodology);
    root->SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root->SetDword("Titulni strana.Typ stavby", buildingState);
  }

  // An element of the cost record's list ("Vybaveni", "Skladba") with its share.
  TKXDataClassObject& AddElement(const char* list, double share) {
    TKXDataClassObject& element = Append(*cost, list);
    element.SetDouble("ZP", share);
    return element;
  }

  // A built-up volume of the list ("OP", "Vymera list").
  void AddVolume(const char* list, const char* expression) {
    // The volume is passed as text and kept as an expression, so a test can give a formula as well
    // as a number.
    Append(*cost, list).SetExpression("OP", TKXExpression(expression));
  }

  // An area of a unit ("Jednotky") of the kind.
  TKXDataClassObject& AddUnitArea(const char* area, std::uint8_t kind, double weighted = KX_NaN) {
    TKXDataClassObject& unit = Append(*cost, "Jednotky");
    unit.SetExpression("Plocha", TKXExpression(area));
    unit.SetByte("Typ_vymery", kind);
    // Without an argument this is NaN, the empty value, which differs from a weighted area of 0.
    unit.SetDouble("Prepoctena_plocha", weighted);
    return unit;
  }

  // Four doubles in a row are easily swapped without a compiler warning: quantity, unit price,
  // readiness, wear.
  TKXDataClassObject& AddOtherStructure(double quantity, double unitPrice, double readiness, double wear) {
    TKXDataClassObject& structure = Append(*cost, "Ostatni stavby");
    structure.SetDouble("Mnozstvi", quantity);
    structure.SetDouble("JC", unitPrice);
    structure.SetDouble("Rozestavenost", readiness);
    structure.SetDouble("Opotrebeni", wear);
    return structure;
  }

  // Sets only these four items; the returned reference lets a test fill others, such as the costs.
  TKXDataClassObject& AddIncome(double value, double area, double rate, std::uint32_t kind) {
    TKXDataClassObject& income = Append(*yield, "Vynosy");
    income.SetDouble("Hodnota", value);
    income.SetDouble("Vymera", area);
    income.SetDouble("Urok", rate);
    income.SetDword("Typ", kind);
    return income;
  }

  // One element stands for one year, so the order of the calls gives the order of the years.
  TKXDataClassObject& AddYearlyProfit(double profit) {
    TKXDataClassObject& year = Append(*yield, "Zisky");
    year.SetDouble("DZisk", profit);
    return year;
  }

  // A used unit of the title deeds (of the future state when future is set), on a deed of its
  // own unless it joins the last deed.
  TKXDataClassObject& AddDeedUnit(bool future, std::uint32_t index, const char* building, bool joinLastDeed = false) {
    TKXDataObject* deeds = root->GetDataObject("Listy vlastnictvi");
    const char* list = future ? "Listy vlastnictvi BS" : "Listy vlastnictvi";
    TKXList* lvs = deeds->GetList(list);
    // Joining needs a deed to join, so on an empty list a new one is made even when joinLastDeed
    // is set; the count is tested first, because count - 1 is no valid index for 0. Two calls for
    // the same state give two deeds with one unit each, or one deed with two units when the second
    // call joins.
    TKXDataClassObject& deed =
        joinLastDeed && lvs->GetCount() > 0 ? Element(*deeds, list, lvs->GetCount() - 1) : Append(*deeds, list);
    TKXDataClassObject& unit = Append(deed, "Jednotky");
    unit.SetDword("Index", index);
    unit.SetString("IdStavba", building);
    // A test that needs an unused unit clears this on the returned reference.
    unit.SetBool("IsUsed", true);
    return unit;
  }

  // The fixture owns all five records, and the references returned by the Add functions are valid
  // only while these live.
  std::unique_ptr<TKXDataClassObject> root;
  std::unique_ptr<TKXDataClassObject> cost;
  std::unique_ptr<TKXDataClassObject> costResults;
  std::unique_ptr<TKXDataClassObject> yield;
  std::unique_ptr<TKXDataClassObject> yieldResults;
};
