/*
 * Checks how BuildHbUnit puts together the export record of one unit from three sources: the
 * unit's own data, the findings, and the matching unit in a title deed or, failing that, the
 * parent building. SetUp prepares a complete unit that the title deed knows, and each test changes
 * a few inputs before calling Built. Some tests read the record directly, others insert it into a
 * building and compare the exported XML. The record is a snapshot, so inputs changed later need
 * another Built call.
 */
#include "HbExportXmlFixture.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbUnits.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class HbUnits : public hbxmltest::HbExportXmlTest {
 protected:
  void SetUp() override {
    HbExportXmlTest::SetUp();
    SetType(21, 1);
    deed = &AddDeed(3);
    // The 60 here and in AddBuilding below ties the unit in the title deed to its data. With
    // different numbers the record would take the path without a title deed unit.
    unit = &AddItem(*deed, "Jednotky", 60);
    // With 1 the unit is identified by its numbers, with 0 by a free text.
    unit->SetByte("IsPomocnaIdent", 1);
    unit->SetString("Id", "880001");
    unit->SetString("CisloStavby", "512");
    unit->SetString("CisloJednotky", "7");
    unit->SetDword("TypJednotkyCode", 3);
    unit->SetDword("ZpusobVyuzitiCode", 1);
    unit->SetQword("SPodil 1", 512);
    unit->SetQword("SPodil 2", 10000);
    unit->SetQword("SPodil P1", 512);
    unit->SetQword("SPodil P2", 10000);
    unit->SetBool("IsUsed", true);
    data = &Data(AddBuilding(60));
    data->SetDouble("Jednotkova cena", 52000.0);
    data->SetDword("Orientace", 64);
    data->SetDword("Podlazi bytu", 3);
    data->SetString("Opotrebeni.Rok", "2004");
    data->SetDouble("Opotrebeni.Opotrebeni", 12.5);
    data->SetDword("Vytapeni", 1);
    data->SetDword("Typ bytu", 14);
    Findings().SetByte("Technicky stav J", 1);
    Findings().SetDword("Rekonstrukce J", 0);
  }

  // The parent is optional and comes into play where no title deed unit matches the data. The
  // caller owns the returned record.
  std::unique_ptr<TKXDataClassObject> Built(TKXDataObject* parent = nullptr) {
    return BuildHbUnit(*review, TitleDeeds(), *data, parent);
  }

  // These point into the appraisal prepared by SetUp; the fixture does not free them.
  TKXDataClassObject* deed = nullptr;
  TKXDataClassObject* unit = nullptr;
  TKXDataClassObject* data = nullptr;
};

TEST_F(HbUnits, ValuesComeFromTheUnitsDataFindingsAndTitleDeed) {
  unit->SetDword("ZpusobVyuzitiCode", 10);
  // Bit 2 marks a partial reconstruction and the other bits name its kinds: 4 becomes row "01" and
  // 0x20 becomes row "04".
  Findings().SetDword("Rekonstrukce J", 2 | 4 | 0x20);
  Findings().SetWord("Rok dilci rekonstrukce J", 2012);
  std::unique_ptr<TKXDataClassObject> record = Built();
  EXPECT_STREQ(record->GetBookCode("Orientace").c_str(), "JV");
  EXPECT_EQ(record->GetWord("Dispozice.PocetPokoju"), 7);
  EXPECT_EQ(record->GetWord("Dispozice.PocetKuchyni"), 1);
  EXPECT_STREQ(record->GetString("Dispozice.KuchynKout").c_str(), "N");
  // Use 10 leaves the code empty, whereas use 1 from SetUp gives code 58 in the golden fragment.
  EXPECT_STREQ(record->GetBookCode("ZpusobVyuzitiCode").c_str(), "");
  EXPECT_STREQ(record->GetBookCode("TypJednotkyCode").c_str(), "BYT_Z");
  EXPECT_EQ(record->GetDword("IdxLV"), 3u);
  EXPECT_EQ(record->GetDword("RokKolaudace"), 2004u);
  EXPECT_EQ(record->GetDword("RokDilciRekon"), 2012u);
  // The year entered for a partial reconstruction must not turn up as the year of a complete one.
  EXPECT_EQ(record->GetDword("RokCelkRekon"), kEmptyDword);
  EXPECT_EQ(record->GetDword("PocetGarazi"), kEmptyDword);
  TKXList& rebuilt = *record->GetList("DilciRekonstrukce");
  ASSERT_EQ(rebuilt.GetCount(), 2);
  EXPECT_STREQ(dynamic_cast<TKXDataObject*>(rebuilt.GetItem(0))->GetBookCode("Id").c_str(), "01");
  EXPECT_STREQ(dynamic_cast<TKXDataObject*>(rebuilt.GetItem(1))->GetBookCode("Id").c_str(), "04");

  TKXDataClassObject building(&DC_XHBBudova);
  // release gives up ownership, so the row belongs to the list from here on.
  building.GetList("Jednotky")->Insert(Built().release());
  const std::string xml = ExportFragment(HbUnitsXsd(), building);
  EXPECT_EQ(xml.find("<od:Vyuziti"), std::string::npos) << "use 10 has no code of the bank's";
  EXPECT_NE(xml.find("<od:Orientace key=\"2\" cis_p1=\"JV\" />"), std::string::npos) << xml;

  // Two kinds are named here, but bit 2 is missing, so no rows are written. With bit 2 and one
  // kind, as in the next step, there is one row.
  Findings().SetDword("Rekonstrukce J", 0x40 | 0x20);
  EXPECT_EQ(Built()->GetList("DilciRekonstrukce")->GetCount(), 0) << "without the partial flag";
  Findings().SetDword("Rekonstrukce J", 0x40 | 2);
  EXPECT_EQ(Built()->GetList("DilciRekonstrukce")->GetCount(), 1);
}

