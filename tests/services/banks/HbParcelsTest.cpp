/*
 * Checks how parcels and building rights of a title deed are converted for the mortgage XML. A
 * parcel's identity and codes come from the deed, while its area and prices are worked out from
 * the land's valuation rows with the same index. The fixture supplies one deed and one land; its
 * helpers add a parcel, value it and return the exported row. Separate tests cover prices, codes
 * and references, and the last one compares a complete fragment of XML and then spoils one
 * reference.
 */
#include "HbExportXmlFixture.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbParcels.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class HbParcels : public hbxmltest::HbExportXmlTest {
 protected:
  HbParcels() : exportRecord(&DC_XMLHBExport) {}

  void SetUp() override {
    HbExportXmlTest::SetUp();
    valuation = &AddLand(0.0);
    deed = &AddDeed(1);
  }

  // A parcel of the title deed read from the cadastre.
  TKXDataClassObject& Parcel(std::uint32_t index, const char* stem = "120") {
    // Sets defaults that the tests override as needed. In the golden fragment type code 0 comes
    // out as KN and numbering code 1 as DR_P.
    TKXDataClassObject& parcel = AddItem(*deed, "Pozemky", index);
    parcel.SetString("PCKmen", stem);
    parcel.SetDword("Kod KU", 663671);
    parcel.SetDword("TypParcelyCode", 0);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetBool("IsUsed", true);
    return parcel;
  }
  // Adds one valuation row for the parcel with that index. A parcel may have several rows, which
  // are summed up, and without the last argument the row has no future price.
  void Valued(std::uint32_t index, double area, double price, double futurePrice = banktest::kNoValue) {
    TKXDataClassObject& row = banktest::AppendRecord(*valuation, "Pozemky");
    row.SetDword("Index", index);
    row.SetDouble("Rozloha", area);
    row.SetDouble("Jednotkova cena", price);
    row.SetDouble("Jednotkova cena B", futurePrice);
  }
  // The position must exist and hold a data object, since the result of the cast is dereferenced
  // unchecked.
  TKXDataObject& Added(std::uint16_t position) {
    return *dynamic_cast<TKXDataObject*>(exportRecord.GetList("Pozemky")->GetItem(position));
  }
  TKXDataObject& AddedParcel(TKXDataClassObject& parcel, std::uint32_t number = 1) {
    // The count before the call is the position of the row about to be added, so the right row is
    // returned even when the list already has others.
    const std::uint16_t position = exportRecord.GetList("Pozemky")->GetCount();
    AddHbParcel(*review, *exportRecord.GetList("Pozemky"), parcel, 1, number);
    return Added(position);
  }

  TKXDataClassObject* valuation = nullptr;
  TKXDataClassObject* deed = nullptr;
  TKXDataClassObject exportRecord;
};

// For parcel 5 the areas give 3 + 1 = 4, the price (3 × 10 + 1 × 13) / 4 = 10.75, rounded to 11,
// and the future price (3 × 20 + 1 × 21) / 4 = 20.25, rounded to 20. The row of parcel 6 and the
// row without an area must not count, and their large prices would show at once if they did.
TEST_F(HbParcels, PricesAreAreaWeightedAndRoundedHalfUp) {
  SetType(11, 2);
  Valued(5, 3.0, 10.0, 20.0);
  Valued(5, 1.0, 13.0, 21.0);
  Valued(6, 100.0, 99.0, 99.0);
  Valued(5, banktest::kNoValue, 1000.0, 1000.0);
  TKXDataObject& parcel = AddedParcel(Parcel(5));
  EXPECT_EQ(parcel.GetDword("Vymera"), 4u);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("CenaS"), 11.0);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("CenaB"), 20.0);

  // Here the price is (300 × 1000 + 100 × 2000) / 400 = 1250. Both rows leave out the future
  // price, which gives 0 and not an empty value.
  Valued(7, 300.0, 1000.0);
  Valued(7, 100.0, 2000.0);
  TKXDataObject& larger = AddedParcel(Parcel(7), 2);
  EXPECT_EQ(larger.GetDword("Vymera"), 400u);
  EXPECT_DOUBLE_EQ(larger.GetDouble("CenaS"), 1250.0);
  EXPECT_DOUBLE_EQ(larger.GetDouble("CenaB"), 0.0) << "no future price given: the sum is 0";
}