TEST_F(HbUnits, LayoutsAboveTheTableAreOneRoomWithAKitchen) {
  struct Case {
    std::uint32_t layout;
    std::uint16_t rooms;
    std::uint16_t kitchens;
    const char* kitchenette;
  };
  // Layout 14 is the last with its own entry, 7 rooms and a kitchen. From 15 on, and for an unset
  // layout, the fallback of one room and one kitchen applies; layout 0 differs from it by having
  // no kitchen. Only the first element names Case, which is enough for the type of the whole list
  // to be deduced.
  for (const Case c : {Case{0, 1, 0, "N"}, {3, 2, 0, "A"}, {14, 7, 1, "N"}, {15, 1, 1, "N"}, {20, 1, 1, "N"},
                       {kEmptyDword, 1, 1, "N"}}) {
    data->SetDword("Typ bytu", c.layout);
    std::unique_ptr<TKXDataClassObject> record = Built();
    EXPECT_EQ(record->GetWord("Dispozice.PocetPokoju"), c.rooms) << c.layout;
    EXPECT_EQ(record->GetWord("Dispozice.PocetKuchyni"), c.kitchens) << c.layout;
    EXPECT_STREQ(record->GetString("Dispozice.KuchynKout").c_str(), c.kitchenette) << c.layout;
  }
}

TEST_F(HbUnits, IdentificationOfTheTitleDeedOrOfTheParentBuilding) {
  unit->SetString("CisloStavby", "0");
  EXPECT_STREQ(Built()->GetString("CisloStavby").c_str(), "") << "entrance 0 means none";

  // The land register id "880001" is still set in the title deed, but a unit identified by text
  // must not pass it on.
  unit->SetByte("IsPomocnaIdent", 0);
  unit->SetString("PomocnaIdent", "byt v podkroví"_cp);
  std::unique_ptr<TKXDataClassObject> byText = Built();
  EXPECT_STREQ(byText->GetString("PomocnaIdent").c_str(), "byt v podkroví"_cp);
  EXPECT_STREQ(byText->GetString("IdJedKN").c_str(), "");

  // No title deed unit has the number 999, so entrance and unit number now come from the unit's
  // own data and the deed index 8 from the parent building.
  data->SetDword("IdxStavbaLV", 999);
  data->SetString("Cislo vchodu", "14");
  data->SetString("Cislo jednotky", "2");
  data->SetDword("Zpusob urceni podilu", 0);
  TKXDataClassObject parent(&DC_XHBBudova);
  parent.SetDword("IdxLV", 8);
  std::unique_ptr<TKXDataClassObject> row = Built(&parent);
  EXPECT_EQ(row->GetDword("IdxLV"), 8u);
  EXPECT_EQ(row->GetByte("IsPomocnaIdent"), 1);
  EXPECT_STREQ(row->GetString("CisloStavby").c_str(), "14");
  EXPECT_STREQ(row->GetBookCode("TypJednotkyCode").c_str(), "BYT_Z");
  EXPECT_STREQ(row->GetString("Ocenovano").c_str(), "A");
  // Without a title deed unit the way the share was determined picks the unit type: 0 gave BYT_Z
  // above, 2 gives OBC_Z.
  data->SetDword("Zpusob urceni podilu", 2);
  EXPECT_STREQ(Built(&parent)->GetBookCode("TypJednotkyCode").c_str(), "OBC_Z");

  // With neither a title deed unit nor a parent there is nowhere to take the deed index from, so
  // it stays empty, and "Ocenovano" is blank instead of "A".
  std::unique_ptr<TKXDataClassObject> orphan = Built();
  EXPECT_EQ(orphan->GetDword("IdxLV"), kEmptyDword);
  EXPECT_STREQ(orphan->GetString("Ocenovano").c_str(), "");
}