TEST_F(HbParcels, SmallAreasAndTheExistingStateLeavePricesEmpty) {
  // An area of 0.4 rounds to 0, and with no area to divide by both prices stay empty. Empty is
  // NaN, which never equals itself, hence isnan and not a comparison.
  Valued(5, 0.4, 100.0, 200.0);
  TKXDataObject& tiny = AddedParcel(Parcel(5));
  EXPECT_EQ(tiny.GetDword("Vymera"), 0u);
  EXPECT_TRUE(std::isnan(tiny.GetDouble("CenaS")));
  EXPECT_TRUE(std::isnan(tiny.GetDouble("CenaB")));

  // Changing the second number of the type from 2 to 1 drops the future price, although the row
  // states 200.
  SetType(11, 1);
  Valued(8, 10.0, 100.0, 200.0);
  TKXDataObject& existing = AddedParcel(Parcel(8), 2);
  EXPECT_DOUBLE_EQ(existing.GetDouble("CenaS"), 100.0);
  EXPECT_TRUE(std::isnan(existing.GetDouble("CenaB"))) << "class 1 has no future price";
  // Parcel 9 has no valuation row: it is still exported, with area 0 and an empty price.
  TKXDataObject& unvalued = AddedParcel(Parcel(9), 3);
  EXPECT_EQ(unvalued.GetDword("Vymera"), 0u);
  EXPECT_TRUE(std::isnan(unvalued.GetDouble("CenaS")));
}

TEST_F(HbParcels, CodesAndIdentificationFollowTheTitleDeed) {
  struct Case {
    const char* item;
    std::uint32_t code;
    const char* text;
  };
  // The codes are looked up in tables, not calculated: usage 27, 28 and 29 give 57, 63 and 83.
  // Usage 30 and numbering 2 have no entry and give an empty text.
  const Case cases[] = {
      {"ZpusobVyuzitiCode", 5, "35"}, {"ZpusobVyuzitiCode", 27, "57"}, {"ZpusobVyuzitiCode", 28, "63"},
      {"ZpusobVyuzitiCode", 29, "83"}, {"ZpusobVyuzitiCode", 30, ""},  {"DruhPozemkuCode", 3, "02"},
      {"DruhPozemkuCode", 0, "03"},   {"PuvodParcelyCode", 1, "PK"},   {"UrceniVymeryCode", 2, "2"},
      {"TypParcelyCode", 1, "ZE"},    {"CislovaniCode", 0, "DR_S"},    {"CislovaniCode", 2, ""},
  };
  std::uint32_t number = 1;
  for (const Case& c : cases) {
    // The counter serves both as key and as exported number, so each case has a parcel of its own
    // and the codes set for one do not reach the next.
    TKXDataClassObject& parcel = Parcel(number);
    parcel.SetDword(c.item, c.code);
    EXPECT_STREQ(AddedParcel(parcel, number).GetBookCode(c.item).c_str(), c.text) << c.item << " " << c.code;
    ++number;
  }

  // Entered by hand and with IsPomocnaIdent at 0, this parcel is identified by its text. The
  // number 120 that Parcel() gave it is left out of the export, and IsUsed set to false turns
  // Ocenovano into "N".
  TKXDataClassObject& manual = Parcel(50);
  manual.SetBool("IsManual", true);
  manual.SetByte("IsPomocnaIdent", 0);
  manual.SetString("PomocnaIdent", "díl u potoka"_cp);
  manual.SetBool("IsUsed", false);
  manual.SetDword("Původ"_cp, 612345);
  TKXDataObject& byText = AddedParcel(manual, 50);
  EXPECT_EQ(byText.GetByte("IsPomocnaIdent"), 0);
  EXPECT_STREQ(byText.GetString("PomocnaIdent").c_str(), "díl u potoka"_cp);
  EXPECT_STREQ(byText.GetString("PCKmen").c_str(), "");
  EXPECT_STREQ(byText.GetString("Ocenovano").c_str(), "N");
  EXPECT_EQ(byText.GetDword("Puvod"), 612345u);
  EXPECT_EQ(manual.GetDword("Idx"), 50u) << "the title deed's parcel keeps its number";

  TKXDataClassObject& cadastre = Parcel(51, "77");
  // The same 0 without the manual flag has no effect: the export sets it back to 1 and keeps the
  // parcel number.
  cadastre.SetByte("IsPomocnaIdent", 0);
  TKXDataObject& byNumber = AddedParcel(cadastre, 51);
  EXPECT_EQ(byNumber.GetByte("IsPomocnaIdent"), 1) << "only a parcel entered by hand is identified by text";
  EXPECT_STREQ(byNumber.GetString("PCKmen").c_str(), "77");
}

TEST_F(HbParcels, ReferencesCarryTheParcelsNumberAndComponentMark) {
  TKXDataClassObject& component = Parcel(5);
  component.SetBool("StavbaJeSoucasti", true);
  component.SetDword("Idx", 17);
  TKXDataClassObject& plain = Parcel(6, "121");
  plain.SetDword("Idx", 18);
  // Of the four links three belong to building 40. Parcels 5 and 6 exist, 99 does not, and the
  // link of building 41 must not add a second reference to parcel 6.
  for (auto [building, parcel] : {std::pair{40u, 5u}, {41u, 6u}, {40u, 6u}, {40u, 99u}}) {
    TKXDataClassObject& link = banktest::AppendRecord(TitleDeeds(), "Vazby");
    link.SetDword("IdxStavba", building);
    link.SetDword("IdxParcela", parcel);
  }
  TKXDataClassObject building(&DC_XHBBudova);
  TKXList& references = *building.GetList("Pozemky");
  AddHbParcelLinks(*review, TitleDeeds(), 40, references);
  ASSERT_EQ(references.GetCount(), 2) << "a link to a parcel no longer there adds nothing";
  auto* first = dynamic_cast<TKXDataObject*>(references.GetItem(0));
  auto* second = dynamic_cast<TKXDataObject*>(references.GetItem(1));
  // The reference carries the parcel's Idx, 17, and not the key 5 by which the link found it. The
  // mark "A" comes from StavbaJeSoucasti and is empty for the other parcel.
  EXPECT_EQ(first->GetDword("Id"), 17u);
  EXPECT_STREQ(first->GetString("SoucastiStavba").c_str(), "A");
  EXPECT_EQ(second->GetDword("Id"), 18u);
  EXPECT_STREQ(second->GetString("SoucastiStavba").c_str(), "");
}