TEST_F(HbUnits, GoldenFragmentOfAUnit) {
  // Layout 4 yields 2 rooms, 1 kitchen and no kitchenette, as the Dispozice element below shows.
  data->SetDword("Typ bytu", 4);
  data->SetWord("Pocet stani", 1);
  data->SetDouble("Cena garaze", 250000.0);
  data->SetDouble("Predzahradka vymera", 25.0);
  data->SetDouble("Predzahradka cena", 1500.0);
  TKXDataClassObject& room = banktest::AppendRecord(*data, "Jednotky");
  room.SetString("Nazev", "Balkon");
  room.SetByte("Typ_vymery", 8);
  // The area is an expression, not a number; it is evaluated and written with two decimals as
  // 4.50.
  room.SetExpression("Plocha", TKXExpression("4.5"));
  Findings().SetDword("Rekonstrukce J", 2 | 0x20);
  Findings().SetWord("Rok dilci rekonstrukce J", 2012);
  // The energy certificate and its date are filled in, yet no element of the unit's fragment
  // carries them.
  Findings().SetDword("Energeticky prukaz J", 2);
  Findings().SetString("Energeticky prukaz J ze dne", "3.4.2021");
  TKXDataClassObject building(&DC_XHBBudova);
  building.GetList("Jednotky")->Insert(Built().release());
  // The whole text is compared, so element order, indentation, CRLF line ends and number formats
  // all count. Items without a value, such as the year of a complete reconstruction, have no
  // element. The codes are translated on the way: orientation 64 becomes JV, technical state 1
  // becomes 02 and area type 8 becomes BALKON.
  EXPECT_EQ(ExportFragment(HbUnitsXsd(), building),
            "<test>\r\n"
            "  <od:Jednotky>\r\n"
            "    <od:Jednotka IdLVRef=\"3\">\r\n"
            "      <od:IdJedKN>880001</od:IdJedKN>\r\n"
            "      <od:Cislo>\r\n"
            "        <od:CisloVchodu>512</od:CisloVchodu>\r\n"
            "        <od:CisloJednotky>7</od:CisloJednotky>\r\n"
            "      </od:Cislo>\r\n"
            "      <od:TypJednotky key=\"1\" cis_p1=\"BYT_Z\" />\r\n"
            "      <od:PodilBudova citatel=\"512\" jmenovatel=\"10000\" />\r\n"
            "      <od:PodilParcely citatel=\"512\" jmenovatel=\"10000\" />\r\n"
            "      <od:Vyuziti key=\"3\" cis_p1=\"58\" />\r\n"
            "      <od:Orientace key=\"2\" cis_p1=\"JV\" />\r\n"
            "      <od:PodlahovePlochy>\r\n"
            "        <od:PodlahovaPlocha>\r\n"
            "          <od:Nazev>Balkon</od:Nazev>\r\n"
            "          <od:Typ key=\"4\" cis_p1=\"BALKON\" />\r\n"
            "          <od:Plocha>4.50</od:Plocha>\r\n"
            "        </od:PodlahovaPlocha>\r\n"
            "        <od:JednCena>52000.00</od:JednCena>\r\n"
            "      </od:PodlahovePlochy>\r\n"
            "      <od:CisloPodlazi>3</od:CisloPodlazi>\r\n"
            "      <od:RokKolaudace>2004</od:RokKolaudace>\r\n"
            "      <od:RokDilciRekon>2012</od:RokDilciRekon>\r\n"
            "      <od:TechnickyStav key=\"2\" cis_p1=\"02\" />\r\n"
            "      <od:Vytapeni key=\"1\" cis_p1=\"01\" />\r\n"
            "      <od:Dispozice>\r\n"
            "        <od:PocetPokoju>2</od:PocetPokoju>\r\n"
            "        <od:PocetKuchyni>1</od:PocetKuchyni>\r\n"
            "        <od:KuchynKout>N</od:KuchynKout>\r\n"
            "      </od:Dispozice>\r\n"
            "      <od:Opotrebeni>12.50</od:Opotrebeni>\r\n"
            "      <od:PocetGarazi>1</od:PocetGarazi>\r\n"
            "      <od:CenaGarazi>250000.00</od:CenaGarazi>\r\n"
            "      <od:Predzahradka>\r\n"
            "        <od:Plocha>25.00</od:Plocha>\r\n"
            "        <od:Cena>1500.00</od:Cena>\r\n"
            "      </od:Predzahradka>\r\n"
            "      <od:Ocenovano>A</od:Ocenovano>\r\n"
            "      <od:DilciRekonstrukce>\r\n"
            "        <od:Rekonstrukce>\r\n"
            "          <od:Typ key=\"2\" cis_p1=\"04\" />\r\n"
            "        </od:Rekonstrukce>\r\n"
            "      </od:DilciRekonstrukce>\r\n"
            "    </od:Jednotka>\r\n"
            "  </od:Jednotky>\r\n"
            "</test>\r\n");
}

}  // namespace