// Compares the text in full, so the order of elements, the indentation and the CRLF line ends are
// fixed too. The area and prices are those worked out in the first test, now written with two
// decimals.
TEST_F(HbParcels, GoldenFragmentOfAParcelAndABuildingRight) {
  SetType(11, 2);
  Valued(5, 3.0, 10.0, 20.0);
  Valued(5, 1.0, 13.0, 21.0);
  TKXDataClassObject& parcel = Parcel(5, "120");
  parcel.SetString("PCPoddeleni", "3");
  parcel.SetString("Id", "2417300101");
  parcel.SetBool("StavbaJeSoucasti", true);
  parcel.SetDword("DruhPozemkuCode", 3);
  parcel.SetDword("ZpusobVyuzitiCode", 5);
  parcel.SetDword("PuvodParcelyCode", 1);
  // The parcel must be added before the building right. The number 2 given here returns as
  // IdParRef in the right's reference, although the call that creates the right is not handed the
  // list of exported parcels.
  AddHbParcel(*review, *exportRecord.GetList("Pozemky"), parcel, 1, 2);

  TKXDataClassObject& right = AddItem(*deed, "Prava stavby", 30);
  right.SetString("Id", "77001");
  right.SetString("Konec platnosti", "31.12.2090");
  banktest::AppendRecord(right, "Ucel prava stavby").SetString("Nazev", "rodinný dům"_cp);
  // A burdened parcel is matched to the deed by its number, here 120/3, not by a key. The
  // reference then takes over the parcel's component mark as SoucastiJeStavba.
  TKXDataClassObject& burdened = banktest::AppendRecord(right, "Pozemky");
  burdened.SetString("PCKmen", "120");
  burdened.SetString("PCPoddeleni", "3");
  AddHbBuildingRight(*review, TitleDeeds(), *deed, *exportRecord.GetList("PravaStavby"), right, 1);

  EXPECT_EQ(ExportFragment(HbParcelsXsd(), exportRecord),
            "<test>\r\n"
            "  <od:Pozemky>\r\n"
            "    <od:Pozemek IdPar=\"2\" IdLVRef=\"1\">\r\n"
            "      <od:ParcelniCislo>\r\n"
            "        <od:Cislo>120</od:Cislo>\r\n"
            "        <od:Poddeleni>3</od:Poddeleni>\r\n"
            "      </od:ParcelniCislo>\r\n"
            "      <od:IdParKN>2417300101</od:IdParKN>\r\n"
            "      <od:IdKatUzemi>663671</od:IdKatUzemi>\r\n"
            "      <od:Typ key=\"1\" cis_p1=\"KN\" />\r\n"
            "      <od:Vymera>4.00</od:Vymera>\r\n"
            "      <od:Cena>11.00</od:Cena>\r\n"
            "      <od:CenaBud>20.00</od:CenaBud>\r\n"
            "      <od:Druh key=\"1\" cis_p1=\"02\" />\r\n"
            "      <od:Vyuziti key=\"1\" cis_p1=\"35\" />\r\n"
            "      <od:ZdrojPZE key=\"2\" cis_p1=\"PK\" />\r\n"
            "      <od:DruhCislovani key=\"2\" cis_p1=\"DR_P\" />\r\n"
            "      <od:Ocenovano>A</od:Ocenovano>\r\n"
            "    </od:Pozemek>\r\n"
            "  </od:Pozemky>\r\n"
            "  <od:PravaStavby>\r\n"
            "    <od:PravoStavby IdLVRef=\"1\">\r\n"
            "      <od:IdPSKN>77001</od:IdPSKN>\r\n"
            "      <od:Ucely>\r\n"
            "        <od:Ucel>rodinný dům</od:Ucel>\r\n"
            "      </od:Ucely>\r\n"
            "      <od:PlatnostDo>2090-12-31</od:PlatnostDo>\r\n"
            "      <od:Pozemky>\r\n"
            "        <od:Pozemek IdParRef=\"2\" SoucastiJeStavba=\"A\" />\r\n"
            "      </od:Pozemky>\r\n"
            "    </od:PravoStavby>\r\n"
            "  </od:PravaStavby>\r\n"
            "</test>\r\n");

  // A burdened parcel not on the title deeds gives a reference without number: the building
  // rights are left out with the reference's label.
  banktest::AppendRecord(right, "Pozemky").SetString("PCKmen", "999");
  // Without the clearing, item 0 would still be the right added earlier, with a single reference.
  exportRecord.GetList("PravaStavby")->Clear(true);
  AddHbBuildingRight(*review, TitleDeeds(), *deed, *exportRecord.GetList("PravaStavby"), right, 1);
  TKXList& references = *dynamic_cast<TKXDataObject*>(exportRecord.GetList("PravaStavby")->GetItem(0))->GetList("Pozemky");
  // Unlike AddHbParcelLinks, which drops a link to a parcel it cannot find, the building right
  // keeps a reference for it with an empty number. That empty number is what the export reports.
  ASSERT_EQ(references.GetCount(), 2);
  EXPECT_EQ(dynamic_cast<TKXDataObject*>(references.GetItem(1))->GetDword("Id"), kEmptyDword);
  const std::string xml = ExportFragment(HbParcelsXsd(), exportRecord);
  EXPECT_EQ(xml.find("<od:PravaStavby>"), std::string::npos) << xml;
  EXPECT_NE(exporter.GetWarnings().find("IdParRef u  stavby(pozemkyref)"), std::string::npos) << exporter.GetWarnings();
}

}  // namespace
